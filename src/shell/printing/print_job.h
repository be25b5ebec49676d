#pragma once

#include <string>

#include "app/print_page.h"
#include "core/dialogs.h"
#include "shell/printing/print_destination.h"

namespace tv {

// The template the page is made from, in the program folder.
inline constexpr const char* kPrintTemplate = "print.rtf";

enum class PrintStatus { Printed, NoTemplate, NotConverted, NoPrinter, NotPrinted };

// "Imprimir Melodía": the program folder's template with the values filled
// in, turned into HTML by unrtf and printed by QTextDocument on the
// destination. A failure is told to the user in a message box; the status
// says what happened. Needs a running QGuiApplication.
PrintStatus PrintMelodyPage(const std::string& programFolder, const PrintValues& values,
                            const PrintDestination& destination, Dialogs& dialogs);

}  // namespace tv
