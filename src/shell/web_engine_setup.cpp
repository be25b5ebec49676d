#include "shell/web_engine_setup.h"

#include <unistd.h>

#include <QCoreApplication>

namespace tv {

void PrepareWebEngine() {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The web views share their GL context with the window.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace tv
