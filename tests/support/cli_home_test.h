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

  ProgramRun Cli(const std::vector<std::string>& arguments) const {
    return RunProgram(TV_CLI, arguments, IsolatedHomeEnvironment(home_));
  }

  std::string home_;
};

}  // namespace tv::testing
