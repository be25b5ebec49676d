/*
 * Encodes byte by byte, so a character of several UTF-8 bytes becomes several escapes: "ñ" gives
 * %C3%B1.
 */
#include "catalogue/percent_encoding.h"

namespace tv {
namespace {

bool IsUnreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string PercentEncode(const std::string& value) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (char ch : value) {
    // Where char is signed, a byte above 0x7F would otherwise be negative and index outside the
    // digit table.
    auto byte = static_cast<unsigned char>(ch);
    if (IsUnreserved(byte)) {
      encoded += ch;
    } else {
      encoded += '%';
      encoded += kHexDigits[byte >> 4];
      encoded += kHexDigits[byte & 0x0F];
    }
  }
  return encoded;
}

}  // namespace tv
