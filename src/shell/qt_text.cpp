/*
 * Converts text between the engine's strings and Qt's.
 */
#include "shell/qt_text.h"

namespace tv {

QString ToQt(const std::string& text) {
  QString qt = QString::fromStdString(text);
  // Pairs go first; otherwise "\r\n" would become two line breaks.
  qt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  qt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return qt;
}

std::string FromQt(const QString& text) { return text.toStdString(); }

std::string FromQtLines(const QString& text) {
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return lines.toStdString();
}

}  // namespace tv
