#pragma once

#include <chrono>
#include <memory>

#include "catalogue/http_client.h"

// The one function the network library exports.
#define TV_NETWORK_LIBRARY_ENTRY tv_network_library

namespace tv {

// What the network library (libcurl behind it) gives the commands that talk
// to the catalogue.
class NetworkLibrary {
 public:
  virtual ~NetworkLibrary() = default;
  // A client that gives up when the connection is not made within the
  // connect timeout, or the whole transfer within the total timeout.
  virtual std::unique_ptr<HttpClient> NewHttpClient(std::chrono::milliseconds connectTimeout,
                                                    std::chrono::milliseconds totalTimeout) = 0;
};

// The network library, loaded at the first call and kept for the run.
// Nothing when it cannot be loaded; failure then says why, in Spanish.
NetworkLibrary* LoadNetworkLibrary(std::string& failure);

}  // namespace tv
