#pragma once

#include <cstdio>
#include <string>

namespace tv::testing {

// Bytes written as hexadecimal pairs with blanks between them: "4D 54 68 64".
inline std::string Hex(const std::string& pairs) {
  std::string bytes;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i] == ' ') continue;
    bytes += static_cast<char>(std::stoi(pairs.substr(i, 2), nullptr, 16));
    ++i;
  }
  return bytes;
}

// The other way round, for readable failure messages.
inline std::string ToHex(const std::string& bytes) {
  std::string pairs;
  char pair[4];
  for (unsigned char byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02X ", byte);
    pairs += pair;
  }
  if (!pairs.empty()) pairs.pop_back();
  return pairs;
}

}  // namespace tv::testing
