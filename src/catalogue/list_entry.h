#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

// One entry of the list the search and repertoire views share: the text shown
// and the melody's number, its item number.
struct ListEntry {
  std::string text;
  std::int32_t MelodyNumber = 0;
  bool operator==(const ListEntry& other) const = default;
};

using MelodyList = std::vector<ListEntry>;

// The two entries a search without results shows; they cannot be downloaded.
inline constexpr const char* kNoMelodyFound = "No se encontró ninguna melodía";
inline constexpr const char* kTryFewerWords =
    "Inténtalo de nuevo con menos palabras o quita/pon acentos.";

bool IsNoResultEntry(const std::string& text);

}  // namespace tv
