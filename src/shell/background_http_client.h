#pragma once

#include <atomic>

#include <QObject>

#include "catalogue/http_client.h"

namespace tv {

// Runs each catalogue request on a thread of its own while the window goes on
// handling events; the caller's next step waits for the reply, so the
// catalogue code keeps its order of effects. One request runs at a time: the
// views disable their catalogue actions while busyChanged says so.
class BackgroundHttpClient : public QObject, public HttpClient {
  Q_OBJECT

 public:
  explicit BackgroundHttpClient(HttpClient& inner) : inner_(inner) {}

  HttpReply Get(const HttpRequest& request) override;
  bool Busy() const { return busy_; }
  // The running request gives up; its caller sees a cancelled reply.
  void Cancel() { cancelled_ = true; }

 signals:
  void busyChanged(bool busy);

 private:
  HttpClient& inner_;
  std::atomic<bool> cancelled_{false};
  bool busy_ = false;
};

}  // namespace tv
