/*
 * Formats a served request as one log line, passing each part of the request line through
 * Printable.
 */
#include "request_log.h"

namespace tv::server {
namespace {

std::string Printable(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, as char may be signed and bytes from 0x80 up would then shift to a negative index.
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so that \x in the log can only be an escape: a line feed
    // becomes \x0A.
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
      out.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0x0F]);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string RequestLogLine(const std::string& remote_address, const HttpRequest& request, const HttpReply& reply) {
  return remote_address + " \"" + Printable(request.method) + " " + Printable(request.target) + " " +
         Printable(request.version) + "\" " + std::to_string(reply.status) + " " + std::to_string(reply.body.size());
}

}  // namespace tv::server
