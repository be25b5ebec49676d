#pragma once

#include <string>

namespace tv {

// What one catalogue request brought back. A failed request (no connection,
// a timeout, an error status) has an empty body, so callers that only read
// the text see what an empty reply gives them; those that must tell a failed
// request from an empty one (a new catalogue lists no melodies) ask `failed`.
struct HttpReply {
  std::string body;
  bool failed = false;
};

// The HTTP transfer the catalogue requests go through: one blocking GET of a
// complete URL.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpReply Get(const std::string& url) = 0;
};

}  // namespace tv
