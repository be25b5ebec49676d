#pragma once

// A test that runs tonoverbena-cli (TV_CLI, defined by the suite) in a fresh
// home of its own, so its settings and program folder stay inside the test.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.h"

namespace tv::testing {

class CliHomeTest : public ::testing::Test {
 protected:
  void SetUp() override { home_ = MakeTempFolder("tv-cli"); }
  void TearDown() override { std::filesystem::remove_all(home_); }

  ProgramRun Cli(const std::vector<std::string>& arguments, const std::string& input = "",
                 const std::vector<std::string>& environment = {}) const {
    std::vector<std::string> entries = IsolatedHomeEnvironment(home_);
    entries.insert(entries.end(), environment.begin(), environment.end());
    return RunProgram(TV_CLI, arguments, entries, input);
  }

  std::string home_;
};

}  // namespace tv::testing
