/*
 * Decides where a text result is saved; SavedTextPath builds on SavedTextExtension, so a row with
 * its own file gets neither extension nor path.
 */
#include "formats/saved_text.h"

#include "core/file_extension.h"

namespace tv {

std::optional<std::string> SavedTextExtension(const FormatRow& row) {
  if (!row.savesFile.empty()) return std::nullopt;
  return row.textExtension;
}

std::optional<std::string> SavedTextPath(const FormatRow& row, const std::string& path) {
  std::optional<std::string> extension = SavedTextExtension(row);
  if (!extension) return std::nullopt;
  return WithExtension(path, *extension);
}

}  // namespace tv
