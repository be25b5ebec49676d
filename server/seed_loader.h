#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/protocol.h"

namespace tv::server {

struct SeedCatalogue {
  std::vector<StoredMelody> melodies;  // in file-name order
  std::vector<std::string> problems;   // one Spanish line per file left out
};

// Reads a starter catalogue: one file per melody, named name + "." + number,
// whose first line is the melody text as the catalogue stores it. Every file
// must pass the upload rules.
SeedCatalogue ReadSeedCatalogue(const std::filesystem::path& folder);

}  // namespace tv::server
