#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv::server {

// The path of a request target, "%XX" decoded ("+" stays).
std::string TargetPath(std::string_view target);

// The parameters of a request target ("/path?a=1&b=2"), in order, decoded as
// HTML forms encode them: "%XX" is the byte XX (a "%" without two hex digits
// stays as it is) and "+" is a blank.
std::vector<std::pair<std::string, std::string>> QueryParameters(std::string_view target);

}  // namespace tv::server
