#pragma once

#include "catalogue/http_client.h"

namespace tv {

// Shows the busy cursor for as long as it lives.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// A catalogue request blocks the window until its reply (or its timeout)
// arrives; the user sees the busy cursor meanwhile.
class BusyCursorHttpClient : public HttpClient {
 public:
  explicit BusyCursorHttpClient(HttpClient& inner) : inner_(inner) {}
  HttpReply Get(const std::string& url) override;

 private:
  HttpClient& inner_;
};

}  // namespace tv
