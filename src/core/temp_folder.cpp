#include "core/temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tv {
namespace {

// A folder we may trust: a real directory (not a link) that belongs to us and
// that nobody else can enter.
bool EnsurePrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != getuid()) return false;
  if ((info.st_mode & 0777) != 0700 && chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return (value != nullptr && *value != '\0') ? std::string(value) : fallback;
}

}  // namespace

std::string GetTempFolder() {
  std::string runtime = EnvOr("XDG_RUNTIME_DIR", "");
  std::string folder;
  struct stat info {};
  if (!runtime.empty() && stat(runtime.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    folder = runtime + "/tonoverbena";
  } else {
    folder = EnvOr("TMPDIR", "/tmp") + "/tonoverbena-" + std::to_string(getuid());
  }
  if (!EnsurePrivateFolder(folder)) return "";
  return folder + "/";
}

}  // namespace tv
