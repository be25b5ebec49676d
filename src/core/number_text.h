#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>


namespace tv {

// Raised inside a routine when a value that must be a number is not; every
// module catches it at its own boundary and turns it into its failure result.
class NotANumber : public std::runtime_error {
 public:
  explicit NotANumber(const std::string& text);
};

// A header or note field: the characters as the melody wrote them ("04"
// stays "04" when printed) and the whole number they read as, read once.
class NumberText {
 public:
  NumberText() = default;
  explicit NumberText(long number);
  explicit NumberText(std::string_view text) : text_(text) { SetNumber(ReadNumber(text)); }

  // Holds text in place of what it held, keeping the memory it had.
  void Assign(std::string_view text) {
    text_.assign(text);
    SetNumber(ReadNumber(text));
  }

  // The field as it would be printed.
  const std::string& Text() const { return text_; }
  // The decimal value, if the text holds one (blanks around it allowed).
  std::optional<long> Number() const {
    return hasNumber_ ? std::optional<long>(number_) : std::nullopt;
  }
  // The decimal value; throws NotANumber when there is none.
  long Int() const;

  bool IsEmpty() const { return text_.empty(); }

 private:
  // Most fields are a few digits: those are read here, in line.
  static std::optional<long> ReadNumber(std::string_view text);

  // The number and whether there is one, kept apart rather than as an
  // optional: the parser builds three of these per melody, and an optional
  // stored in two parts and then copied whole stalls the processor.
  void SetNumber(std::optional<long> number) {
    number_ = number.value_or(0);
    hasNumber_ = number.has_value();
  }

  std::string text_;
  long number_ = 0;
  bool hasNumber_ = false;
};

// Reads a decimal whole number the way the program's texts hold them:
// optional blanks, an optional sign, digits, optional blanks.
std::optional<long> ParseWholeNumber(std::string_view text);

inline std::optional<long> NumberText::ReadNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return ParseWholeNumber(text);
  long number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return ParseWholeNumber(text);
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace tv
