/*
 * Works out the catalogue's base URL and the two waiting times. Each value falls back to its own
 * default, so one unusable setting leaves the others in force.
 */
#include "catalogue/catalogue_settings.h"

#include <charconv>

namespace tv {
namespace {

std::chrono::milliseconds SecondsSetting(const SettingsStore& settings, const char* name,
                                         std::chrono::seconds fallback) {
  std::string text = settings.Get(name);
  int seconds = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be a positive number that fits an int: "10s" stops before the end, and "0"
  // or an empty text is refused too.
  if (error != std::errc() || end != text.data() + text.size() || seconds <= 0) return fallback;
  return std::chrono::seconds(seconds);
}

std::string WithoutTrailingSlashes(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

CatalogueSettings ReadCatalogueSettings(const SettingsStore& settings,
                                        const std::string& serverOverride) {
  CatalogueSettings result;
  std::string base = serverOverride.empty() ? settings.Get(kCatalogueSetting) : serverOverride;
  // Slashes go before the empty check, so a value of only "/" also ends at the default server.
  base = WithoutTrailingSlashes(base);
  result.baseUrl = base.empty() ? kDefaultCatalogueServer : base;
  result.connectTimeout = SecondsSetting(settings, kConnectTimeoutSetting, kDefaultConnectTimeout);
  result.totalTimeout = SecondsSetting(settings, kTotalTimeoutSetting, kDefaultTotalTimeout);
  return result;
}

}  // namespace tv
