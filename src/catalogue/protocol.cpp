/*
 * Holds the rules an upload must pass and the Spanish sentences that answer it. CheckUploadRules
 * runs the small checks above it in a fixed order and returns either the melody ready to store or
 * the first rule broken. UploadRefusalMessage turns that refusal into text, working out details
 * again from the same file name and contents. Melody text is brought to its escaped form before it
 * is measured and stored, and is unescaped for the parser and the title.
 */
#include "catalogue/protocol.h"

#include "core/melody_file.h"
#include "core/melody_record.h"
#include "core/rtttl_parser.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"

namespace tv {
namespace {

// Numbers go up to 99999. ExtensionDot relies on the same five digits when it looks for the dot
// among the last six characters.
constexpr std::size_t kMaxNumberDigits = 5;

bool IsNameChar(char32_t c) {
  const bool ascii_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // The range from U+00C0 to U+00FF holds the accented Latin-1 letters, and also the
  // multiplication (U+00D7) and division (U+00F7) signs, which are left out.
  const bool latin1_letter = c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
  const bool digit = c >= '0' && c <= '9';
  return ascii_letter || latin1_letter || digit || c == '-' || c == '_' || c == ' ';
}

// Walks the name by UTF-8 characters, not bytes, so that "ñ" is tested as one letter. Malformed
// UTF-8 makes the name invalid, and so does a leading "-".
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

// Written as the program writes a number: digits, no sign, no padding.
bool IsMelodyNumber(std::string_view digits) {
  // "0" and "12" pass; "07", "123456" and an empty text do not. Each number thus has a single
  // spelling, and one melody cannot appear under both "7" and "07".
  if (digits.empty() || digits.size() > kMaxNumberDigits || (digits.size() > 1 && digits.front() == '0')) {
    return false;
  }
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

bool HasControlChar(std::string_view text) {
  for (const char c : text) {
    // Where char is signed, the bytes of accented letters are negative and would pass for control
    // characters without this cast.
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

// The program's own check of a melody before it is sent.
bool LooksLikeRtttl(std::string_view text, std::string_view file_name) {
  // The header must carry d, o and b with exactly these separators: "luna:d=4,o=5,b=63:c" passes,
  // while "luna: d=4,o=5,b=63:c" fails for its space.
  const bool has_parts = Contains(text, ":d=") && Contains(text, ",o=") && Contains(text, ",b=") && Contains(text, ",");
  return has_parts && !ContainsAnyOf(text, "/\\?'&") && !ContainsAnyOf(file_name, "/'\\&?");
}

// The melody's own name: the text before its first ":".
std::string_view MelodyNameOf(std::string_view text) { return text.substr(0, text.find(':')); }

// The program refuses a dot before the first "="; a dot anywhere in the name
// would end a list record's title early too.
bool DotInName(std::string_view text) {
  const std::size_t dot = text.find('.');
  // Dots in the notes are allowed, as they come after the first "=". Without any "=", find gives
  // npos and every dot is refused.
  return (dot != std::string_view::npos && dot < text.find('=')) || Contains(MelodyNameOf(text), ".");
}

bool IsValidFileName(std::string_view file_name) {
  // Splitting at the first dot allows only one: "luna.12" gives "luna" and "12", while "a.b.12"
  // leaves "b.12", which is no number.
  const std::size_t dot = file_name.find('.');
  return dot != std::string_view::npos && IsPlainName(file_name.substr(0, dot)) &&
         IsMelodyNumber(file_name.substr(dot + 1));
}

// The parser reads the melody as the program reads it back, sharps as "#",
// whether it came with its sharps escaped or not.
ParseCode ParseResult(const std::string& text) {
  MelodyRecord record;
  record.Rtttl = UnescapeSharps(EscapeSharps(text));
  return ParseRtttl(record);
}

// The melody's name as lists and pages show it, blanks around it dropped.
std::string TitleOf(const std::string& stored_text) {
  return std::string(TrimBlanks(UnescapeSharps(std::string(MelodyNameOf(stored_text)))));
}

// The name the program sent: the file name without its number.
std::string NameOfFile(std::string_view file_name) {
  return std::string(file_name.substr(0, file_name.rfind('.')));
}

// Expects the code of a parse that failed. Codes other than the two named ones are told as the
// number of the note that could not be read.
std::string UnreadableReason(ParseCode code) {
  if (code == kCodeEmptyName) {
    return "no tiene nombre antes de los dos puntos.";
  }
  if (code == kCodeFailure) {
    return "le faltan los dos puntos que separan su nombre, su cabecera y sus notas.";
  }
  return "no se puede leer su nota número " + std::to_string(code) + ".";
}

}  // namespace

// Title "Luna" and file name "luna.12" append "Luna (luna.12)498". The title is written as given,
// so it must not hold a dot or bracket that would mislead the list's reader.
void AppendListRecord(std::string& reply, std::string_view title, std::string_view file_name) {
  reply.append(title).append(" (").append(file_name).append(kRecordEnd);
}

// The order decides which reason the user gets when several rules are broken. Later steps also
// lean on earlier ones: the title and name are taken only from a text and a file name that have
// passed. Duplicates are not looked for here.
UploadCheck CheckUploadRules(std::string_view file_name, std::string_view contents) {
  if (!LooksLikeRtttl(contents, file_name)) {
    return UploadRefusal::kNotRtttl;
  }
  // From here on the escaped text is used, so the length limit applies to what is stored, with
  // each "#" counted at the length of its escape.
  const std::string text = EscapeSharps(std::string(contents));
  if (DotInName(text)) {
    return UploadRefusal::kDotInName;
  }
  const std::optional<std::size_t> length = CountUtf8Chars(text);
  // The length is empty when the text is not valid UTF-8, so this test must come before the length
  // is read below.
  if (!length || HasControlChar(text)) {
    return UploadRefusal::kNotOneLine;
  }
  if (*length > kMaxMelodyChars) {
    return UploadRefusal::kTooLong;
  }
  if (!IsValidFileName(file_name)) {
    return UploadRefusal::kBadFileName;
  }
  if (ContainsAnyOf(MelodyNameOf(text), "()")) {
    return UploadRefusal::kBracketInName;
  }
  // Zero means that the parser read the whole melody. It runs last, on text already limited in
  // length and free of control characters.
  if (ParseResult(text) != 0) {
    return UploadRefusal::kUnreadable;
  }
  StoredMelody melody;
  melody.file_name = std::string(file_name);
  // IsValidFileName has made sure that there is exactly one dot, so this is the name without its
  // number.
  melody.name = std::string(file_name.substr(0, file_name.find('.')));
  melody.title = TitleOf(text);
  melody.text = text;
  return melody;
}

std::string NotRtttlMessage(const std::string& name) {
  return "La melodia " + name + " NO es una melodia RTTTL valida.";
}

std::string UploadRefusalMessage(UploadRefusal refusal, std::string_view file_name, std::string_view contents) {
  const std::string refused = "La melodia NO se ha subido, pues ";
  switch (refusal) {
    case UploadRefusal::kNotRtttl:
      // Cuts at the last dot. This rule is checked before the file name is, so the name may hold
      // several dots or none; with none it is shown whole.
      return NotRtttlMessage(NameOfFile(file_name));
    case UploadRefusal::kDotInName:
      return kDottedNameMessage;
    case UploadRefusal::kNotOneLine:
      return refused + "debe ser una sola línea de texto, sin saltos de línea ni caracteres de control.";
    case UploadRefusal::kTooLong:
      return refused + "tiene más de " + std::to_string(kMaxMelodyChars) + " caracteres.";
    case UploadRefusal::kBadFileName:
      return refused + "el nombre de fichero «" + std::string(file_name) +
             "» no es válido: su nombre solo puede llevar letras, cifras, espacios, «-» y «_» (sin empezar por «-»), "
             "y su número, hasta cinco cifras.";
    case UploadRefusal::kBracketInName:
      return refused + "no puede contener paréntesis en su nombre.";
    case UploadRefusal::kUnreadable:
      // The refusal does not carry the parser's code, so the contents are parsed again to find it.
      // They must be the same contents that were refused.
      return refused + UnreadableReason(ParseResult(std::string(contents)));
    case UploadRefusal::kDuplicate:
      return kAlreadyThereMessage;
  }
  // Each listed refusal returns above; this serves only a value outside the enumeration.
  return {};
}

std::string StoredMessage(std::string_view file_name) {
  return "Melodía guardada en el catálogo como «" + std::string(file_name) + "». ¡Gracias!";
}

}  // namespace tv
