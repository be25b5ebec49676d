#pragma once

#include <string>

namespace tv {

// The program's private temporary folder (mode 0700, owned by this user), with
// a trailing "/"; an empty text when no such folder can be had.
std::string GetTempFolder();

}  // namespace tv
