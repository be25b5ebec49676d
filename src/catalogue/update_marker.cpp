/*
 * Renames one marker file through error-code calls, so a file system failure is ignored without an
 * exception.
 */
#include "catalogue/update_marker.h"

#include <filesystem>

namespace tv {
namespace fs = std::filesystem;

void RenameUpdateMarker(const std::string& programFolder) {
  fs::path from = fs::path(programFolder) / "noactualiza.tvb";
  fs::path to = fs::path(programFolder) / "actualiza.tvb";
  std::error_code error;
  // A failed look at the target also stops here, since a rename could replace a file that exists.
  if (fs::exists(to, error) || error || !fs::exists(from, error)) return;
  fs::rename(from, to, error);
}

}  // namespace tv
