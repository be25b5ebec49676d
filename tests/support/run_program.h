#pragma once

#include <string>
#include <vector>

namespace tv::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs a program with arguments (no shell) and extra "NAME=value"
// environment entries (which replace inherited ones of the same name), with
// input on its standard input, and collects its exit status and both outputs.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {},
                      const std::string& input = "");

// The environment that points a program's home, settings and data into home,
// away from the user's own.
std::vector<std::string> IsolatedHomeEnvironment(const std::string& home);

// A fresh, empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& prefix);

}  // namespace tv::testing
