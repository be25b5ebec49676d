#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace tv {

// Descriptions of run-time failures as the error log shows them: the wording
// a Spanish system gives these errors, since users know them in that form.
inline constexpr const char* kOverflowDescription = "Desbordamiento";
inline constexpr const char* kTypeMismatchDescription = "No coinciden los tipos";
inline constexpr const char* kOutOfMemoryDescription = "Memoria insuficiente";
inline constexpr const char* kUnknownFailureDescription =
    "Error definido por la aplicación o el objeto";

// A failure inside a composer routine. It never leaves the composer: each
// routine catches it at its boundary and writes it into the error log.
class ComposerFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The log's description of any failure caught at a routine's boundary.
std::string DescribeFailure(const std::exception& failure);

}  // namespace tv
