#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "http_exchange.h"
#include "listening_socket.h"
#include "request_limits.h"

struct MHD_Daemon;

namespace tv::server {

struct HttpServerSettings {
  RequestLimits request;
  // Everything one connection may hold while its request arrives; an upload
  // target of 4,000 accented characters is about 24 KB once percent-encoded.
  std::size_t connection_memory = 64 * 1024;
  std::chrono::seconds idle_timeout{5};               // a keep-alive connection with nothing to say
  std::chrono::milliseconds request_time{10'000};     // from ready for a request to having it whole
  unsigned requests_per_connection = 100;
  unsigned threads = 0;                               // 0: one per core, from 2 to 8
};

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

// An event-driven HTTP/1.1 server (libmicrohttpd, epoll, a few threads): a
// connection that is idle or still sending holds no thread, so slow clients
// cannot starve the others. Every answered request is logged on standard
// error, one RequestLogLine each, before its reply goes out.
class HttpServer {
 public:
  // Serves at once; throws std::runtime_error with a Spanish message when it cannot.
  HttpServer(ListeningSocket socket, HttpServerSettings settings, HttpHandler handler);
  ~HttpServer();  // stops, letting the requests being answered finish
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tv::server
