#pragma once

#include <string>

namespace tv {

// The help document that the program folder holds.
inline constexpr const char* kHelpDocument = "ayuda.html";

// The writable per-user program folder: the --home option, else
// $TONOVERBENA_HOME, else $XDG_DATA_HOME/tonoverbena (~/.local/share/tonoverbena).
std::string ResolveProgramFolder(const std::string& homeOption);

// The installed data: $TONOVERBENA_DATA, else share/tonoverbena beside the
// program's bin/, else the source tree's data/ the program was built from.
std::string FindDataDir();

// Creates the program folder with "melodias" and copies the data files the
// program folder holds (ver.dat, print.rtf, the help document) when missing.
// False when the folder cannot be made.
bool PrepareProgramFolder(const std::string& programFolder, const std::string& dataDir);

}  // namespace tv
