/*
 * Offers the importers' file types to the open dialog and runs the chosen files through
 * ImportIntoRepertoire one by one. Refusals and losses are gathered on the way and shown together
 * at the end.
 */
#include "shell/melody_import_action.h"

#include <QFileInfo>

#include "importers/importer_registry.h"
#include "importers/repertoire_import.h"
#include "shell/qt_text.h"

namespace tv {

std::vector<FileFilter> ImportFilters() {
  std::vector<FileFilter> filters{{"Todos los tonos", ImportPatterns()}};
  for (const ImporterRow& row : Importers()) {
    std::string patterns;
    // Patterns are separated by a space: the suffixes .aa and .bb give "*.aa *.bb".
    for (const std::string& suffix : row.suffixes) patterns += (patterns.empty() ? "*" : " *") + suffix;
    filters.push_back({row.description, patterns});
  }
  return filters;
}

std::optional<ListEntry> ImportMelodyFiles(const QStringList& paths, ShellContext& context) {
  std::optional<ListEntry> last;
  std::vector<std::string> reports;
  bool refused = false;
  for (const QString& path : paths) {
    const std::string file = FromQt(path);
    ImportResult result = ImportIntoRepertoire(file, context.app.ProgramFolder(), {});
    if (!result.imported) {
      refused = true;
      reports.push_back(result.message);
      // A refused file does not stop the ones after it, nor does it replace the last entry
      // imported.
      continue;
    }
    last = ListEntry{result.entryText, static_cast<std::int32_t>(result.number)};
    if (result.losses.empty()) continue;
    std::string report = "«" + FromQt(QFileInfo(path).fileName()) + "» se ha importado como «" +
                         result.entryText + "», pero no se ha podido conservar:";
    for (const std::string& loss : result.losses) report += "\r\n- " + loss;
    reports.push_back(report);
  }
  // Files imported without loss add no report, so a run of those shows no message. A single
  // refusal is enough for the exclamation icon.
  if (!reports.empty()) {
    std::string text;
    for (const std::string& report : reports) text += (text.empty() ? "" : "\r\n\r\n") + report;
    context.app.dialogs().Show(text, "Importar", refused ? DialogIcon::Exclamation
                                                         : DialogIcon::Information);
  }
  return last;
}

}  // namespace tv
