#pragma once

#include <optional>
#include <string>

namespace tv {

inline constexpr const char* kVersionFile = "ver.dat";

// The version text of a ver.dat line: its first field, read up to the first
// comma or the line end with the blanks around it removed; a field in double
// quotes runs to the closing quote and loses the quotes.
std::string FirstVersionField(const std::string& line);

// The version of the program folder's ver.dat; nothing when it cannot be read.
std::optional<std::string> ReadProgramVersion(const std::string& programFolder);

}  // namespace tv
