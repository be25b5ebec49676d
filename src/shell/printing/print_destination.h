#pragma once

#include <string>

#include "core/settings_store.h"

namespace tv {

// The setting that chooses the printer: empty for the system's default
// printer, a printer's name, or "pdf:" followed by the path of a PDF file.
inline constexpr const char* kPrinterSetting = "impresora";
inline constexpr const char* kPdfPrefix = "pdf:";

struct PrintDestination {
  enum class Kind { DefaultPrinter, NamedPrinter, PdfFile };
  Kind kind = Kind::DefaultPrinter;
  std::string target;  // the printer's name or the PDF file's path
};

// What the "impresora" setting chooses.
PrintDestination ChoosePrintDestination(const SettingsStore& settings);

// What one value of the "impresora" setting chooses.
PrintDestination ChoosePrintDestinationFrom(const std::string& choice);

}  // namespace tv
