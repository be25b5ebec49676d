/*
 * Converts RTF text by writing it to a temporary file and running unrtf on that file. Any step
 * that fails, from finding the program to an empty result, ends in nullopt without a message,
 * which is left to the caller.
 */
#include "shell/printing/rtf_to_html.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include "core/temp_folder.h"

namespace tv {
namespace {

constexpr int kConverterTimeoutMs = 30000;

}  // namespace

std::optional<QString> RtfToHtml(const std::string& rtf) {
  const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
  const std::string folder = GetTempFolder();
  if (unrtf.isEmpty() || folder.empty()) return std::nullopt;

  QTemporaryFile file(QString::fromStdString(folder) + QStringLiteral("impresion-XXXXXX.rtf"));
  if (!file.open()) return std::nullopt;
  const auto size = static_cast<qint64>(rtf.size());
  // A short write or failed flush stops here, so unrtf never gets a truncated page.
  if (file.write(rtf.data(), size) != size || !file.flush()) return std::nullopt;
  // Closing keeps the file on disk; it is removed when the object goes out of scope.
  file.close();

  // An argument vector, no shell: the file name reaches unrtf as it is.
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(unrtf, {QStringLiteral("--html"), file.fileName()});
  if (!process.waitForFinished(kConverterTimeoutMs)) {
    process.kill();
    // Waits for the killed process to end before its QProcess is destroyed.
    process.waitForFinished();
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  QString html = QString::fromUtf8(process.readAllStandardOutput());
  if (html.trimmed().isEmpty()) return std::nullopt;
  return html;
}

}  // namespace tv
