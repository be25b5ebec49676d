#pragma once

#include <string>

namespace tv {

// Writes the whole content to a temporary file in the target's folder and
// renames it over the target, so the target is either the old file or the
// new one, never half written. False on any failure (nothing left behind).
bool WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace tv
