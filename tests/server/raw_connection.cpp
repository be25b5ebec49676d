/*
 * Sends raw bytes over a loopback TCP connection and cuts the incoming stream into HTTP replies.
 * Received bytes collect in pending_ until a whole reply is there, and what lies beyond it stays
 * for the next ReadReply. Each wait has one overall deadline, so a server that trickles bytes
 * cannot stretch it.
 */
#include "raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace tv::testing {
namespace {

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  // Clamped at 0 because poll takes a negative timeout as waiting without end.
  return left > 0 ? static_cast<int>(left) : 0;
}

std::size_t ContentLength(const std::string& head) {
  // The leading line break ties the name to the start of a line, so "X-Content-Length" does not
  // match. Without the header the length is 0, and the reply ends with its headers.
  for (const char* name : {"\r\nContent-Length:", "\r\ncontent-length:"}) {
    const std::size_t at = head.find(name);
    if (at != std::string::npos) {
      return std::strtoul(head.c_str() + at + std::string(name).size(), nullptr, 10);
    }
  }
  return 0;
}

}  // namespace

RawConnection::RawConnection(int port) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    throw std::runtime_error("cannot connect to port " + std::to_string(port));
  }
}

RawConnection::~RawConnection() { close(fd_); }

bool RawConnection::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error result, where SIGPIPE would
    // end the test process. A send may take only part of the bytes, hence the loop.
    const ssize_t now = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (now <= 0) {
      return false;
    }
    sent += static_cast<std::size_t>(now);
  }
  return true;
}

std::string RawConnection::ReadReply(std::chrono::milliseconds patience) {
  const auto end = Clock::now() + patience;
  while (true) {
    const std::size_t head_end = pending_.find("\r\n\r\n");
    if (head_end != std::string::npos) {
      // For "HTTP/1.1 200 OK", "Content-Length: 2" and the body "ok", the blank line is found at
      // 34, so the total is 34 + 4 + 2 = 40. The two extra characters in the substring keep the
      // last header's line break.
      const std::size_t total = head_end + 4 + ContentLength(pending_.substr(0, head_end + 2));
      if (pending_.size() >= total) {
        std::string reply = pending_.substr(0, total);
        pending_.erase(0, total);
        return reply;
      }
    }
    pollfd ready{fd_, POLLIN, 0};
    char buffer[65536];
    if (poll(&ready, 1, RemainingMs(end)) <= 0) {
      return {};
    }
    const ssize_t got = recv(fd_, buffer, sizeof(buffer), 0);
    if (got <= 0) {
      return {};
    }
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}

bool RawConnection::WaitClosed(std::chrono::milliseconds patience) {
  const auto end = Clock::now() + patience;
  char buffer[4096];
  while (true) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, RemainingMs(end)) <= 0) {
      return false;
    }
    // Data that still arrives is thrown away. Both an orderly close (0) and a reset (negative)
    // count as closed.
    if (recv(fd_, buffer, sizeof(buffer), 0) <= 0) {
      return true;
    }
  }
}

int StatusOf(const std::string& reply) {
  // "HTTP/1.1 " takes 9 characters, so the code begins at index 9, as in "HTTP/1.1 404 Not Found".
  return reply.rfind("HTTP/1.", 0) == 0 && reply.size() > 12 ? std::atoi(reply.c_str() + 9) : 0;
}

}  // namespace tv::testing
