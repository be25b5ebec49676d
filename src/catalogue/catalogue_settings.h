#pragma once

#include <chrono>
#include <string>

#include "core/settings_store.h"

namespace tv {

// The settings that say where the catalogue is and how long to wait for it.
inline constexpr const char* kCatalogueSetting = "catalogo";
inline constexpr const char* kConnectTimeoutSetting = "catalogo_espera_conexion";
inline constexpr const char* kTotalTimeoutSetting = "catalogo_espera_total";
// The local catalogue that `make run` starts.
inline constexpr const char* kDefaultCatalogueServer = "http://127.0.0.1:8906";
inline constexpr std::chrono::seconds kDefaultConnectTimeout{10};
inline constexpr std::chrono::seconds kDefaultTotalTimeout{30};

struct CatalogueSettings {
  std::string baseUrl;  // without a trailing "/"
  std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
  std::chrono::milliseconds totalTimeout = kDefaultTotalTimeout;
};

// The stored settings (timeouts in whole seconds); a server given on the
// command line replaces the stored base URL. Absent or unusable values give
// the defaults.
CatalogueSettings ReadCatalogueSettings(const SettingsStore& settings,
                                        const std::string& serverOverride);

}  // namespace tv
