#include "core/file_extension.h"

#include "core/letter_case.h"

namespace tv {

bool HasExtension(const std::string& path, const std::string& extension) {
  return path.size() > extension.size() &&
         LowerLetters(path.substr(path.size() - extension.size())) == LowerLetters(extension) &&
         path[path.size() - extension.size() - 1] != '/';
}

std::string WithExtension(const std::string& path, const std::string& extension) {
  return HasExtension(path, extension) ? path : path + extension;
}

}  // namespace tv
