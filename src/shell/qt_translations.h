#pragma once

#include <QCoreApplication>

namespace tv {

// The program speaks only Spanish: Qt's own texts (the file dialog, the
// overwrite question, message box buttons) are Spanish too, whatever the
// system's language, from the translations Debian ships with Qt.
void UseSpanishQtTexts(QCoreApplication& application);

}  // namespace tv
