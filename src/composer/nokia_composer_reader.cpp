#include "composer/nokia_composer_reader.h"

#include <algorithm>
#include <limits>

#include "composer/composer_failure.h"
#include "composer/composer_text.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"

namespace tv {
namespace {

constexpr const char* kSource = "CNokia.Convert";
constexpr const char* kInvalidFormat = "Esta melodia no tiene un formato de compositor valido.";
constexpr const char* kDefaultFileName = "New Tone.txt";
constexpr std::string_view kTempoMark = "Tempo=";

bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

}  // namespace

void CNokia::Convert() {
  // Declared outside the try blocks because AddNotes works on views into this string.
  std::string notePart;
  try {
    notePart = ReadNameAndTempo();
  } catch (const std::exception&) {
    // Whatever failed in the front parts is logged as this one message, and no notes are added.
    module_.AddError(kSource, kInvalidFormat);
    return;
  }
  try {
    AddNotes(notePart);
  } catch (const std::exception& failure) {
    module_.AddError(kSource, "Conversion a pulasciones - " + DescribeFailure(failure));
  }
}

std::string CNokia::ReadNameAndTempo() {
  // The reset comes before any parsing, so the log covers this conversion only and the first
  // note's presses start from length 4 and octave 1.
  module_.NokErrors.clear();
  module_.NokCurrentDuration = "4";
  module_.NokCurrentOctave = "1";
  module_.NokDefaultDuration = "4";
  module_.NokDefaultOctave = "5";
  ringToneName_.clear();
  Tempo = 125;

  std::string text = modNOK::CleanComposerText(originalText_);
  // The text up to the first colon is the name. "Tono:Tempo=140:4c1, 8d1" leaves "Tempo=140:4c1,
  // 8d1", from which the tempo step below takes 140 and leaves "4c1, 8d1".
  if (std::size_t colon = text.find(':'); colon != std::string::npos) {
    ringToneName_ = text.substr(0, colon);
    text.erase(0, colon + 1);
  }
  if (IsBlank(fileName_)) fileName_ = kDefaultFileName;
  // Dropping four characters removes an extension such as ".txt", so the default file name gives
  // the name "New Tone".
  if (IsBlank(ringToneName_)) ringToneName_ = DropTrailingCharacters(fileName_, 4);

  if (std::size_t mark = text.find(kTempoMark); mark != std::string::npos) {
    std::size_t value = mark + kTempoMark.size();
    std::size_t colon = text.find(':');
    // The value must end at a colon after the mark. "Tempo=140" with no colon behind it throws,
    // and Convert logs it as an invalid format.
    if (colon == std::string::npos || colon < value) {
      throw ComposerFailure("Tempo= sin ':' detrás");
    }
    Tempo = ToInt16(std::string_view(text).substr(value, colon - value));
    text.erase(0, colon + 1);
  }
  return text;
}

// Split at commas when there is one, else at runs of spaces. A note text
// keeps the spaces before its separator; two separators in a row give an
// empty note text.
void CNokia::AddNotes(std::string_view notePart) {
  const char separator = notePart.find(',') != std::string_view::npos ? ',' : ' ';
  std::string_view rest = TrimBlanks(notePart);
  for (std::size_t at = rest.find(separator); at != std::string_view::npos;
       at = rest.find(separator)) {
    std::string_view noteText = rest.substr(0, at);
    rest = TrimBlanks(rest.substr(at + 1));
    Notes.Add(noteText, SourceType);
  }
  Notes.Add(TrimBlanks(rest), SourceType);
}

std::int16_t CNokia::NoteCount() const {
  // More notes than a 16-bit count holds still count as "more than 50".
  return static_cast<std::int16_t>(
      std::min<std::int32_t>(Notes.Count(), std::numeric_limits<std::int16_t>::max()));
}

void CNokia::Clear() {
  module_.NokDefaultDuration = "4";
  module_.NokDefaultOctave = "5";
  ringToneName_.clear();
  fileName_.clear();
  originalText_.clear();
  // Convert replaces this value with 125 before it looks for a tempo in the text.
  Tempo = 100;
  module_.NokErrors.clear();
  // The count is taken once, and position 1 is deleted each time because the remaining notes move
  // up.
  for (std::int32_t count = Notes.Count(); count > 0; --count) Notes.Delete(1);
}

}  // namespace tv
