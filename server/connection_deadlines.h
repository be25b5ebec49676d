#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>

namespace tv::server {

// Shuts the sockets of connections whose request has not arrived whole in
// time. An idle timeout alone lets a client that sends one byte now and then
// keep its connection for ever; this clock runs from the moment a connection
// is ready for a request until that request has been read. A watcher thread
// ends late ones with shutdown(), which the event loop then sees as a closed
// peer and cleans up on its own thread.
class ConnectionDeadlines {
 public:
  using Clock = std::chrono::steady_clock;

  struct Connection {
    explicit Connection(int socket) : fd(socket) {}
    const int fd;
    std::atomic<std::int64_t> deadline{kNone};  // nanoseconds on Clock
  };

  explicit ConnectionDeadlines(std::chrono::milliseconds request_time);
  ~ConnectionDeadlines();
  ConnectionDeadlines(const ConnectionDeadlines&) = delete;
  ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

  // Opened starts the clock; the connection stays owned here until Closed,
  // which must come before its socket is closed.
  Connection* Opened(int fd);
  void Closed(Connection* connection);
  void WaitForRequest(Connection& connection) const;  // after a reply: the clock starts again
  static void RequestArrived(Connection& connection) { connection.deadline = kNone; }

 private:
  static constexpr std::int64_t kNone = INT64_MAX;
  void Watch();

  const std::chrono::nanoseconds request_time_;
  const std::chrono::nanoseconds tick_;
  std::mutex mutex_;
  std::condition_variable stop_requested_;
  bool stopping_ = false;
  std::set<Connection*> open_;
  std::thread watcher_;
};

}  // namespace tv::server
