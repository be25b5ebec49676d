#pragma once

#include <chrono>

#include "catalogue/http_client.h"

namespace tv {

// HttpClient over libcurl: a blocking GET that gives up when the connection
// is not made within the connect timeout, the whole transfer within the
// total timeout, the reply grows past its limit, or the request is cancelled.
// Only http and https are spoken and certificates are checked.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds totalTimeout);

  HttpReply Get(const HttpRequest& request) override;

 private:
  std::chrono::milliseconds connectTimeout_;
  std::chrono::milliseconds totalTimeout_;
};

}  // namespace tv
