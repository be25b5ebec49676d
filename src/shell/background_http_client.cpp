#include "shell/background_http_client.h"

#include <thread>

#include <QEventLoop>

namespace tv {

HttpReply BackgroundHttpClient::Get(const HttpRequest& request) {
  HttpRequest cancellable = request;
  cancelled_ = false;
  cancellable.cancelled = &cancelled_;
  busy_ = true;
  emit busyChanged(true);
  HttpReply reply;
  QEventLoop loop;
  std::thread worker([this, &cancellable, &reply, &loop] {
    reply = inner_.Get(cancellable);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The loop ends before the reply only when the program is quitting.
  cancelled_ = true;
  worker.join();
  busy_ = false;
  emit busyChanged(false);
  return reply;
}

}  // namespace tv
