#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tv {

struct ImportOptions {
  std::optional<int> track;  // a MIDI file's track, from 1; every track when unset
};

// An old file read as RTTTL, with what could not be kept; or, when it cannot
// be read, the Spanish reason.
struct ImportReading {
  std::optional<std::string> rtttl;
  std::vector<std::string> losses;
  std::string error;

  static ImportReading Refused(std::string reason) { return {std::nullopt, {}, std::move(reason)}; }
};

// Reads a file's bytes; fileStem is the file's name without folder and
// suffix, for melodies that carry no name of their own.
using ImportReader = ImportReading (*)(const std::string& bytes, const std::string& fileStem,
                                       const ImportOptions& options);

ImportReading ReadOttFile(const std::string& bytes, const std::string& fileStem,
                          const ImportOptions& options);
ImportReading ReadMidiFile(const std::string& bytes, const std::string& fileStem,
                           const ImportOptions& options);
ImportReading ReadIMelodyFile(const std::string& bytes, const std::string& fileStem,
                              const ImportOptions& options);
ImportReading ReadMelodyTextFile(const std::string& bytes, const std::string& fileStem,
                                 const ImportOptions& options);

}  // namespace tv
