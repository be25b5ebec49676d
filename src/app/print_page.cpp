#include "app/print_page.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/text_encoding.h"

namespace tv {
namespace {

// Decodes one character of valid UTF-8 at i and moves i past it.
char32_t NextCodePoint(const std::string& utf8, std::size_t& i) {
  auto lead = static_cast<unsigned char>(utf8[i++]);
  std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? lead : (lead & (0x3F >> extra));
  for (; extra > 0 && i < utf8.size(); --extra) {
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
  }
  return cp;
}

// One 16-bit unit as RTF writes it: a signed decimal with "?" for readers
// without Unicode. The group keeps readers that take the letters after the
// "?" as part of the control word from swallowing the next text.
void AppendUnicodeUnit(std::string& out, std::uint16_t unit) {
  out += "{\\u";
  out += std::to_string(static_cast<std::int16_t>(unit));
  out += "?}";
}

void AppendCodePoint(std::string& out, char32_t cp) {
  if (cp < 0x10000) {
    AppendUnicodeUnit(out, static_cast<std::uint16_t>(cp));
    return;
  }
  char32_t offset = cp - 0x10000;
  AppendUnicodeUnit(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
  AppendUnicodeUnit(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
}

// Every occurrence, resuming after the inserted text so a value that holds
// its own marker is not replaced again. (The parser's ReplaceAll counts in
// 16-bit positions, too few for a whole page.)
void ReplaceEvery(std::string& text, std::string_view marker, const std::string& value) {
  for (std::size_t pos = text.find(marker); pos != std::string::npos;
       pos = text.find(marker, pos + value.size())) {
    text.replace(pos, marker.size(), value);
  }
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
    char32_t cp = NextCodePoint(utf8, i);
    if (cp == '\r' && i < utf8.size() && utf8[i] == '\n') ++i;
    if (cp == '\r' || cp == '\n') {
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
    ReplaceEvery(rtf, marker, EscapeRtf(value));
  }
  return rtf;
}

}  // namespace tv
