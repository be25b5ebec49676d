#pragma once

#include <string>

namespace tv {

// Upper and lower case of the ASCII letters; every other byte stays as it is.
// (Arithmetic rather than std::tolower: no locale can reach them, and a
// melody's text is lowered whole.)
constexpr char UpperLetter(char c) {
  return static_cast<char>(c - (static_cast<unsigned char>(c - 'a') < 26 ? 'a' - 'A' : 0));
}
constexpr char LowerLetter(char c) {
  return static_cast<char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 'a' - 'A' : 0));
}

inline std::string UpperLetters(std::string text) {
  for (char& c : text) c = UpperLetter(c);
  return text;
}
inline std::string LowerLetters(std::string text) {
  for (char& c : text) c = LowerLetter(c);
  return text;
}

}  // namespace tv
