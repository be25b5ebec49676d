// The network library, loaded by the commands that talk to the catalogue, so
// that the others never load libcurl and its TLS and directory libraries.
#include "platform/curl_http_client.h"
#include "platform/loaded_module.h"
#include "platform/network_library.h"

namespace tv {
namespace {

class CurlLibrary : public NetworkLibrary {
 public:
  std::unique_ptr<HttpClient> NewHttpClient(std::chrono::milliseconds connectTimeout,
                                            std::chrono::milliseconds totalTimeout) override {
    return std::make_unique<CurlHttpClient>(connectTimeout, totalTimeout);
  }
};

}  // namespace
}  // namespace tv

TV_MODULE_ENTRY(tv::NetworkLibrary, TV_NETWORK_LIBRARY_ENTRY) {
  static tv::CurlLibrary library;
  return &library;
}
