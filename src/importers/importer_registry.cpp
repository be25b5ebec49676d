/*
 * Keeps the importable kinds of file in one table, which serves both the choice of a reader by
 * suffix and the pattern text, so a new row reaches both.
 */
#include "importers/importer_registry.h"

#include <algorithm>
#include <filesystem>

#include "core/letter_case.h"

namespace tv {

const std::vector<ImporterRow>& Importers() {
  // Static, so the row pointers that FindImporter returns stay valid after the call.
  static const std::vector<ImporterRow> rows = {
      {{".ott"}, "Tonos de Nokia (Smart Messaging)", ReadOttFile},
      {{".mid", ".midi"}, "Ficheros MIDI", ReadMidiFile},
      {{".imy"}, "Melodías iMelody", ReadIMelodyFile},
      {{".txt", ".rtttl", ".rtx"}, "Textos RTTTL o del compositor Nokia", ReadMelodyTextFile},
  };
  return rows;
}

const ImporterRow* FindImporter(const std::string& path) {
  // extension() keeps the dot and takes the last suffix: "a.b.MID" is looked up as ".mid".
  std::string suffix = LowerLetters(std::filesystem::path(path).extension().string());
  for (const ImporterRow& row : Importers()) {
    if (std::find(row.suffixes.begin(), row.suffixes.end(), suffix) != row.suffixes.end()) {
      return &row;
    }
  }
  return nullptr;
}

std::string ImportPatterns() {
  std::string patterns;
  for (const ImporterRow& row : Importers()) {
    for (const std::string& suffix : row.suffixes) {
      patterns += (patterns.empty() ? "*" : " *") + suffix;
    }
  }
  return patterns;
}

}  // namespace tv
