/*
 * Splits a request target at its first question mark and decodes the pieces. Splitting comes
 * before decoding, so an encoded %26 or %3D ends up inside a name or value instead of dividing it.
 */
#include "request_query.h"

namespace tv::server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

std::string PercentDecoded(std::string_view text, bool plus_is_blank) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie within the text, and the second is read only if the first is valid.
    // "%41" gives 4 * 16 + 1 = 65, "A"; in "%4G" the "%" is copied and reading goes on at "4".
    const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low >= 0) {
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += plus_is_blank && text[i] == '+' ? ' ' : text[i];
    }
  }
  return out;
}

std::string FormDecoded(std::string_view text) { return PercentDecoded(text, true); }

}  // namespace

std::string TargetPath(std::string_view target) { return PercentDecoded(target.substr(0, target.find('?')), false); }

std::vector<std::pair<std::string, std::string>> QueryParameters(std::string_view target) {
  std::vector<std::pair<std::string, std::string>> parameters;
  const std::size_t question = target.find('?');
  if (question == std::string_view::npos) {
    return parameters;
  }
  std::string_view query = target.substr(question + 1);
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const std::size_t equals = pair.find('=');
    if (!pair.empty()) {
      // Without an equals sign, substr takes the whole pair and the value is empty. Only the first
      // one divides: "a=b=c" gives "a" and "b=c".
      parameters.emplace_back(FormDecoded(pair.substr(0, equals)),
                              equals == std::string_view::npos ? std::string() : FormDecoded(pair.substr(equals + 1)));
    }
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
  }
  return parameters;
}

}  // namespace tv::server
