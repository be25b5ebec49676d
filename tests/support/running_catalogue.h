#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tv::testing {

// A real tonoverbena-catalogo on 127.0.0.1 and a free port, with its own
// database in a fresh folder; stopped (SIGTERM) and cleaned up on destruction.
// The constructor returns once the server listens (it prints its address
// then) and throws when it does not start. Every suite that needs the real
// peer links tv_running_catalogue.
class RunningCatalogue {
 public:
  // extra_arguments go after --host, --port and --db; without "--seed" the
  // catalogue starts empty.
  explicit RunningCatalogue(std::vector<std::string> extra_arguments = {},
                            std::filesystem::path database = {});
  ~RunningCatalogue();
  RunningCatalogue(const RunningCatalogue&) = delete;
  RunningCatalogue& operator=(const RunningCatalogue&) = delete;

  int Port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& Database() const { return database_; }
  // Everything the server wrote to standard error so far (one line per request).
  std::string Log() const;
  // Waits until the log holds the text: a request's line is written just
  // after its reply goes out, so a client may see the reply first.
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
  // Stops the server and returns its exit status.
  int Stop();
  // Ends the server at once, as a crash or a power cut would (SIGKILL).
  void Kill();

 private:
  std::filesystem::path folder_;
  std::filesystem::path database_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
  int port_ = 0;
  int exit_status_ = -1;
};

}  // namespace tv::testing
