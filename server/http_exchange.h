#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv::server {

inline constexpr const char* kPlainText = "text/plain; charset=utf-8";
inline constexpr const char* kHtml = "text/html; charset=utf-8";

// One request as the catalogue's routes see it, whatever serves the socket.
struct HttpRequest {
  std::string method;
  std::string target;   // the request target exactly as it came, query included
  std::string path;     // the target's path, percent-decoding done
  std::string version;  // "HTTP/1.1"
  std::vector<std::pair<std::string, std::string>> query;  // decoded, in order

  // The first value given for name, or "" when there is none.
  std::string Param(std::string_view name) const {
    for (const auto& [key, value] : query) {
      if (key == name) {
        return value;
      }
    }
    return {};
  }
};

struct HttpReply {
  int status = 200;
  std::string body;
  std::string content_type = kPlainText;
};

}  // namespace tv::server
