/*
 * Starts the catalogue server as a child process, with its standard output on a pipe and its
 * standard error in a log file. The constructor waits for the first line of output and takes the
 * port from its end; if a step fails, the base URL stays empty. Log and WaitForLog read the log
 * file afresh, and the destructor ends the child.
 */
#include "catalogue_server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace tv::testing {
namespace {

// The first line the server prints on standard output names its address.
std::string ReadFirstLine(int fd) {
  std::string line;
  char ch;
  // The ten seconds apply to each character, not to the line. End of file, an error or a timeout
  // returns what has arrived so far.
  while (line.size() < 1000) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, 10000) <= 0 || read(fd, &ch, 1) != 1 || ch == '\n') break;
    line += ch;
  }
  return line;
}

}  // namespace

CatalogueServerProcess::CatalogueServerProcess(const std::string& folder, const std::string& database)
    : logPath_(folder + "/catalogo.log") {
  int out[2];
  if (pipe(out) != 0) return;
  // Port 0 lets the system pick a free one, which is why the address must be read back from the
  // output.
  std::vector<std::string> args = {TV_CATALOGUE_SERVER, "--host", "127.0.0.1", "--port", "0",
                                   "--db", database, "--seed", "none"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, a child that dies early gives end of file at once instead
  // of a ten-second wait.
  close(out[1]);
  stdoutFd_ = out[0];
  if (pid_ < 0) return;

  std::smatch port;
  std::string line = ReadFirstLine(stdoutFd_);
  if (std::regex_search(line, port, std::regex("([0-9]+)\\s*$"))) {
    baseUrl_ = "http://127.0.0.1:" + port[1].str();
  }
}

CatalogueServerProcess::~CatalogueServerProcess() {
  // kill with -1 would signal other processes, so a failed start must not get here. waitpid then
  // reaps the child.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (stdoutFd_ >= 0) close(stdoutFd_);
}

std::string CatalogueServerProcess::Log() const {
  std::ifstream file(logPath_, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool CatalogueServerProcess::WaitForLog(const std::string& text) const {
  // 100 tries 20 ms apart: about two seconds before giving up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (Log().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace tv::testing
