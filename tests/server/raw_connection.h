#pragma once

#include <chrono>
#include <string>

namespace tv::testing {

// One TCP connection to 127.0.0.1, spoken byte by byte: for requests that no
// well-behaved HTTP client would send.
class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // False once the server has closed or reset the connection.
  bool Send(const std::string& bytes);
  // One reply (status line, headers and a Content-Length body), or "" when
  // the connection ends first.
  std::string ReadReply(std::chrono::milliseconds patience = std::chrono::seconds(30));
  // Waits for the server to close the connection; false when it is still open after patience.
  bool WaitClosed(std::chrono::milliseconds patience = std::chrono::seconds(30));

 private:
  int fd_ = -1;
  std::string pending_;
};

// The status code of a reply such as ReadReply gives, or 0.
int StatusOf(const std::string& reply);

}  // namespace tv::testing
