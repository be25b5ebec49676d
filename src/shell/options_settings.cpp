/*
 * Checks what the user types for the catalogue address, the printer and the SoundFont, and turns
 * it into the text to store. The two file settings share TypedFilePath, which expands the home
 * folder and explains what is wrong with a path.
 */
#include "shell/options_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "shell/printing/print_destination.h"
#include "platform/fluid_synth_engine.h"

namespace tv {
namespace {

// Where the typed path points, or why it points nowhere useful.
struct TypedFile {
  // Either path or problem is filled, never both.
  QString path;
  QString problem;
};

TypedFile TypedFilePath(const QString& typed, const QString& example) {
  const QString path = ExpandHome(typed);
  // Only "~" and "~/" are expanded, so "~otro/a.pdf" is still relative here and is refused.
  if (!QDir::isAbsolutePath(path)) {
    return {{}, QStringLiteral("Escribe la ruta completa del fichero, por ejemplo %1.").arg(example)};
  }
  const QFileInfo file(path);
  if (file.isDir()) {
    return {{}, QStringLiteral("%1 es una carpeta; escribe también el nombre del fichero.").arg(path)};
  }
  // The file itself may be missing, as a PDF to be printed usually is; its folder may not.
  if (!file.absoluteDir().exists()) {
    return {{}, QStringLiteral("No existe la carpeta %1.").arg(file.absolutePath())};
  }
  return {QDir::cleanPath(path), {}};
}

// Decides whether a printer text is a path or a name. "melodia.pdf" counts as a path by its ending
// and is then refused for not being absolute.
bool LooksLikeAPath(const QString& typed) {
  return typed.startsWith(QLatin1Char('~')) || typed.contains(QLatin1Char('/')) ||
         typed.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

}  // namespace

QString ExpandHome(const QString& path) {
  if (path == QStringLiteral("~")) return QDir::homePath();
  // Dropping just the "~" keeps the slash, so "~/a.pdf" becomes the home folder plus "/a.pdf".
  if (path.startsWith(QStringLiteral("~/"))) return QDir::homePath() + path.mid(1);
  return path;
}

SettingChoice ChooseCatalogueAddress(const QString& typed) {
  QString text = typed.trimmed();
  while (text.endsWith(QLatin1Char('/'))) text.chop(1);
  const QUrl url(text, QUrl::StrictMode);
  const bool usable = url.isValid() && !url.host().isEmpty() &&
                      (url.scheme() == QStringLiteral("http") ||
                       url.scheme() == QStringLiteral("https")) &&
                      !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
  if (!usable) {
    return {{}, QStringLiteral("«%1» no es una dirección de catálogo válida. Escribe una dirección "
                               "http:// o https://, por ejemplo http://127.0.0.1:8906.")
                    .arg(typed.trimmed())};
  }
  return {text.toStdString(), {}};
}

SettingChoice ChoosePrinter(const QString& typed, const QStringList& printers) {
  const QString text = typed.trimmed();
  // An empty stored text is a valid result here, so callers must judge by problem and not by
  // stored.
  if (text.isEmpty()) return {"", {}};
  if (!LooksLikeAPath(text)) {
    if (printers.contains(text)) return {text.toStdString(), {}};
    return {{}, QStringLiteral("No hay ninguna impresora llamada «%1». Deja el campo vacío para "
                               "usar la impresora predeterminada, o escribe la ruta de un fichero "
                               "PDF.")
                    .arg(text)};
  }
  const TypedFile pdf = TypedFilePath(text, QStringLiteral("~/melodia.pdf"));
  if (!pdf.problem.isEmpty()) return {{}, pdf.problem};
  // The prefix tells a PDF path from a printer name in the settings file; PrinterFieldText shows
  // the target without it.
  return {kPdfPrefix + pdf.path.toStdString(), {}};
}

QString PrinterFieldText(const std::string& stored) {
  const PrintDestination destination = ChoosePrintDestinationFrom(stored);
  return QString::fromStdString(destination.target);
}

SettingChoice ChooseSoundFont(const QString& typed) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return {"", {}};
  const TypedFile file = TypedFilePath(text, QStringLiteral("~/sonidos.sf2"));
  if (!file.problem.isEmpty()) return {{}, file.problem};
  // TypedFilePath lets a missing file through, so the file's content needs this check of its own.
  if (!IsSoundFontFile(file.path.toStdString())) {
    return {{}, QStringLiteral("%1 no es un banco de sonidos SoundFont (.sf2) que se pueda leer.")
                    .arg(file.path)};
  }
  return {file.path.toStdString(), {}};
}

}  // namespace tv
