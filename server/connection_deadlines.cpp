/*
 * Gives each open connection a deadline, which one watcher thread compares with the clock at every
 * tick. Opened and Closed change the set under the mutex the watcher holds while scanning; the
 * deadline is atomic, so it can be reset without that lock. The destructor joins the watcher
 * before freeing the connections left.
 */
#include "connection_deadlines.h"

#include <sys/socket.h>

#include <algorithm>

namespace tv::server {
namespace {

std::int64_t Now() { return ConnectionDeadlines::Clock::now().time_since_epoch().count(); }

}  // namespace

// The tick is a tenth of request_time within 10 to 250 ms: 1 s gives 100 ms, 30 s gives 250 ms.
ConnectionDeadlines::ConnectionDeadlines(std::chrono::milliseconds request_time)
    : request_time_(request_time),
      tick_(std::clamp<std::chrono::nanoseconds>(request_time / 10, std::chrono::milliseconds(10),
                                                 std::chrono::milliseconds(250))),
      watcher_([this] { Watch(); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_requested_.notify_all();
  watcher_.join();
  for (Connection* connection : open_) {
    delete connection;
  }
}

ConnectionDeadlines::Connection* ConnectionDeadlines::Opened(int fd) {
  auto* connection = new Connection(fd);
  WaitForRequest(*connection);
  const std::lock_guard lock(mutex_);
  open_.insert(connection);
  return connection;
}

void ConnectionDeadlines::Closed(Connection* connection) {
  {
    const std::lock_guard lock(mutex_);
    open_.erase(connection);
  }
  delete connection;
}

void ConnectionDeadlines::WaitForRequest(Connection& connection) const {
  connection.deadline = Now() + request_time_.count();
}

void ConnectionDeadlines::Watch() {
  std::unique_lock lock(mutex_);
  while (!stop_requested_.wait_for(lock, tick_, [this] { return stopping_; })) {
    const std::int64_t now = Now();
    for (Connection* connection : open_) {
      // Under the lock the socket is still open: Closed comes first.
      if (connection->deadline.load() <= now) {
        // With its deadline cleared, later ticks pass this connection over until WaitForRequest
        // sets a new one.
        connection->deadline = kNone;
        shutdown(connection->fd, SHUT_RDWR);
      }
    }
  }
}

}  // namespace tv::server
