#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace tv {

// The most a catalogue reply may hold, by what is asked: a melody is a few
// thousand characters and an upload's answer one sentence; a search or random
// list a few hundred entries. The list of every name grows with the catalogue.
inline constexpr std::size_t kMelodyReplyLimit = 64 * 1024;
inline constexpr std::size_t kListReplyLimit = 256 * 1024;
inline constexpr std::size_t kAllNamesReplyLimit = 16 * 1024 * 1024;

// One GET of a complete URL. A reply larger than replyLimit is refused while
// it arrives; setting `cancelled` (from any thread) makes the request give up.
struct HttpRequest {
  std::string url;
  std::size_t replyLimit = kMelodyReplyLimit;
  const std::atomic<bool>* cancelled = nullptr;
};

enum class HttpFailure {
  None,
  Unreachable,  // no connection, or the catalogue failed (a 5xx status)
  Refused,      // the catalogue turned the request down (a 4xx status)
  TimedOut,     // connected, but the reply did not come in time
  Cancelled,
  TooLarge,     // the reply passed the request's limit
};

// What one catalogue request brought back. A failed request has an empty
// body; a refused one may carry the catalogue's own reason, in plain text.
struct HttpReply {
  std::string body;
  HttpFailure failure = HttpFailure::None;
  std::string reason;

  bool failed() const { return failure != HttpFailure::None; }
};

// The HTTP transfer the catalogue requests go through: one blocking GET.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpReply Get(const HttpRequest& request) = 0;
};

}  // namespace tv
