#pragma once

#include <string>

namespace tv {

// Upper and lower case of the ASCII letters; every other byte stays as it is
// whatever the locale, so no byte of a UTF-8 sequence is ever changed.
inline char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string UpperLetters(std::string text) {
  for (char& c : text) c = UpperLetter(c);
  return text;
}
inline std::string LowerLetters(std::string text) {
  for (char& c : text) c = LowerLetter(c);
  return text;
}

}  // namespace tv
