#pragma once

#include <string>

namespace tv {

// Every address the program uses on the catalogue server: the base URL (no
// trailing "/") followed by a path, with each value percent-encoded.
std::string SearchAddress(const std::string& base, const std::string& words);
std::string RandomListAddress(const std::string& base);
std::string MelodyAddress(const std::string& base, const std::string& name, long number);
std::string AllMelodiesAddress(const std::string& base);
std::string UploadAddress(const std::string& base, const std::string& fileName,
                          const std::string& contents);

// The pages the desktop program shows in its embedded browsers.
std::string StartPageAddress(const std::string& base, const std::string& version);
std::string Page906Address(const std::string& base);
std::string BannerAddress(const std::string& base);

}  // namespace tv
