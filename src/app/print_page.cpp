/*
 * Fills an RTF template with a melody's values. Each value is turned into UTF-8, escaped to
 * ASCII-only RTF and put in place of its marker word; the chosen model is first exchanged for its
 * printed name.
 */
#include "app/print_page.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/text_encoding.h"
#include "core/text_replace.h"

namespace tv {
namespace {

// One 16-bit unit as RTF writes it: a signed decimal with "?" for readers
// without Unicode. The group keeps readers that take the letters after the
// "?" as part of the control word from swallowing the next text.
void AppendUnicodeUnit(std::string& out, std::uint16_t unit) {
  out += "{\\u";
  // The cast makes units from 0x8000 up negative: 0xD83C, 55356, is written as -10180.
  out += std::to_string(static_cast<std::int16_t>(unit));
  out += "?}";
}

void AppendCodePoint(std::string& out, char32_t cp) {
  if (cp < 0x10000) {
    AppendUnicodeUnit(out, static_cast<std::uint16_t>(cp));
    return;
  }
  // Splits the code point into a surrogate pair. U+1F3B5 leaves the offset 0xF3B5, whose upper
  // bits 0x3C give 0xD83C and whose lower ten bits 0x3B5 give 0xDFB5.
  char32_t offset = cp - 0x10000;
  AppendUnicodeUnit(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
  AppendUnicodeUnit(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

std::string PrintModelText(const std::string& selectedModel, const FormatRegistry& formats) {
  const FormatRow* row = formats.RowOfModel(selectedModel);
  return row != nullptr ? row->printedName : "";
}

std::string EscapeRtf(const std::string& text) {
  const std::string utf8 = ToUtf8(text);
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 4);
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Utf8Char c = DecodeUtf8Char(std::string_view(utf8).substr(i));
    i += c.length;
    const char32_t cp = c.code;
    // Takes the line feed of a CR LF pair along with its carriage return, which would otherwise
    // print as two line breaks.
    if (cp == '\r' && i < utf8.size() && utf8[i] == '\n') ++i;
    if (cp == '\r' || cp == '\n') {
      // The space ends the control word and is not shown; without it, letters that follow would be
      // read as part of the word.
      out += "\\line ";
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp >= 0x80) {
      AppendCodePoint(out, cp);
    } else if (cp >= 0x20 && cp != 0x7F) {
      out += static_cast<char>(cp);
    }
  }
  return out;
}

std::string FillPrintTemplate(std::string rtf, const PrintValues& values) {
  const std::pair<const char*, std::string> replacements[] = {
      {kPrintMarkers[0], values.title},
      {kPrintMarkers[1], values.instructions},
      {kPrintMarkers[2], values.tempo},
      {kPrintMarkers[3], values.melody},
      {kPrintMarkers[4], PrintModelText(values.selectedModel)},
  };
  for (const auto& [marker, value] : replacements) {
    // Escaping comes before the insertion, so a brace or backslash in a value cannot upset the
    // template's own groups, which stay unescaped.
    ReplaceEvery(rtf, marker, EscapeRtf(value));
  }
  return rtf;
}

}  // namespace tv
