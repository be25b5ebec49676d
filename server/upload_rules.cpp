#include "upload_rules.h"

#include "core/text_encoding.h"

namespace tv::server {
namespace {

constexpr std::string_view kSharpEscape = "nez6vrn";
constexpr std::size_t kMaxNumberDigits = 5;

bool IsNameChar(char32_t c) {
  const bool ascii_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // Within this range U+00D7 and U+00F7 are the multiplication and division signs, not letters.
  const bool latin1_letter = c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
  const bool digit = c >= '0' && c <= '9';
  return ascii_letter || latin1_letter || digit || c == '-' || c == '_' || c == ' ';
}

// Fails on the first invalid UTF-8 sequence as well as on a character outside the set. A hyphen is
// allowed anywhere but in front.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.front() == '-') {
    return false;
  }
  while (!name.empty()) {
    const Utf8Char c = DecodeUtf8Char(name);
    if (!c.valid || !IsNameChar(c.code)) {
      return false;
    }
    name.remove_prefix(c.length);
  }
  return true;
}

// Written as the client writes a number: a leading zero would name a melody
// that no list entry can ask for again (the entry keeps the number, not its digits).
bool IsNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxNumberDigits || (digits.size() > 1 && digits.front() == '0')) {
    return false;
  }
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

bool HasControlChar(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      return true;
    }
  }
  return false;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool ContainsAnyOf(std::string_view text, std::string_view chars) {
  return text.find_first_of(chars) != std::string_view::npos;
}

// The client's own check of a melody before it is sent.
bool LooksLikeRtttl(std::string_view text, std::string_view file_name) {
  const bool has_parts = Contains(text, ":d=") && Contains(text, ",o=") && Contains(text, ",b=") && Contains(text, ",");
  return has_parts && !ContainsAnyOf(text, "/\\?'&") && !ContainsAnyOf(file_name, "/'\\&?");
}

// A dot before the first "=" (the client's own check) or anywhere in the
// title before the first ":": the list reply reads a melody's number after
// the first dot of its record, so a title with one could not be listed.
bool DotInName(std::string_view text) {
  const std::size_t dot = text.find('.');
  return dot != std::string_view::npos && (dot < text.find('=') || dot < text.find(':'));
}

// The from text must not be empty, or the search would never move on. Replaced text is not
// searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, pos)) {
    out.append(text.substr(pos, hit - pos)).append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// The melody's own name from the text, without brackets: a " (" or ")498"
// in a title would break the records of a list reply.
std::string TitleOf(std::string_view stored_text, std::string_view name) {
  std::string title;
  // The title is what stands before the first colon, with the sharp escape turned back into "#"
  // for display. " (Paso) nez6vrn1 " ends up as "Paso #1" once brackets and outer spaces are gone.
  for (const char c : ReplaceAll(stored_text.substr(0, stored_text.find(':')), kSharpEscape, "#")) {
    if (c != '(' && c != ')') {
      title += c;
    }
  }
  const std::size_t first = title.find_first_not_of(' ');
  // A title made up only of brackets and spaces falls back to the name from the file name.
  if (first == std::string::npos) {
    return std::string(name);
  }
  return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

}  // namespace

UploadCheck CheckUpload(std::string_view file_name, std::string_view contents) {
  if (file_name.empty() || contents.empty()) {
    return UploadRefusal::kMissingField;
  }
  // Counts characters rather than bytes, so accented letters don't use up the limit faster. It
  // measures the text as received; each "#" later grows to seven characters.
  const std::optional<std::size_t> length = CountUtf8Chars(contents);
  if (!length || HasControlChar(contents)) {
    return UploadRefusal::kNotOneLine;
  }
  if (*length > kMaxMelodyChars) {
    return UploadRefusal::kTooLong;
  }
  const std::size_t dot = file_name.find('.');
  const std::string_view name = file_name.substr(0, dot);
  // The split is at the first dot: "paso.12" gives "paso" and "12", while "a.b.1" fails because
  // "b.1" is no number. The npos test must come first, since the number part means nothing without
  // a dot.
  if (dot == std::string_view::npos || !IsPlainName(name) || !IsNumber(file_name.substr(dot + 1))) {
    return UploadRefusal::kBadFileName;
  }
  if (!LooksLikeRtttl(contents, file_name)) {
    return UploadRefusal::kNotRtttl;
  }
  // The RTTTL check above has made sure there is an "=", which DotInName uses as its boundary.
  if (DotInName(contents)) {
    return UploadRefusal::kDotInName;
  }
  StoredMelody melody;
  melody.file_name = std::string(file_name);
  melody.name = std::string(name);
  // Text that already carries the escape has no "#" left and passes unchanged.
  melody.text = ReplaceAll(contents, "#", kSharpEscape);
  melody.title = TitleOf(melody.text, name);
  return melody;
}

std::string RefusalMessage(UploadRefusal refusal, std::string_view file_name) {
  const std::string quoted = "«" + std::string(file_name) + "»";
  switch (refusal) {
    case UploadRefusal::kMissingField:
      return "No se ha guardado nada: faltan el nombre del fichero o el texto de la melodía.";
    case UploadRefusal::kNotOneLine:
      return "No se ha guardado la melodía: debe ser una sola línea de texto, sin saltos de línea.";
    case UploadRefusal::kTooLong:
      // The limit is written out here, so it must change along with kMaxMelodyChars.
      return "No se ha guardado la melodía: tiene más de 4000 caracteres.";
    case UploadRefusal::kBadFileName:
      return "No se ha guardado la melodía: el nombre de fichero " + quoted +
             " no es válido. Usa letras, cifras, guiones y espacios, un punto y un número.";
    case UploadRefusal::kNotRtttl:
      return "No se ha guardado la melodía: no es una melodía RTTTL válida.";
    case UploadRefusal::kDotInName:
      return "No se ha guardado la melodía: su nombre no puede contener puntos.";
    case UploadRefusal::kDuplicate:
      return "No se ha guardado la melodía: ya existe " + quoted + " en el catálogo.";
  }
  // Each enumerator returns above; this covers only a value outside the enum.
  return {};
}

std::string StoredMessage(std::string_view file_name) {
  return "Melodía guardada en el catálogo como «" + std::string(file_name) + "». ¡Gracias!";
}

}  // namespace tv::server
