#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "core/number_text.h"

namespace tv {

// Parses the melody for a converter and reports a failed parse; false means
// the converter stops with an empty text.
bool ParsedForConversion(MelodyRecord& melody, Dialogs& dialogs);

extern const char* const kUnusableHeaderMessage;

// The box that says a header has a value that is not a usable number.
void ShowUnusableHeader(Dialogs& dialogs);

// Runs a converter's work on a parsed melody. A value that must be a usable
// number and is not (NotANumber, from a malformed header) ends the conversion
// with an empty text, messages as they were on entry, and a box saying why.
template <typename Work>
std::string ConvertUnlessNotANumber(std::string& messages, Dialogs& dialogs, Work&& work) {
  const std::string onEntry = messages;
  try {
    return work();
  } catch (const NotANumber&) {
    messages = onEntry;
    ShowUnusableHeader(dialogs);
    return "";
  }
}

// Where a duration stands among 1, 2, 4, 8, 16 and 32 (0 to 5); nothing for
// any other value, a text that is not a number included. Read from a table:
// every note asks.
inline std::optional<int> StandardDurationIndex(long duration) {
  static constexpr signed char kIndexes[33] = {-1, 0,  1,  -1, 2,  -1, -1, -1, 3,  -1, -1,
                                               -1, -1, -1, -1, -1, 4,  -1, -1, -1, -1, -1,
                                               -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 5};
  if (duration < 0 || duration > 32 || kIndexes[duration] < 0) return std::nullopt;
  return kIndexes[duration];
}

inline std::optional<int> StandardDurationIndex(const NoteValue& duration) {
  std::optional<long> number = duration.Number();
  return number ? StandardDurationIndex(*number) : std::nullopt;
}

// Appends the decimal digits of a number (std::to_string's text).
void AppendNumber(std::string& out, long number);

// A loop rather than find: the sets are a few letters.
inline bool IsOneOf(char c, std::string_view set) {
  for (char member : set) {
    if (member == c) return true;
  }
  return false;
}

// Numbers that every note of a melody could ask for again, worked out on
// first use for keys 0 to size - 1; a compute that throws stores nothing.
template <std::size_t size>
class ComputedOnce {
 public:
  template <typename Compute>
  long Get(std::size_t key, Compute compute) {
    std::optional<long>& value = values_[key];
    if (!value) value = compute();
    return *value;
  }

 private:
  std::array<std::optional<long>, size> values_{};
};

// The 1-based place of a melody octave in the window of span octaves that
// starts at baseOctave; octaves outside the window fold onto its nearest end.
int OctaveInWindow(long octave, int baseOctave, int span);

// The keypad digit of a note letter, c "1" to b "7"; nothing for any other.
std::optional<char> NoteKeyDigit(std::string_view note);

// Appends a key pressed the given number of times; nothing for 0 or fewer.
inline void AppendRepeatedKey(std::string& out, char key, long times) {
  if (times > 0) out.append(static_cast<std::size_t>(times), key);
}

inline bool IsPause(const NoteRecord& note) { return note.Note == "p"; }

inline bool IsSharp(const NoteRecord& note) { return IsOneOf('#', note.Note.Text()); }

}  // namespace tv
