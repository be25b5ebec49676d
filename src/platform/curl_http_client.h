#pragma once

#include <chrono>

#include "catalogue/http_client.h"

namespace tv {

// HttpClient over libcurl: a blocking GET that gives up when the connection
// is not made within the connect timeout or the whole transfer within the
// total timeout. Only http and https are spoken, certificates are checked,
// and any status outside 2xx counts as a failed request.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds totalTimeout);

  HttpReply Get(const std::string& url) override;

 private:
  std::chrono::milliseconds connectTimeout_;
  std::chrono::milliseconds totalTimeout_;
};

}  // namespace tv
