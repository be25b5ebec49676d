#pragma once

#include <cctype>
#include <string>

namespace tv {

// Upper and lower case of the ASCII letters; every other byte stays as it is.
inline char UpperLetter(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
inline char LowerLetter(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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
