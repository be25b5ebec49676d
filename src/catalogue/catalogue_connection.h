#pragma once

#include <string>

#include "catalogue/http_client.h"

namespace tv {

// The catalogue server the requests go to, and the transfer that reaches it.
struct CatalogueConnection {
  HttpClient& http;
  std::string baseUrl;  // without a trailing "/"
};

}  // namespace tv
