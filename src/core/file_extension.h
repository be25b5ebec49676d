#pragma once

#include <string>

namespace tv {

// Whether the file name ends in the extension (with its dot), in any case.
bool HasExtension(const std::string& path, const std::string& extension);

// The path with the extension added when it does not end in it already.
std::string WithExtension(const std::string& path, const std::string& extension);

}  // namespace tv
