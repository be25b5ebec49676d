#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace tv {

// A note's duration or octave: the digits the note wrote (one or two, 1 to
// 8), or the header's default when it wrote none. Plain fields, so that a
// parse rewrites every note of a melody without allocating.
class NoteValue {
 public:
  // An unreadable note's value: empty, no number.
  constexpr NoteValue() = default;

  // The value of the one or two digits a note wrote (second is '\0' for one).
  static constexpr NoteValue Written(char first, char second) {
    NoteValue value;
    const bool two = second != '\0';
    value.number_ = two ? (first - '0') * 10 + (second - '0') : first - '0';
    value.hasNumber_ = true;
    value.empty_ = false;
    value.digitCount_ = two ? 2 : 1;
    value.digits_[0] = first;
    value.digits_[1] = second;
    return value;
  }

  // The header's default, for a note that wrote none.
  static NoteValue Default(const NumberText& headerValue) {
    NoteValue value;
    value.fromDefault_ = true;
    value.empty_ = headerValue.IsEmpty();
    std::optional<long> number = headerValue.Number();
    value.hasNumber_ = number.has_value();
    value.number_ = number.value_or(0);
    return value;
  }

  // The decimal value, if there is one.
  std::optional<long> Number() const {
    return hasNumber_ ? std::optional<long>(number_) : std::nullopt;
  }
  // The decimal value; throws NotANumber when there is none.
  long Int() const {
    if (!hasNumber_) throw NotANumber(std::string(Digits()));
    return number_;
  }
  bool IsEmpty() const { return empty_; }
  bool IsDefault() const { return fromDefault_; }

  // The value as the melody wrote it: the note's digits, or the header's
  // text for a value taken from it.
  std::string_view Text(const NumberText& headerValue) const {
    return fromDefault_ ? std::string_view(headerValue.Text()) : Digits();
  }
  // The note's own digits; empty for a value taken from the header.
  std::string_view Digits() const { return {digits_, digitCount_}; }

 private:
  long number_ = 0;
  bool hasNumber_ = false;
  bool empty_ = true;
  bool fromDefault_ = false;
  unsigned char digitCount_ = 0;
  char digits_[2] = {};
};

// A note's name: one character (a to g, "p" for a pause, or whatever else the
// melody wrote there) and "#" when the note has one; empty when unreadable.
class NoteName {
 public:
  static constexpr std::size_t kMostBytes = 5;  // a four-byte character and "#"

  NoteName() = default;

  // Holds one character (at most four bytes), then "#" when sharp.
  void Assign(std::string_view character, bool sharp) {
    std::size_t size = 0;
    for (char c : character) bytes_[size++] = c;
    bytes_[size] = '#';
    size_ = static_cast<unsigned char>(size + (sharp ? 1 : 0));
  }
  // The same for a one-byte character.
  void Assign(char letter, bool sharp) {
    bytes_[0] = letter;
    bytes_[1] = '#';
    size_ = static_cast<unsigned char>(sharp ? 2 : 1);
  }

  std::string_view Text() const { return {bytes_, size_}; }
  bool empty() const { return size_ == 0; }
  friend bool operator==(const NoteName& name, std::string_view text) { return name.Text() == text; }
  friend bool operator==(const NoteName& a, const NoteName& b) { return a.Text() == b.Text(); }

 private:
  char bytes_[kMostBytes] = {};
  unsigned char size_ = 0;
};

// One parsed note, its fields ordered to leave no padding between them.
struct NoteRecord {
  NoteValue Duration;
  NoteValue Octave;
  NoteName Note;  // empty when the note text was unreadable
  bool Dotted = false;
};

}  // namespace tv
