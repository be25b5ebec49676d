/*
 * Performs one blocking HTTP GET per call and turns libcurl's outcome into a body or a failure
 * kind. During the transfer libcurl calls AppendBody with data and CheckCancelled for the cancel
 * flag; either can stop it. FailureOf then sorts out transfer errors, while Get judges the HTTP
 * status itself. Each Get makes its own handle, so calls share no connection or reply.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <memory>

namespace tv {
namespace {

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// The reply as it arrives; nothing past the limit is kept.
struct Receiving {
  std::string body;
  std::size_t limit = 0;
  bool tooLarge = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto* receiving = static_cast<Receiving*>(target);
  const std::size_t length = size * count;
  // body never exceeds limit, so the subtraction cannot wrap. With a limit of 1000 and 900 bytes
  // held, 100 more still fit and 101 stop the transfer.
  if (length > receiving->limit - receiving->body.size()) {
    receiving->tooLarge = true;
    return 0;  // libcurl stops the transfer
  }
  receiving->body.append(data, length);
  return length;
}

// libcurl calls this about once a second even while nothing arrives.
int CheckCancelled(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero answer makes curl_easy_perform return CURLE_ABORTED_BY_CALLBACK.
  return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// The connect time stays 0 until a connection is made.
bool Connected(CURL* handle) {
  curl_off_t connectTime = 0;
  return curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK &&
         connectTime > 0;
}

// tooLarge is tested first because libcurl reports a refused write only as a general write error.
// Both timeouts share one code, so Connected tells them apart: without a connection the host
// counts as unreachable, afterwards the transfer timed out.
HttpFailure FailureOf(CURLcode code, const Receiving& receiving, CURL* handle) {
  if (receiving.tooLarge) return HttpFailure::TooLarge;
  if (code == CURLE_ABORTED_BY_CALLBACK) return HttpFailure::Cancelled;
  if (code == CURLE_OPERATION_TIMEDOUT && Connected(handle)) return HttpFailure::TimedOut;
  return HttpFailure::Unreachable;
}

// The catalogue gives its reason for a refusal as plain text; anything else
// (a proxy's error page) is no reason to show a user.
std::string PlainTextReason(CURL* handle, const std::string& body) {
  char* type = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
  // Comparing 10 characters also accepts "text/plain; charset=utf-8". The pointer is null when the
  // reply names no type.
  if (type == nullptr || std::string_view(type).substr(0, 10) != "text/plain") return "";
  // Trims the end only: "Closed.\r\n" becomes "Closed.", and a blank body gives an empty reason.
  std::size_t end = body.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? "" : body.substr(0, end + 1);
}

constexpr long kMaxRedirects = 5;
const std::atomic<bool> kNeverCancelled{false};

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds connectTimeout,
                               std::chrono::milliseconds totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {}

HttpReply CurlHttpClient::Get(const HttpRequest& request) {
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return {"", HttpFailure::Unreachable, ""};
  Receiving receiving{"", request.replyLimit, false};
  // The callback reads through this pointer without a null check, so a request with no flag gets
  // one that stays false. The caller's flag must live until Get returns.
  const std::atomic<bool>* cancelled = request.cancelled ? request.cancelled : &kNeverCancelled;
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are limited separately, so a reply cannot lead to another scheme such as file.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout_.count()));
  // Timeouts must not raise signals in a program with other threads (Qt's).
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &receiving);
  // Progress callbacks are off by default; without this line CheckCancelled would not run.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancelled));
  CURLcode code = curl_easy_perform(handle);
  // A partly received body is dropped, not returned.
  if (code != CURLE_OK) return {"", FailureOf(code, receiving, handle), ""};
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // libcurl reports success for HTTP error statuses too, so they are sorted here: 404 is Refused,
  // with a reason if given, and 503 falls through to Unreachable.
  if (status >= 400 && status <= 499) {
    return {"", HttpFailure::Refused, PlainTextReason(handle, receiving.body)};
  }
  if (status < 200 || status > 299) return {"", HttpFailure::Unreachable, ""};
  return {std::move(receiving.body), HttpFailure::None, ""};
}

}  // namespace tv
