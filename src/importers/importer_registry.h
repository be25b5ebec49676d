#pragma once

#include <string>
#include <vector>

#include "importers/importer.h"

namespace tv {

// The kinds of file that can be imported: each importer names the suffixes
// it reads (lower case, with the dot) in one row.
struct ImporterRow {
  std::vector<std::string> suffixes;
  std::string description;  // Spanish, for file dialog filters
  ImportReader read;
};

const std::vector<ImporterRow>& Importers();

// The row that reads a file, by its suffix in any case; nullptr when none does.
const ImporterRow* FindImporter(const std::string& path);

// Every suffix, for messages and filters: "*.ott *.mid …".
std::string ImportPatterns();

}  // namespace tv
