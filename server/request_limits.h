#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "http_exchange.h"

namespace tv::server {

// What the protocol needs, with room to spare: every request is a GET whose
// longest form (an upload of 4,000 characters) sits in the target, so bodies
// carry nothing and a client sends a handful of short header lines.
struct RequestLimits {
  std::size_t max_body_bytes = 8 * 1024;
  std::size_t max_header_lines = 40;
  std::size_t max_header_bytes = 8 * 1024;
};

using HeaderLines = std::vector<std::pair<std::string, std::string>>;

// The reply that refuses a request with these header lines (431 too many or
// too large, 413 a declared body over the limit, 415 a compressed body), or
// nothing when they are fine.
std::optional<HttpReply> RefuseHeaders(const HeaderLines& headers, const RequestLimits& limits);

// The reply for a body that has grown past the limit while it arrived.
HttpReply BodyTooLarge(const RequestLimits& limits);

}  // namespace tv::server
