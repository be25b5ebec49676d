#include "app/print_page.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/text_encoding.h"
#include "core/text_replace.h"

namespace tv {
namespace {

struct ModelName {
  std::string_view model;
  std::string_view text;
};

// Every model text of the phone table that the page names, with its name.
constexpr ModelName kModelNames[] = {
    {" RTTTL (cable)", "Nokia>RTTTL."},
    {" RTTTL (cable-Tempo125)", "Nokia>RTTTL, tempo 125."},
    {" Compositor", "Nokia>Compositor."},
    {"3210,3310,3330,3390,8250", "Nokia>Compositor."},
    {" Pulsaciones", "Nokia>Pulsaciones."},
    {" EMelody", "Emelody"},
    {"R520,R600", "Emelody"},
    {"T20e,T29,T39,T66,T68m", "Emelody"},
    {" IMelody", "Imelody."},
    {"T65,T68u,T68i,T300", "Imelody."},
    {"2119,2135,2255,2235,3035", "KWS."},
    {" KWS", "KWS."},
    {" OTT (Smart Messaging)", "Nokia>OTT (Smart Messaging)."},
    {" Pulsaciones tipo 1", "Samsung>Pulsaciones tipo 1."},
    {"R220,R225,N105,N400", "Samsung>Pulsaciones tipo 1."},
    {"A200,A288,Q300", "Samsung>Pulsaciones tipo 1."},
    {"S100,T100,V100", "Samsung>Pulsaciones tipo 1."},
    {" Pulsaciones tipo 2", "Samsung>Pulsaciones tipo 2."},
    {"A300,A308,A400,A408", "Samsung>Pulsaciones tipo 2."},
    {"Q100,Q105,Q200", "Samsung>Pulsaciones tipo 2."},
    {"MDY (cable)", "MItsubushi Trium>MDY."},
    {" Motorola por SMS", "Motorola>SMS"},
    {"v100,v50,T193,T191", "Motorola>SMS"},
    {" Motorola Pulsaciones Tipo 1", "Motorola>Pulsaciones Tipo 1"},
    {"p280,v60,v66,v120c", "Motorola>Pulsaciones Tipo 1"},
    {" Motorola iMelody", "Motorola>Imelody"},
    {"120e,120t,T720", "Motorola>Imelody"},
    {"C300,C331,C332,C333", "Motorola>Imelody"},
    {"v60i, v60t, v120t", "Motorola>Imelody"},
};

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

}  // namespace

std::string PrintModelText(const std::string& selectedModel) {
  for (const ModelName& name : kModelNames) {
    if (name.model == selectedModel) return std::string(name.text);
  }
  return {};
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
