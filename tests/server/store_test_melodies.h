#pragma once

#include <string>
#include <vector>

#include "melody_store.h"

namespace tv::server {

// A melody as an upload of that title under that file name would store it.
inline StoredMelody Melody(std::string title, std::string file_name) {
  StoredMelody melody;
  melody.name = file_name.substr(0, file_name.find('.'));
  melody.file_name = std::move(file_name);
  melody.text = title + ":d=4,o=5,b=125:c,d,e";
  melody.title = std::move(title);
  return melody;
}

inline std::vector<std::string> FileNames(const std::vector<CatalogueEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) {
    names.push_back(entry.file_name);
  }
  return names;
}

}  // namespace tv::server
