#include "formats/note_helpers.h"

#include <algorithm>
#include <array>

#include "core/parse_check.h"
#include "core/rtttl_parser.h"

namespace tv {

const char* const kUnusableHeaderMessage =
    "Esta melodía no se puede convertir: su cabecera tiene un valor que no es válido "
    "(d=, o= o b=).\r\nComprueba que el RTTTL sea correcto";

bool ParsedForConversion(MelodyRecord& melody, Dialogs& dialogs) {
  ParseCode code = ParseRtttl(melody);
  CheckParseResult(code, dialogs);
  return code <= 0;
}

std::string ConvertUnlessNotANumber(std::string& messages, Dialogs& dialogs,
                                    const std::function<std::string()>& work) {
  const std::string onEntry = messages;
  try {
    return work();
  } catch (const NotANumber&) {
    messages = onEntry;
    dialogs.Show(kUnusableHeaderMessage, kProgramTitle, DialogIcon::Exclamation);
    return "";
  }
}

std::optional<int> StandardDurationIndex(const NumberText& duration) {
  static constexpr std::array<long, 6> kDurations = {1, 2, 4, 8, 16, 32};
  std::optional<long> number = duration.Number();
  if (!number) return std::nullopt;
  const auto* found = std::find(kDurations.begin(), kDurations.end(), *number);
  if (found == kDurations.end()) return std::nullopt;
  return static_cast<int>(found - kDurations.begin());
}

int OctaveInWindow(long octave, int baseOctave, int span) {
  long place = octave - baseOctave + 1;
  return static_cast<int>(std::clamp<long>(place, 1, span));
}

std::optional<char> NoteKeyDigit(const std::string& note) {
  static constexpr std::string_view kLetters = "cdefgab";
  if (note.empty()) return std::nullopt;
  std::size_t place = kLetters.find(note[0]);
  if (place == std::string_view::npos) return std::nullopt;
  return static_cast<char>('1' + place);
}

std::string RepeatedKey(char key, long times) {
  return times > 0 ? std::string(static_cast<std::size_t>(times), key) : std::string();
}

bool IsPause(const NoteRecord& note) { return note.Note == "p"; }

bool IsSharp(const NoteRecord& note) { return note.Note.find('#') != std::string::npos; }

}  // namespace tv
