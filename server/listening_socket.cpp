/*
 * Turns a host and port into a listening socket, or into a sentence for the user. Listen resolves
 * the host and tries its addresses in turn through ListenOn, keeping the first that works.
 * Failures travel as errno until Why words the last one. The resulting ListeningSocket owns the
 * descriptor and closes it unless it is moved from or released.
 */
#include "listening_socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace tv::server {
namespace {

constexpr int kBacklog = 1024;

// Asks the kernel for the bound port, which is how a request for port 0 learns the real one; -1
// when it cannot be read.
int PortOf(int fd) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return -1;
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

// -1 with errno set when this address cannot be listened on.
int ListenOn(const addrinfo& address) {
  const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
  if (fd < 0) {
    return -1;
  }
  // SO_REUSEADDR only lets a restarted server bind past old TIME_WAIT
  // connections; Linux still refuses a port that another socket listens on.
  const int on = 1;
  if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
      bind(fd, address.ai_addr, address.ai_addrlen) != 0 || listen(fd, kBacklog) != 0) {
    // close may overwrite errno, and the caller needs the reason for the first failure.
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

std::string Why(int error) {
  switch (error) {
    case EADDRINUSE:
      return "la dirección ya está en uso: otro programa (quizá otro catálogo) escucha en ese puerto";
    case EACCES:
      return "no hay permiso para usar ese puerto";
    case EADDRNOTAVAIL:
      return "esa dirección no pertenece a este equipo";
    default:
      return std::strerror(error);
  }
}

}  // namespace

ListeningSocket::~ListeningSocket() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

ListeningSocket::ListeningSocket(ListeningSocket&& other) noexcept : fd_(other.fd_), port_(other.port_) {
  // Without this both objects would close the same descriptor.
  other.fd_ = -1;
}

std::variant<ListeningSocket, std::string> Listen(const std::string& host, int port) {
  const std::string where = "No se puede escuchar en " + host + ":" + std::to_string(port) + ": ";
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int lookup = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (lookup != 0) {
    return where + "no se encuentra esa dirección (" + gai_strerror(lookup) + ")";
  }
  // Frees the list on every return below. It is set up only after a successful lookup, since found
  // holds no list before that.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  // Reported only if the list has no address to try; otherwise each failure replaces it.
  int error = EADDRNOTAVAIL;
  for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
    const int fd = ListenOn(*address);
    if (fd >= 0) {
      return ListeningSocket(fd, PortOf(fd));
    }
    error = errno;
  }
  return where + Why(error);
}

}  // namespace tv::server
