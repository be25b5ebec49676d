/*
 * Makes Spanish the default locale and loads Qt's own catalogues for it, each one independently of
 * the other.
 */
#include "shell/qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tv {

void UseSpanishQtTexts(QCoreApplication& application) {
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  QLocale::setDefault(spanish);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalogue : {"qtbase", "qtwebengine"}) {
    // The application is the parent because installing does not take ownership, and the translator
    // must outlive this call.
    auto* translator = new QTranslator(&application);
    if (translator->load(spanish, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;  // not installed: Qt's English texts remain
    }
  }
}

}  // namespace tv
