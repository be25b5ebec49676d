/*
 * Reads a folder of melody files into a catalogue, passing each through the same check as an
 * upload. A refused file adds a message to the problems and the rest still load.
 */
#include "seed_loader.h"

#include <algorithm>
#include <fstream>
#include <variant>

namespace tv::server {
namespace {

// A file that cannot be opened gives an empty line, which then goes to the upload check like any
// other text.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return line;
}

}  // namespace

SeedCatalogue ReadSeedCatalogue(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.') {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order; sorting makes the result the same on each run.
  std::sort(files.begin(), files.end());

  SeedCatalogue seed;
  for (const auto& file : files) {
    const std::string file_name = file.filename().string();
    const std::string text = FirstLine(file);
    UploadCheck check = CheckUploadRules(file_name, text);
    if (auto* melody = std::get_if<StoredMelody>(&check)) {
      seed.melodies.push_back(std::move(*melody));
    } else {
      seed.problems.push_back(file_name + ": " +
                              UploadRefusalMessage(std::get<UploadRefusal>(check), file_name, text));
    }
  }
  return seed;
}

}  // namespace tv::server
