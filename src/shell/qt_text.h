#pragma once

#include <string>

#include <QString>

namespace tv {

// The engine's texts are UTF-8 with "\r\n" (or a lone "\r") between lines;
// Qt widgets break lines with "\n".
QString ToQt(const std::string& text);

// A one-line text as the engine holds it.
std::string FromQt(const QString& text);

// The text of a multi-line box as the engine holds it, "\r\n" between lines.
std::string FromQtLines(const QString& text);

}  // namespace tv
