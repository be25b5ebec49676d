#pragma once

#include <sys/types.h>

#include <string>

namespace tv::testing {

// A real tonoverbena-catalogo on 127.0.0.1, on a free port, with its log in
// the given folder and the given database (--db); stopped when this object goes.
class CatalogueServerProcess {
 public:
  CatalogueServerProcess(const std::string& folder, const std::string& database);
  ~CatalogueServerProcess();
  CatalogueServerProcess(const CatalogueServerProcess&) = delete;
  CatalogueServerProcess& operator=(const CatalogueServerProcess&) = delete;

  // Empty when the server did not start.
  const std::string& BaseUrl() const { return baseUrl_; }
  // What the server wrote on standard error: one line per request.
  std::string Log() const;
  // Waits (a little) for the log to hold the text, as it is written just
  // after the reply goes out.
  bool WaitForLog(const std::string& text) const;

 private:
  pid_t pid_ = -1;
  int stdoutFd_ = -1;
  std::string logPath_;
  std::string baseUrl_;
};

}  // namespace tv::testing
