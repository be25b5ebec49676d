/*
 * Splits the stored printer setting into a kind of destination and its target, testing for the PDF
 * prefix before the other kinds.
 */
#include "shell/printing/print_destination.h"

#include <string_view>

namespace tv {

PrintDestination ChoosePrintDestination(const SettingsStore& settings) {
  return ChoosePrintDestinationFrom(settings.Get(kPrinterSetting));
}

PrintDestination ChoosePrintDestinationFrom(const std::string& choice) {
  using Kind = PrintDestination::Kind;
  const std::string_view prefix = kPdfPrefix;
  if (choice.starts_with(prefix)) {
    // "pdf:/tmp/a.pdf" gives the target "/tmp/a.pdf".
    return {Kind::PdfFile, choice.substr(prefix.size())};
  }
  if (choice.empty()) return {Kind::DefaultPrinter, {}};
  return {Kind::NamedPrinter, choice};
}

}  // namespace tv
