#include "shell/busy_cursor.h"

#include <QApplication>

namespace tv {

BusyCursor::BusyCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The window thread blocks next; let the new cursor reach the screen first.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

HttpReply BusyCursorHttpClient::Get(const std::string& url) {
  BusyCursor busy;
  return inner_.Get(url);
}

}  // namespace tv
