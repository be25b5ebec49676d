/*
 * Checks a request's header lines against the limits and builds the refusals. RefuseHeaders weighs
 * the number and total size of the lines first, then goes through them for a declared body length
 * or a coding, and the first offence decides the reply. A declared length over the limit gets its
 * reply from BodyTooLarge.
 */
#include "request_limits.h"

#include <strings.h>

#include <charconv>

#include "core/text_trim.h"

namespace tv::server {
namespace {

constexpr std::string_view kHeaderBlanks = " \t";

bool IsHeader(const std::string& name, const char* wanted) { return strcasecmp(name.c_str(), wanted) == 0; }

bool DeclaresMoreThan(const std::string& content_length, std::size_t limit) {
  const std::string_view digits = TrimBlanks(content_length, kHeaderBlanks);
  std::size_t length = 0;
  // from_chars skips no leading blanks, hence the trim. With a limit of 8192, a length of 8192
  // passes and 8193 does not.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  // A length too long to read is over any limit; a malformed one the HTTP layer refuses itself.
  return error == std::errc::result_out_of_range || (error == std::errc() && length > limit);
}

}  // namespace

std::optional<HttpReply> RefuseHeaders(const HeaderLines& headers, const RequestLimits& limits) {
  std::size_t header_bytes = 0;
  for (const auto& [name, value] : headers) {
    // The line "Host: a" counts 4 + 1 + 4 = 9 bytes.
    header_bytes += name.size() + value.size() + 4;  // ": " and "\r\n"
  }
  if (headers.size() > limits.max_header_lines || header_bytes > limits.max_header_bytes) {
    return HttpReply{431, "Cabeceras demasiado grandes: el catálogo acepta hasta " +
                              std::to_string(limits.max_header_lines) + " líneas y " +
                              std::to_string(limits.max_header_bytes) + " bytes de cabecera."};
  }
  for (const auto& [name, value] : headers) {
    if (IsHeader(name, "Content-Length") && DeclaresMoreThan(value, limits.max_body_bytes)) {
      return BodyTooLarge(limits);
    }
    // A string of its own, as strcasecmp needs a terminating NUL, which a view does not promise.
    // Any coding but identity, in whatever letter case, is refused, an empty value too.
    const std::string coding(TrimBlanks(value, kHeaderBlanks));
    if (IsHeader(name, "Content-Encoding") && strcasecmp(coding.c_str(), "identity") != 0) {
      return HttpReply{415, "El catálogo no acepta peticiones con el cuerpo comprimido (Content-Encoding: " +
                                coding + ")."};
    }
  }
  return std::nullopt;
}

HttpReply BodyTooLarge(const RequestLimits& limits) {
  return {413, "Petición demasiado grande: el catálogo no acepta cuerpos de más de " +
                   std::to_string(limits.max_body_bytes) + " bytes."};
}

}  // namespace tv::server
