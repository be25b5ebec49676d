#include "shell/qt_file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

#include "shell/qt_text.h"

namespace tv {
namespace {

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

bool ShowDialog(QWidget* owner, FileDialogRecord& record, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, ToQt(record.title));
  dialog.setObjectName(QStringLiteral("clsOpenSave"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The overwrite question then asks about the file that will be written.
  dialog.setDefaultSuffix(ToQt(record.defaultExt));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  const QStringList filters = QtNameFilters(record.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // An index past the list selects the first pair, as the system dialogs do.
    const int index = record.filterIndex >= 1 && record.filterIndex <= filters.size()
                          ? record.filterIndex - 1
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
  dialog.setDirectory(ToQt(record.initialDir));
  dialog.selectFile(ToQt(record.file));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  record.filterIndex = static_cast<std::int16_t>(filters.indexOf(dialog.selectedNameFilter()) + 1);
  SetChosenPath(record, FromQt(dialog.selectedFiles().constFirst()));
  return true;
}

}  // namespace

QStringList QtNameFilters(const std::string& storedFilter) {
  QStringList parts = QString::fromStdString(storedFilter).split(QChar(u'\0'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts.at(i).isEmpty() && parts.at(i + 1).isEmpty()) break;
    filters << NameFilter(parts.at(i), parts.at(i + 1));
  }
  return filters;
}

bool QtFileDialog::ShowSave(FileDialogRecord& record) {
  return ShowDialog(Owner(), record, QFileDialog::AcceptSave);
}

bool QtFileDialog::ShowOpen(FileDialogRecord& record) {
  return ShowDialog(Owner(), record, QFileDialog::AcceptOpen);
}

}  // namespace tv
