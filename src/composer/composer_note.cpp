#include "composer/composer_note.h"

#include "composer/composer_failure.h"
#include "composer/composer_text.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"

namespace tv {
namespace {

constexpr const char* kSource = "CNote.NoteBatch";
constexpr std::string_view kRest = "-";

}  // namespace

void cNote::SetNoteBatch(std::string_view noteBatch, modNOK& module) {
  try {
    noteBatch_ = noteBatch;
    if (SourceType == kNokiaComposerSource) {
      ParseComposerNote(module);
    } else {
      module.AddError(kSource, "Tipo de nota no admitido: " + std::to_string(SourceType));
    }
  } catch (const std::exception& failure) {
    module.AddError(kSource, DescribeFailure(failure));
  }
}

// [length][.][#]letter[octave]; a length is one digit, or two when the second
// is a digit too (so 8.#a1 keeps the length 8).
void cNote::ParseComposerNote(modNOK& module) {
  std::string_view rest = noteBatch_;
  const std::string_view first = LeadingCharacters(rest, 1);
  const std::string_view firstTwo = LeadingCharacters(rest, 2);
  std::string_view typedLength;
  // The second character is tested alone because spaces are allowed around numbers: "8 " would
  // otherwise pass as a two-digit length. Testing both together rules out a text such as "c1".
  if (IsNumericText(firstTwo.substr(first.size())) && IsNumericText(firstTwo)) {
    typedLength = firstTwo;
  } else if (IsNumericText(first)) {
    typedLength = first;
  }
  rest.remove_prefix(typedLength.size());
  Duration_Part = typedLength.empty() ? module.NokDefaultDuration : std::string(typedLength);
  // RTTTL leaves out a length equal to the default, so with default 4 the note "4c1" starts with
  // its letter.
  RDuration_Part = SameNumber(Duration_Part, module.NokDefaultDuration) ? "" : Duration_Part;

  if (rest.starts_with('.')) {
    Dotted_Part = RDotted_Part = ".";
    rest.remove_prefix(1);
  }
  if (rest.starts_with('#')) {
    Sharp_Part = RSharp_Part = "#";
    rest.remove_prefix(1);
  }
  Note_Part = LeadingCharacters(rest, 1);
  rest.remove_prefix(Note_Part.size());
  RNote_Part = Note_Part == kRest ? "p" : Note_Part;

  const bool hasOctave = IsNumericText(rest);
  Octave_Part = hasOctave ? std::string(rest) : module.NokDefaultOctave;
  if (hasOctave) {
    // Composer octave 1 becomes RTTTL octave 5, which is the default and so is dropped; octave 2
    // becomes 6 and is kept.
    ROctave_Part = module.GetOctave(rest);
    if (SameNumber(ROctave_Part, module.NokDefaultOctave)) ROctave_Part.clear();
  }

  // The presses must be built before the position moves, since they are the difference between the
  // previous note and this one.
  Keypresses = BuildKeypresses(module);
  // A rest leaves the position alone. One typed without an octave carries the default 5, which is
  // outside the keypad's 1 to 3, and storing that would leave the next note without octave
  // presses.
  if (Note_Part != kRest) {
    module.NokCurrentDuration = Duration_Part;
    module.NokCurrentOctave = Octave_Part;
  }
}

std::string cNote::BuildKeypresses(const modNOK& module) const {
  const bool dotted = Dotted_Part == ".";
  std::string keys = dotted ? "(hold " : "";
  keys += modNOK::GetNoteKey(Note_Part);
  if (dotted) keys += ")";
  if (module.NokCurrentDuration != Duration_Part) {
    keys += module.GetDurationKeys(ToInt16(Duration_Part));
  }
  if (module.NokCurrentOctave != Octave_Part) {
    keys += module.GetOctaveKeys(ToInt16(Octave_Part));
  }
  keys += Sharp_Part;
  return std::string(TrimBlanks(keys));
}

std::string cNote::Full_ComposerNote() const {
  if (Note_Part == kRest) return Duration_Part + Note_Part;
  return Duration_Part + Dotted_Part + Sharp_Part + Note_Part + Octave_Part;
}

std::string cNote::Full_RTTTLNote() const {
  // RTTTL puts the sharp and the dot after the letter, so "16.#a2" becomes "16a#.6".
  return RDuration_Part + RNote_Part + RSharp_Part + RDotted_Part + ROctave_Part;
}

}  // namespace tv
