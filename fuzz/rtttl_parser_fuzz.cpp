// The RTTTL parser on any text: it never throws, its code names a note of
// the melody or one of the two failures, and each note of a melody reads as
// its text does alone (the melody's notes are read from words of its text,
// a note alone the general way).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rtttl_parser.h"
#include "fuzz_input.h"

namespace {

bool SameValue(const tv::NoteValue& a, const tv::NoteValue& b) {
  return a.Number() == b.Number() && a.IsEmpty() == b.IsEmpty() && a.IsDefault() == b.IsDefault() &&
         a.Digits() == b.Digits();
}

// The notes text after the second ":", when it splits plainly: no empty
// piece and few enough pieces that each lands in its own slot.
bool PlainNotes(const std::string& rtttl, std::string_view& notes) {
  const std::size_t first = rtttl.find(':');
  const std::size_t second = first == std::string::npos ? first : rtttl.find(':', first + 1);
  if (second == std::string::npos) return false;
  notes = std::string_view(rtttl).substr(second + 1);
  return notes.find(':') == notes.npos && !notes.empty() && notes.front() != ',' &&
         notes.back() != ',' && notes.find(",,") == notes.npos && notes.size() < 30000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  record.Rtttl.assign(reinterpret_cast<const char*>(data), size);
  const tv::ParseCode code = tv::ParseRtttl(record);
  const bool named_note = code >= 0 && static_cast<std::size_t>(code) <= record.Notes.size();
  if (!named_note && code != tv::kCodeEmptyName && code != tv::kCodeFailure) {
    tv::fuzz::Fail("the parse code names a note or a failure", std::to_string(code));
  }
  std::string_view notes;
  if (code == tv::kCodeFailure || code == tv::kCodeEmptyName || !PlainNotes(record.Rtttl, notes)) {
    return 0;
  }
  std::size_t slot = 0;
  for (std::size_t start = 0; start <= notes.size() && slot < record.Notes.size(); ++slot) {
    const std::size_t comma = std::min(notes.find(',', start), notes.size());
    const std::string_view piece = notes.substr(start, comma - start);
    const tv::NoteRecord alone = tv::ParseNote(record, piece);
    const tv::NoteRecord& read = record.Notes[slot];
    if (read.Note.Text() != alone.Note.Text() || read.Dotted != alone.Dotted ||
        !SameValue(read.Duration, alone.Duration) || !SameValue(read.Octave, alone.Octave)) {
      tv::fuzz::Fail("a melody's note reads as its text does alone", std::string(piece));
    }
    start = comma + 1;
  }
  return 0;
}
