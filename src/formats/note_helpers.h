#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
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

// The most characters a long's decimal text takes.
inline constexpr std::size_t kMostNumberDigits = 20;

// A set of bytes that every note asks about: one table lookup instead of a
// loop over the members.
class ByteSet {
 public:
  constexpr explicit ByteSet(std::string_view members) {
    for (char c : members) in_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool Contains(char c) const { return in_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> in_{};
};

// Values that every note of a melody could ask for again, worked out on
// first use for keys 0 to size - 1; a compute that throws stores nothing.
template <std::size_t size, typename Value = long>
class ComputedOnce {
 public:
  template <typename Compute>
  Value Get(std::size_t key, Compute compute) {
    std::optional<Value>& value = values_[key];
    if (!value) value = compute();
    return *value;
  }

 private:
  std::array<std::optional<Value>, size> values_{};
};

// The 1-based place of a melody octave in the window of span octaves that
// starts at baseOctave; octaves outside the window fold onto its nearest end.
// In line, as the next two: the keypress converters ask for every note.
inline int OctaveInWindow(long octave, int baseOctave, int span) {
  long place = octave - baseOctave + 1;
  return static_cast<int>(std::clamp<long>(place, 1, span));
}

// The keypad digits of the note letters, c "1" to b "7", by character: a
// table, as the letters of a melody are no pattern a switch's jump predicts.
inline constexpr std::array<char, 256> kNoteKeyDigits = [] {
  std::array<char, 256> digits{};
  digits['c'] = '1';
  digits['d'] = '2';
  digits['e'] = '3';
  digits['f'] = '4';
  digits['g'] = '5';
  digits['a'] = '6';
  digits['b'] = '7';
  return digits;
}();

// The keypad digit of a note letter, c "1" to b "7"; nothing for any other.
inline std::optional<char> NoteKeyDigit(std::string_view note) {
  const char digit = note.empty() ? '\0' : kNoteKeyDigits[static_cast<unsigned char>(note[0])];
  if (digit == '\0') return std::nullopt;
  return digit;
}

// Writes the decimal digits of a number (std::to_string's text) at `at`;
// returns the end of what it wrote. Room for 20 characters is enough.
inline char* WriteNumber(char* at, long number) {
  if (number >= 0 && number < 10) {
    *at++ = static_cast<char>('0' + number);
  } else if (number >= 10 && number < 100) {
    *at++ = static_cast<char>('0' + number / 10);
    *at++ = static_cast<char>('0' + number % 10);
  } else {
    at = std::to_chars(at, at + kMostNumberDigits, number).ptr;
  }
  return at;
}

// Appends the decimal digits of a number (std::to_string's text).
inline void AppendNumber(std::string& out, long number) {
  char digits[kMostNumberDigits];
  out.append(digits, WriteNumber(digits, number));
}

// Writes a text at `at`; returns the end of what it wrote. A note's texts are
// a byte or two, written here without a call to memcpy.
inline char* WriteText(char* at, std::string_view text) {
  if (text.size() > 2) return std::copy(text.begin(), text.end(), at);
  if (!text.empty()) at[0] = text[0];
  if (text.size() == 2) at[1] = text[1];
  return at + text.size();
}

// Appends what a converter writes note after note to a text through a plain
// pointer, which stays in a register: std::string's own appends check the
// room and store the size for every character, and a cursor kept in an
// object is read back after every character written. Each note asks for room
// for the most it can write, once:
//   char* at = out.Room(most); *at++ = ...; out.Wrote(at);
// While the appender lives the text holds spare room past what was written;
// it is cut to what was written when the appender goes.
class TextAppender {
 public:
  // Past the room asked for, where PutRepeated and PutIf may store
  // characters that the next ones overwrite.
  static constexpr std::size_t kSlack = 8;

  explicit TextAppender(std::string& text, std::size_t expected = 0)
      : text_(text), used_(text.size()) {
    Grow(expected + kSlack);
  }
  ~TextAppender() { text_.resize(used_); }
  TextAppender(const TextAppender&) = delete;
  TextAppender& operator=(const TextAppender&) = delete;

  // Where the next count characters go.
  char* Room(std::size_t count) {
    if (text_.size() - used_ < count + kSlack) Grow(count + kSlack);
    return text_.data() + used_;
  }
  // Takes the characters written from the last Room up to end.
  void Wrote(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

  TextAppender& operator+=(char c) {
    char* at = Room(1);
    *at++ = c;
    Wrote(at);
    return *this;
  }
  TextAppender& operator+=(std::string_view text) {
    Wrote(WriteText(Room(text.size()), text));
    return *this;
  }
  // The size of the text written so far, and that text.
  std::size_t size() const { return used_; }
  std::string_view Text() const { return {text_.data(), used_}; }

 private:
  void Grow(std::size_t count) { text_.resize(std::max(2 * text_.size(), used_ + count)); }

  std::string& text_;
  std::size_t used_;
};

// Writes a key pressed the given number of times (nothing for 0 or fewer)
// and gives where the next key goes. How many times follows the melody, which
// no branch predicts: up to kSlack presses are one store.
inline char* PutRepeated(char* out, char key, long times) {
  if (times > static_cast<long>(TextAppender::kSlack)) {
    for (long press = 0; press < times; ++press) *out++ = key;
    return out;
  }
  std::memset(out, key, TextAppender::kSlack);
  return out + std::max(times, 0L);
}

// Writes a key when pressed is true, without a branch.
inline char* PutIf(char* out, char key, bool pressed) {
  *out = key;
  return out + (pressed ? 1 : 0);
}

inline bool IsPause(const NoteRecord& note) { return note.Note == "p"; }

// A name holds "#" only last: after its character, or as that character.
inline bool IsSharp(const NoteRecord& note) {
  return !note.Note.empty() && note.Note.Text().back() == '#';
}

}  // namespace tv
