#pragma once

#include <string>
#include <vector>

#include "importers/importer.h"

namespace tv {

// One file brought into the repertoire, or the Spanish reason it was not.
struct ImportResult {
  bool imported = false;
  std::string entryText;  // as the repertoire list shows it
  long number = 0;
  std::string rtttl;
  std::vector<std::string> losses;
  std::string message;  // the refusal, naming the file
};

// Reads an old ring-tone file and stores its melody in the program folder's
// "melodias" like a downloaded one (name.number, a number no file of that
// name uses yet). Nothing is written for a file that cannot be read or whose
// melody would not open.
ImportResult ImportIntoRepertoire(const std::string& path, const std::string& programFolder,
                                  const ImportOptions& options);

}  // namespace tv
