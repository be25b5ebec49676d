/*
 * Reads melodies kept as plain text, in RTTTL or in Nokia composer notation. The bytes become
 * UTF-8 first, then the header of the first line decides: RTTTL passes through with only its name
 * cleaned, while anything else goes whole to the composer conversion. Lines after the first
 * therefore matter only to composer text.
 */
#include <algorithm>
#include <string_view>

#include "composer/composer_entry.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"
#include "importers/imported_melody.h"
#include "importers/importer.h"

namespace tv {
namespace {

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// "Name:d=4,o=5,b=125:notes": between two colons, settings of one letter
// each (composer notation has "Tempo=" there instead).
bool LooksLikeRtttl(const std::string& line) {
  std::size_t first = line.find(':');
  if (first == std::string::npos) return false;
  std::size_t second = line.find(':', first + 1);
  if (second == std::string::npos) return false;
  std::string_view header = std::string_view(line).substr(first + 1, second - first - 1);
  std::size_t start = 0;
  // The bound is inclusive so that an empty header, or an empty setting after a last comma, is
  // still looked at and rejected. "d=4,o=5,b=125" passes on all three settings; "Tempo=140" fails
  // because its second character is "e", not "=".
  while (start <= header.size()) {
    std::size_t comma = std::min(header.find(',', start), header.size());
    std::string_view setting = TrimBlanks(header.substr(start, comma - start));
    if (setting.size() < 2 || setting[1] != '=' ||
        std::string_view("dobslDOBSL").find(setting[0]) == std::string_view::npos) {
      return false;
    }
    start = comma + 1;
  }
  return true;
}

// Trims before replacing, so line breaks at the ends vanish and only inner ones become spaces,
// keeping the refusal on one line.
std::string OneLine(std::string_view log) {
  std::string line;
  for (char c : TrimBlanks(log)) line += (c == '\r' || c == '\n') ? ' ' : c;
  return line;
}

ImportReading ReadComposerText(const std::string& text, const std::string& fileStem) {
  CNokia nokia;
  nokia.Clear();
  nokia.SetFileName(fileStem + ".txt");
  nokia.SetOriginalText(text);
  // The file name and text must be set before this call, which leaves the name, tempo and errors
  // in the same object for the lines below.
  ComposerConversion conversion = ComposerToRtttl(nokia);
  const std::string& errors = nokia.Module().GetErrors();
  if (!TrimBlanks(errors).empty()) {
    return ImportReading::Refused("no se entiende como melodía del compositor Nokia: " +
                                  OneLine(errors));
  }
  std::string name = CleanMelodyName(nokia.RingToneName(), fileStem);
  return {ComposerRtttl(name, std::to_string(nokia.Tempo), nokia.Module(), conversion.RtfText),
          {},
          ""};
}

}  // namespace

// A text file holds either an RTTTL melody on its first line or a melody in
// Nokia composer notation ("Name:Tempo=140:4c1, 8d1"), as people kept them.
ImportReading ReadMelodyTextFile(const std::string& bytes, const std::string& fileStem,
                                 const ImportOptions&) {
  std::string text = ToUtf8(bytes);
  std::string line = FirstLine(text);
  if (!LooksLikeRtttl(line)) return ReadComposerText(text, fileStem);
  std::size_t colon = line.find(':');
  // The tail starts at the colon itself, so the separator survives when the name is replaced.
  return {CleanMelodyName(line.substr(0, colon), fileStem) + line.substr(colon), {}, ""};
}

}  // namespace tv
