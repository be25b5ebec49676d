#pragma once

#include <array>
#include <string>

#include "formats/format_registry.h"

namespace tv {

// What a printed melody page shows, taken from the repertoire view.
struct PrintValues {
  std::string title;          // the selected list entry
  std::string instructions;   // the instructions box
  std::string tempo;          // the tempo box
  std::string melody;         // the converted melody
  std::string selectedModel;  // the chosen phone; the page names it through PrintModelText
};

// The template's marker words, in the order they are replaced.
inline constexpr std::array<const char*, 5> kPrintMarkers = {
    "cambiatitulo", "cambiainstrucciones", "cambiatempo", "cambiamelodia", "cambiamodelo"};

// How the page names the chosen phone: its format row's printed name; empty
// for a model it has no name for.
std::string PrintModelText(const std::string& selectedModel,
                           const FormatRegistry& formats = ProgramFormats());

// Plain text as RTF shows it: "\", "{" and "}" escaped, each line break as
// \line, a tab as \tab, other control characters dropped, and every
// character outside ASCII as a Unicode escape (two for characters beyond
// 16 bits). Text that is not UTF-8 is read as Windows-1252.
std::string EscapeRtf(const std::string& text);

// The RTF template with each marker, in order, replaced everywhere by its
// escaped value. Each replacement runs over the whole text left by the one
// before, so a value that holds a later marker word has that word replaced
// too.
std::string FillPrintTemplate(std::string rtf, const PrintValues& values);

}  // namespace tv
