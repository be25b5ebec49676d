#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tv::server {

// A socket bound to one address and listening. Only this process may listen
// there: no SO_REUSEPORT, so a second catalogue on a taken port is refused
// instead of silently sharing the connections.
class ListeningSocket {
 public:
  ListeningSocket(int fd, int port) : fd_(fd), port_(port) {}
  ~ListeningSocket();
  ListeningSocket(ListeningSocket&& other) noexcept;
  ListeningSocket& operator=(ListeningSocket&&) = delete;
  ListeningSocket(const ListeningSocket&) = delete;

  int Fd() const { return fd_; }
  // Hands the socket over to whoever closes it from now on.
  int Release() { return std::exchange(fd_, -1); }
  int Port() const { return port_; }  // the one chosen when 0 was asked for

 private:
  int fd_;
  int port_;
};

// The socket, or a Spanish sentence saying why host:port cannot be listened on.
std::variant<ListeningSocket, std::string> Listen(const std::string& host, int port);

}  // namespace tv::server
