/*
 * Builds the full address of each catalogue request by joining the base URL, a path from the
 * protocol and, where there is one, a value. Values typed by the user or taken from a melody pass
 * through PercentEncode, while paths and parameter names are joined as they are. The functions
 * keep no state and send nothing.
 */
#include "catalogue/catalogue_address.h"

#include "catalogue/percent_encoding.h"
#include "catalogue/protocol.h"

namespace tv {
namespace {

// base + path + "?" + parameter + "=" + the value percent-encoded.
std::string WithValue(const std::string& base, std::string_view path, std::string_view parameter,
                      const std::string& value) {
  return base + std::string(path) + "?" + std::string(parameter) + "=" + PercentEncode(value);
}

}  // namespace

std::string SearchAddress(const std::string& base, const std::string& words) {
  return WithValue(base, kSearchPath, kSearchWordsParameter, words);
}

std::string RandomListAddress(const std::string& base) { return base + std::string(kRandomListPath); }

std::string MelodyAddress(const std::string& base, const std::string& name, long number) {
  // Name, dot and number are encoded together, as the dot and digits stay unchanged: "a b" with 7
  // ends in "a%20b.7".
  return base + std::string(kMelodyPathPrefix) + PercentEncode(name + "." + std::to_string(number));
}

std::string AllMelodiesAddress(const std::string& base) { return base + std::string(kAllMelodiesPath); }

std::string UploadAddress(const std::string& base, const std::string& fileName,
                          const std::string& contents) {
  // A "&" inside either value is encoded as "%26", so the one added here is the only separator
  // between the two parameters.
  return WithValue(base, kUploadPath, kUploadFileNameParameter, fileName) + "&" +
         std::string(kUploadContentsParameter) + "=" + PercentEncode(contents);
}

std::string StartPageAddress(const std::string& base, const std::string& version) {
  return WithValue(base, kStartPagePath, kVersionParameter, version);
}

std::string Page906Address(const std::string& base) { return base + std::string(kPage906Path); }

std::string BannerAddress(const std::string& base) { return base + std::string(kBannerPath); }

}  // namespace tv
