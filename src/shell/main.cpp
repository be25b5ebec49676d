// tonoverbena: the desktop program.
#include <QApplication>

#include "shell/desktop_program.h"
#include "shell/qt_translations.h"
#include "shell/web_engine_setup.h"

int main(int argc, char** argv) {
  tv::PrepareWebEngine();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TonoVerbena"));
  QApplication::setDesktopFileName(QStringLiteral("tonoverbena"));
  tv::UseSpanishQtTexts(application);
  // Needs the QApplication above and, being declared after it, is destroyed first, so its windows
  // never outlive the application object.
  tv::DesktopProgram program;
  program.Start();
  return application.exec();
}
