#pragma once

#include <string>

namespace tv {

// A value as the catalogue addresses carry it: letters, digits and "-._~"
// stay, every other byte of the UTF-8 text becomes "%" and two upper-case
// hexadecimal digits.
std::string PercentEncode(const std::string& value);

}  // namespace tv
