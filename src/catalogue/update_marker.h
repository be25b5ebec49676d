#pragma once

#include <string>

namespace tv {

// Entering the search view turns the marker file "noactualiza.tvb" of the
// program folder into "actualiza.tvb". Nothing happens when there is no
// marker or "actualiza.tvb" is already there; the program never reads either.
void RenameUpdateMarker(const std::string& programFolder);

}  // namespace tv
