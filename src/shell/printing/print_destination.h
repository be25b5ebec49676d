#pragma once

#include <string>

#include "core/settings_store.h"

namespace tv {

// The setting that chooses the printer: empty for the system's default
// printer, a printer's name, or "pdf:" followed by the path of a PDF file.
inline constexpr const char* kPrinterSetting = "impresora";
inline constexpr const char* kPdfPrefix = "pdf:";
// Sends every print to this PDF file whatever the setting says (for tests).
inline constexpr const char* kPrintPdfVariable = "TONOVERBENA_PRINT_PDF";

struct PrintDestination {
  enum class Kind { DefaultPrinter, NamedPrinter, PdfFile };
  Kind kind = Kind::DefaultPrinter;
  std::string target;  // the printer's name or the PDF file's path
};

// $TONOVERBENA_PRINT_PDF when set, else the "impresora" setting.
PrintDestination ChoosePrintDestination(const SettingsStore& settings);

// What one value of the "impresora" setting chooses.
PrintDestination ChoosePrintDestinationFrom(const std::string& choice);

}  // namespace tv
