/*
 * Runs a program to its end for a test and hands back its exit code and both outputs. Input and
 * outputs go through files in a fresh temporary folder, so a program that writes a lot cannot
 * block on a full pipe. RunProgram waits without a time limit, reads the files back once the
 * program has ended and then removes the folder.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace tv::testing {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::string MakeTempFolder(const std::string& prefix) {
  // mkdtemp replaces the six X in place, so the pattern must be a writable string. A failure gives
  // an empty path.
  std::string pattern = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : "/tmp") + "/" +
                        prefix + "-XXXXXX";
  char* made = mkdtemp(pattern.data());
  return made != nullptr ? std::string(made) : std::string();
}

std::vector<std::string> IsolatedHomeEnvironment(const std::string& home) {
  // The XDG folders are set as well, because inherited ones would take precedence over HOME.
  return {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data",
          "TONOVERBENA_HOME="};
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const std::string& input) {
  std::string folder = MakeTempFolder("tv-run");
  std::string inPath = folder + "/in";
  std::string outPath = folder + "/out";
  std::string errPath = folder + "/err";
  // The temporary stream is closed at the end of this statement, so the input is on disk before
  // the program opens it.
  std::ofstream(inPath, std::ios::binary) << input;

  std::vector<std::string> argStore = {program};
  argStore.insert(argStore.end(), arguments.begin(), arguments.end());
  // These pointers lead into argStore, which must not change from here until the program has been
  // started.
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  // A later entry replaces an earlier one of the same name: the C library
  // reads the first entry of a name, so an appended one alone would not count.
  auto set = [&envStore](const std::string& entry) {
    // The name is kept with its equals sign, so setting HOME= does not remove an entry such as
    // HOMEPAGE=.
    std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(envStore, [&name](const std::string& old) { return old.rfind(name, 0) == 0; });
    envStore.push_back(entry);
  };
  // Inherited entries go in first, so that the caller's replace them.
  for (char** e = environ; *e != nullptr; ++e) set(*e);
  for (const std::string& entry : environment) set(entry);
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  ProgramRun run;
  pid_t pid = 0;
  // posix_spawn returns an error number, zero for success, and does not search PATH. If the start
  // fails, exitCode keeps its initial -1.
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit code and is reported as -1 too.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = Slurp(outPath);
  run.err = Slurp(errPath);
  // rmdir removes only an empty folder, so the files have to go first.
  unlink(inPath.c_str());
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  rmdir(folder.c_str());
  return run;
}

}  // namespace tv::testing
