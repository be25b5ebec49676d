#include "shell/qt_file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

#include "shell/qt_text.h"

namespace tv {
namespace {

// Qt takes the patterns from the brackets, separated by spaces. "Texto" with "*.txt;*.rtf" gives
// "Texto (*.txt *.rtf)", and an empty description gives "Ficheros *.txt *.rtf (*.txt *.rtf)".
QString NameFilter(const QString& description, const QString& pattern) {
  QString patterns = pattern;
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  const QString inBrackets = QStringLiteral("(") + patterns + QStringLiteral(")");
  const QString label = description.trimmed();
  if (label.isEmpty() || label == inBrackets) {
    return QStringLiteral("Ficheros ") + patterns + QStringLiteral(" ") + inBrackets;
  }
  return label.contains(inBrackets) ? label : label + QStringLiteral(" ") + inBrackets;
}

// The extension of a filter's first pattern ("ogg" of "OGG (*.ogg)"), or
// an empty text when it has none of its own.
QString FirstSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ )]"));
  return pattern.match(filter).captured(1);
}

std::optional<FileDialogAnswer> ShowDialog(QWidget* owner, const FileDialogRequest& request,
                                           QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, ToQt(request.title));
  dialog.setObjectName(QStringLiteral("clsOpenSave"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The overwrite question then asks about the file that will be written.
  dialog.setDefaultSuffix(ToQt(request.defaultExtension));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  const QStringList filters = QtNameFilters(request.filters);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // An index past the list selects the first pair, as the system dialogs do.
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                          ? request.filterIndex - 1
                          : 0;
    dialog.selectNameFilter(filters.at(index));
    // A name typed without extension gets the one of the filter chosen.
    if (mode == QFileDialog::AcceptSave && filters.size() > 1) {
      auto follow = [&dialog](const QString& filter) {
        const QString suffix = FirstSuffix(filter);
        if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
      };
      follow(filters.at(index));
      QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    }
  }
  dialog.setDirectory(ToQt(request.folder));
  dialog.selectFile(ToQt(request.name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileDialogAnswer{FromQt(dialog.selectedFiles().constFirst()),
                          int(filters.indexOf(dialog.selectedNameFilter()) + 1)};
}

}  // namespace

QStringList QtNameFilters(const std::vector<FileFilter>& filters) {
  QStringList named;
  for (const FileFilter& filter : filters) {
    named << NameFilter(QString::fromStdString(filter.description),
                      QString::fromStdString(filter.pattern));
  }
  return named;
}

std::optional<FileDialogAnswer> QtFileDialog::ShowSave(const FileDialogRequest& request) {
  return ShowDialog(Owner(), request, QFileDialog::AcceptSave);
}

std::optional<FileDialogAnswer> QtFileDialog::ShowOpen(const FileDialogRequest& request) {
  return ShowDialog(Owner(), request, QFileDialog::AcceptOpen);
}

}  // namespace tv
