#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace tv {

// Raised inside a routine when a value that must be a number is not; every
// module catches it at its own boundary and turns it into its failure result.
class NotANumber : public std::runtime_error {
 public:
  explicit NotANumber(const std::string& text);
};

// A header or note field: either a whole number (the initial values) or the
// characters as the melody wrote them ("04" stays "04" when printed).
class Value {
 public:
  Value() = default;
  Value(long number) : data_(number) {}  // NOLINT: numbers and texts mix freely
  Value(std::string text) : data_(std::move(text)) {}  // NOLINT
  Value(const char* text) : data_(std::string(text)) {}  // NOLINT

  // The field as it would be printed.
  std::string Text() const;
  // The decimal value, if the field holds one (blanks around it allowed).
  std::optional<long> Number() const;
  // The decimal value; throws NotANumber when there is none.
  long Int() const;

  bool IsEmpty() const;
  bool operator==(const Value& other) const = default;

 private:
  std::variant<std::string, long> data_;
};

// Reads a decimal whole number the way the program's texts hold them:
// optional blanks, an optional sign, digits, optional blanks.
std::optional<long> ParseWholeNumber(const std::string& text);

}  // namespace tv
