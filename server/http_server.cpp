/*
 * Runs libmicrohttpd on an already bound socket and turns its callbacks into one handler call per
 * request. An Exchange is created when a connection opens, reset as each request starts and
 * deleted when the connection closes. In between, the library calls Impl::Answer repeatedly: first
 * for the headers, then for each piece of body, and last to get the reply. ConnectionDeadlines is
 * told at each of these turns whether the connection is waiting for a request or has sent it
 * whole. The handler can be called from several threads at once, while a connection stays with one
 * of them, so Exchange has no lock.
 */
#include "http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "connection_deadlines.h"
#include "request_log.h"
#include "request_query.h"

namespace tv::server {
namespace {

constexpr unsigned kMaxConnections = 10'000;
constexpr unsigned kReservedFiles = 64;  // the database, the log and the listening socket need some too

// What one connection carries from request to request.
struct Exchange {
  // Built when the connection opens and reused for each of its requests; RequestStarted resets the
  // per-request fields below, while clock, remote_address and requests last as long as the
  // connection.
  Exchange(ConnectionDeadlines::Connection* connection_clock, std::string remote)
      : clock(connection_clock), remote_address(std::move(remote)) {}
  ConnectionDeadlines::Connection* clock;
  std::string remote_address;
  // Counted as each request starts, so it already includes the current one when Send compares it
  // with requests_per_connection.
  unsigned requests = 0;
  // The request now arriving.
  std::string target;
  // Tells the first Answer call of a request from the later ones, which otherwise look alike when
  // there is no body.
  bool headers_checked = false;
  std::size_t body_bytes = 0;
};

// A number asked for is used as it stands, even above 8. With 0 the core count is held between 2
// and 8: 16 cores give 8 threads, and an unknown count, reported as 0, gives 2.
unsigned ThreadCount(unsigned asked) {
  return asked > 0 ? asked : std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
}

// Raises the open-file limit as far as allowed and keeps every connection within it.
unsigned ConnectionLimit() {
  rlimit files{};
  // Only the soft limit moves, which needs no privilege. It is read again afterwards because
  // setrlimit may have failed, and the figure below must rest on the limit really in force.
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, kMaxConnections + kReservedFiles);
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
  }
  // A limit of 1024 leaves 960 connections and one of 10064 leaves the full 10000. At 128 or
  // below, or when the limit could not be read, the answer is 64, so the subtraction can never
  // wrap around zero.
  const rlim_t usable = files.rlim_cur > 2 * kReservedFiles ? files.rlim_cur - kReservedFiles : kReservedFiles;
  return static_cast<unsigned>(std::min<rlim_t>(usable, kMaxConnections));
}

// Gives an empty string for a missing address or a family other than IPv4 and IPv6.
std::string AddressText(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address != nullptr && address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof(text));
  } else if (address != nullptr && address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof(text));
  }
  return text;
}

// Called once per header line. A header without a value arrives as a null pointer and is kept as
// an empty string; returning MHD_YES asks for the next one.
MHD_Result CollectPair(void* cls, MHD_ValueKind, const char* key, std::size_t key_size, const char* value,
                       std::size_t value_size) {
  static_cast<HeaderLines*>(cls)->emplace_back(std::string(key, key_size),
                                               value != nullptr ? std::string(value, value_size) : std::string());
  return MHD_YES;
}

HeaderLines Headers(MHD_Connection* connection) {
  HeaderLines values;
  MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &CollectPair, &values);
  return values;
}

// One write per line, so lines from several threads never interleave.
void WriteLogLine(std::string line) {
  line += '\n';
  const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  static_cast<void>(written);
}

// Messages longer than 511 bytes are cut by vsnprintf. Trailing newlines go because WriteLogLine
// adds its own, which would otherwise leave blank lines in the log.
void LogLibraryMessage(void*, const char* format, va_list arguments) {
  char text[512];
  vsnprintf(text, sizeof(text), format, arguments);
  std::string line = std::string("Servidor HTTP: ") + text;
  while (!line.empty() && line.back() == '\n') {
    line.pop_back();
  }
  WriteLogLine(std::move(line));
}

// Runs when the library drops its last reference to a response, which may be well after Send has
// returned.
void FreeBody(void* body) { delete static_cast<std::string*>(body); }

}  // namespace

struct HttpServer::Impl {
  Impl(HttpServerSettings server_settings, HttpHandler request_handler)
      : settings(server_settings), handler(std::move(request_handler)), deadlines(settings.request_time) {}

  MHD_Result Send(MHD_Connection* connection, Exchange& exchange, const HttpRequest& request, HttpReply reply,
                  bool close) const {
    // Must come before the body is moved out of reply below, since the log line is made from the
    // whole reply.
    WriteLogLine(RequestLogLine(exchange.remote_address, request, reply));
    // The library reads this buffer while it sends, after this function is over, so the text lives
    // on the heap and FreeBody deletes it.
    auto* body = new std::string(std::move(reply.body));
    MHD_Response* response =
        MHD_create_response_from_buffer_with_free_callback_cls(body->size(), body->data(), &FreeBody, body);
    // No response exists to call FreeBody, so the body is deleted here.
    if (response == nullptr) {
      delete body;
      return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.content_type.c_str());
    // With the default of 100, the hundredth reply on a connection carries the close header and
    // the client has to reconnect.
    if (close || exchange.requests >= settings.requests_per_connection) {
      MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    }
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // Gives up only this function's reference; a queued response keeps its own until it has been
    // sent.
    MHD_destroy_response(response);
    return queued;
  }

  // For a GET the first call checks the headers and the second answers. A request with a body has
  // further calls in between, each with a nonzero upload_size. Returning MHD_YES without queueing
  // a reply means "go on", and MHD_NO drops the connection with neither a reply nor a log line.
  MHD_Result Answer(MHD_Connection* connection, const char* method, const char* version, std::size_t* upload_size,
                    Exchange& exchange) const {
    HttpRequest request{method, exchange.target, TargetPath(exchange.target), version, {}};
    if (!exchange.headers_checked) {
      exchange.headers_checked = true;
      if (auto refusal = RefuseHeaders(Headers(connection), settings.request)) {
        // The body, if any, is left unread: the connection closes after the refusal.
        return Send(connection, exchange, request, std::move(*refusal), true);
      }
      return MHD_YES;
    }
    if (*upload_size > 0) {
      // Nothing in the protocol reads a body: count it and drop it. One that
      // grows past the limit without having declared its length ends the connection.
      exchange.body_bytes += *upload_size;
      *upload_size = 0;
      return exchange.body_bytes > settings.request.max_body_bytes ? MHD_NO : MHD_YES;
    }
    // Reached only with the request complete, so the time the handler takes is not charged to the
    // client's time for sending.
    ConnectionDeadlines::RequestArrived(*exchange.clock);
    request.query = QueryParameters(exchange.target);
    return Send(connection, exchange, request, handler(request), false);
  }

  // Declared before deadlines, whose constructor argument is read from settings; members are
  // initialised in this order.
  HttpServerSettings settings;
  HttpHandler handler;
  ConnectionDeadlines deadlines;
  MHD_Daemon* daemon = nullptr;
};

namespace {

using Impl = HttpServer::Impl;

void ConnectionEvent(void* cls, MHD_Connection* connection, void** socket_context,
                     MHD_ConnectionNotificationCode code) {
  auto& impl = *static_cast<Impl*>(cls);
  if (code == MHD_CONNECTION_NOTIFY_STARTED) {
    const MHD_ConnectionInfo* fd = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    const MHD_ConnectionInfo* peer = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    *socket_context = new Exchange(impl.deadlines.Opened(fd->connect_fd), AddressText(peer->client_addr));
  } else if (auto* exchange = static_cast<Exchange*>(*socket_context)) {
    // The clock is handed back before the Exchange that holds the pointer to it is deleted.
    impl.deadlines.Closed(exchange->clock);
    delete exchange;
    *socket_context = nullptr;
  }
}

// Called once per request, with the target as it came: the request state starts here.
void* RequestStarted(void*, const char* uri, MHD_Connection* connection) {
  auto* exchange = static_cast<Exchange*>(
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
  exchange->target = uri;
  exchange->headers_checked = false;
  exchange->body_bytes = 0;
  ++exchange->requests;
  return exchange;
}

// However the request ended, the connection goes back to waiting, and its time for sending the
// next request is counted anew.
void RequestEnded(void* cls, MHD_Connection*, void** request_context, MHD_RequestTerminationCode) {
  if (auto* exchange = static_cast<Exchange*>(*request_context)) {
    static_cast<Impl*>(cls)->deadlines.WaitForRequest(*exchange->clock);
  }
}

// The path comes from the target as it came, so that a "%00" in it stays a byte of the name.
MHD_Result AnswerRequest(void* cls, MHD_Connection* connection, const char*, const char* method, const char* version,
                         const char*, std::size_t* upload_size, void** request_context) {
  return static_cast<Impl*>(cls)->Answer(connection, method, version, upload_size,
                                         *static_cast<Exchange*>(*request_context));
}

}  // namespace

HttpServer::HttpServer(ListeningSocket socket, HttpServerSettings settings, HttpHandler handler)
    : impl_(std::make_unique<Impl>(settings, std::move(handler))) {
  const auto flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG;
  // The options are C variadic arguments, so each value must have exactly the type the library
  // reads, hence the cast of the timeout to unsigned. The logger comes first so that messages
  // about later options already go through it. Port 0 is unused because a listening socket is
  // supplied.
  impl_->daemon = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &AnswerRequest, impl_.get(),
      MHD_OPTION_EXTERNAL_LOGGER, &LogLibraryMessage, nullptr,
      MHD_OPTION_LISTEN_SOCKET, socket.Fd(),
      MHD_OPTION_THREAD_POOL_SIZE, ThreadCount(settings.threads),
      MHD_OPTION_CONNECTION_LIMIT, ConnectionLimit(),
      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(settings.idle_timeout.count()),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, settings.connection_memory,
      MHD_OPTION_URI_LOG_CALLBACK, &RequestStarted, nullptr,
      MHD_OPTION_NOTIFY_COMPLETED, &RequestEnded, impl_.get(),
      MHD_OPTION_NOTIFY_CONNECTION, &ConnectionEvent, impl_.get(),
      MHD_OPTION_END);
  // The socket has not been released yet, so its destructor closes it when this throws.
  if (impl_->daemon == nullptr) {
    throw std::runtime_error("No se ha podido arrancar el servidor HTTP del catálogo.");
  }
  socket.Release();  // the daemon closes it when it stops
}

// Stopping the daemon still runs callbacks that use impl_, which is destroyed only after this body
// ends.
HttpServer::~HttpServer() { MHD_stop_daemon(impl_->daemon); }

}  // namespace tv::server
