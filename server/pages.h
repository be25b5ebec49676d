#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "melody_store.h"

namespace tv::server {

// Text made safe for HTML element content and quoted attribute values.
std::string HtmlEscape(std::string_view text);

// The start page for the version the program sent.
std::string StartPage(std::string_view client_version, std::string_view newest_version, std::int64_t melody_count,
                      const std::vector<CatalogueEntry>& newest);

// Page 906: the newest melodies.
std::string Page906(std::int64_t melody_count, const std::vector<CatalogueEntry>& newest);

// The banner strip: one line of news.
std::string BannerPage(const std::optional<CatalogueEntry>& newest);

}  // namespace tv::server
