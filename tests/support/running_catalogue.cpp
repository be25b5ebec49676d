/*
 * Starts a catalogue server as a child process for a test, finds out its port and ends it again.
 * The constructor returns only once the server has printed its address, so a test can connect
 * straight away. Standard output is a pipe read for that one line, while standard error goes to a
 * log file that Log and WaitForLog read. A pid_ of -1 means that no child is left to signal or
 * wait for.
 */
#include "support/running_catalogue.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tv::testing {
namespace {

// The line "Escuchando en http://HOST:PORT" that the server prints once bound.
std::string ReadFirstLine(int fd, int timeout_ms) {
  // The time limit applies to each byte, not to the whole line. On a timeout or the end of the
  // output, what was read so far is returned, and the caller has to judge it.
  std::string line;
  char c = 0;
  while (true) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0 || read(fd, &c, 1) != 1) {
      return line;
    }
    if (c == '\n') {
      return line;
    }
    line += c;
  }
}

}  // namespace

RunningCatalogue::RunningCatalogue(std::vector<std::string> extra_arguments, std::filesystem::path database) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tv-catalogo-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  folder_ = pattern;
  // A database given by the caller can lie outside folder_ and so outlast this object; the default
  // one is removed with the folder.
  database_ = database.empty() ? folder_ / "catalogo.sqlite" : std::move(database);

  // Port 0 lets the system pick a free port, so servers of several tests can run side by side. The
  // real number comes from the line the server prints.
  std::vector<std::string> arguments = {TV_CATALOGUE_SERVER_PROGRAM, "--host", "127.0.0.1", "--port", "0",
                                        "--db", database_.string()};
  arguments.insert(arguments.end(), extra_arguments.begin(), extra_arguments.end());
  // The server starts without seed data unless the caller asked for a seed.
  if (std::find(extra_arguments.begin(), extra_arguments.end(), "--seed") == extra_arguments.end()) {
    arguments.insert(arguments.end(), {"--seed", "none"});
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) {
    throw std::runtime_error("pipe failed");
  }
  log_ = folder_ / "server.log";
  const std::string log = log_.string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copy of the write end. Otherwise a server that dies early would
  // never show as end of output, and the read below would last until its timeout.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    pid_ = -1;
    throw std::runtime_error("cannot start " + arguments[0]);
  }
  const std::string line = ReadFirstLine(out[0], 20000);
  close(out[0]);
  const std::size_t colon = line.rfind(':');
  port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
  if (port_ <= 0) {
    // A constructor that throws does not get its destructor run, so the child has to be ended
    // here.
    Stop();
    throw std::runtime_error("the catalogue did not start: " + line + "\n" + Log());
  }
}

RunningCatalogue::~RunningCatalogue() {
  // The server is ended before its database and log are removed.
  Stop();
  std::error_code ignored;
  // The error code keeps remove_all from throwing inside a destructor.
  std::filesystem::remove_all(folder_, ignored);
}

void RunningCatalogue::Kill() {
  if (pid_ > 0) {
    // SIGKILL cannot be handled, so the server gets no chance to finish its work. exit_status_ is
    // left as it was.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
}

int RunningCatalogue::Stop() {
  // A second call finds no child and returns the status already stored.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
  }
  return exit_status_;
}

std::string RunningCatalogue::Log() const {
  std::ifstream file(log_, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool RunningCatalogue::WaitForLog(const std::string& text, std::chrono::milliseconds limit) const {
  // Watched before the first look, so that no write between the two is missed.
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  // A watch needs an existing file; the log is there because it is created when the server is
  // started.
  if (watch < 0 || inotify_add_watch(watch, log_.c_str(), IN_MODIFY) < 0) {
    throw std::runtime_error("cannot watch " + log_.string());
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool found = false;
  while (!(found = Log().find(text) != std::string::npos)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd changed{watch, POLLIN, 0};
    // Each wait gets only the time left until the deadline, so frequent writes to the log do not
    // extend the limit.
    if (left.count() <= 0 || poll(&changed, 1, static_cast<int>(left.count())) <= 0) break;
    char events[4096];
    // The events are drained, since any left over would make the next poll return at once. The
    // read does not block and fails when none remain. A write after this wakes the next poll.
    while (read(watch, events, sizeof events) > 0) {
    }
  }
  close(watch);
  // One last look catches a text that arrived just as the time ran out.
  return found || Log().find(text) != std::string::npos;
}

}  // namespace tv::testing
