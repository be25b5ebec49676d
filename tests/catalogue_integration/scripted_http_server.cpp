/*
 * Provides small loopback servers for tests of a misbehaving catalogue. ScriptedHttpServer accepts
 * connections on its own thread, reads one request from each, records its target and sends the
 * script's reply. The test thread reads the recorded targets under the same mutex, and the
 * destructor wakes and joins the server thread. SilentListener and ClosedPortUrl use the same
 * binding step without ever answering.
 */
#include "scripted_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tv::testing {
namespace {

// A loopback socket on a free port; its base URL in `url`.
int BindLoopback(std::string& url, bool listening) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  // The zeroed address leaves the port at 0, so bind picks a free one and getsockname tells which.
  // On failure url is left as it was and the result is -1.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      (listening && listen(fd, 16) != 0) ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return -1;
  }
  url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  return fd;
}

const char* Reason(int status) { return status < 400 ? "OK" : "Error"; }

}  // namespace

ScriptedHttpServer::ScriptedHttpServer(Script script) : script_(std::move(script)) {
  listenFd_ = BindLoopback(baseUrl_, true);
  // The thread starts last, when the socket it accepts on is ready.
  if (listenFd_ >= 0) thread_ = std::thread([this] { Serve(); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  // On Linux, shutdown makes the blocked accept return an error, which ends Serve. The descriptor
  // is closed only after the join, so the thread never uses a number the system has given away
  // again.
  if (listenFd_ >= 0) shutdown(listenFd_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) close(listenFd_);
}

std::vector<std::string> ScriptedHttpServer::Targets() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return targets_;
}

void ScriptedHttpServer::Serve() {
  for (;;) {
    int connection = accept(listenFd_, nullptr, nullptr);
    if (connection < 0) return;
    Answer(connection);
    close(connection);
  }
}

void ScriptedHttpServer::Answer(int connection) {
  std::string request;
  char buffer[4096];
  // A request may arrive in several pieces; the empty line marks the end of its headers. A body is
  // not read.
  while (request.find("\r\n\r\n") == std::string::npos) {
    ssize_t got = read(connection, buffer, sizeof buffer);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  // The target lies between the first two spaces: "GET /azar.php HTTP/1.1" gives "/azar.php".
  std::size_t start = request.find(' ') + 1;
  std::string target = request.substr(start, request.find(' ', start) - start);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the reply goes out, so a client that has its answer also finds its target in
    // Targets().
    targets_.push_back(target);
  }
  ScriptedReply reply = script_(target);
  std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                         "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                         std::to_string(reply.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + reply.body;
  const char* data = response.data();
  std::size_t left = response.size();
  while (left > 0) {
    // The client may stop reading (a reply over its limit): no SIGPIPE then.
    ssize_t sent = send(connection, data, left, MSG_NOSIGNAL);
    if (sent <= 0) return;
    data += sent;
    left -= static_cast<std::size_t>(sent);
  }
}

// Nobody calls accept, so connections wait in the listen queue.
SilentListener::SilentListener() { fd_ = BindLoopback(baseUrl_, true); }

SilentListener::~SilentListener() {
  if (fd_ >= 0) close(fd_);
}

std::string ClosedPortUrl() {
  std::string url;
  // Binding finds a port that was free; closing it leaves nobody there.
  int fd = BindLoopback(url, false);
  if (fd >= 0) close(fd);
  return url;
}

}  // namespace tv::testing
