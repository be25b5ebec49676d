/*
 * Picks the error log's text for a caught exception: a ComposerFailure keeps its own message,
 * while memory exhaustion and other exceptions get fixed ones.
 */
#include "composer/composer_failure.h"

#include <new>

namespace tv {

std::string DescribeFailure(const std::exception& failure) {
  if (dynamic_cast<const ComposerFailure*>(&failure) != nullptr) return failure.what();
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return kOutOfMemoryDescription;
  return kUnknownFailureDescription;
}

}  // namespace tv
