/*
 * Settles where the program keeps its writable files and where its installed data lies, then fills
 * gaps in the first from the second. Each lookup goes from the most explicit source to a fallback,
 * and an environment variable that is set but empty counts as unset.
 */
#include "app/program_folder.h"

#include <cstdlib>
#include <filesystem>

namespace tv {
namespace fs = std::filesystem;
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

std::string ResolveProgramFolder(const std::string& homeOption) {
  if (!homeOption.empty()) return homeOption;
  if (std::string home = Env("TONOVERBENA_HOME"); !home.empty()) return home;
  // XDG paths must be absolute, so a relative value is passed over and HOME is used.
  if (std::string data = Env("XDG_DATA_HOME"); !data.empty() && data[0] == '/') {
    return data + "/tonoverbena";
  }
  return Env("HOME") + "/.local/share/tonoverbena";
}

std::string FindDataDir() {
  if (std::string data = Env("TONOVERBENA_DATA"); !data.empty()) return data;
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    // Two levels up from the program file: /usr/bin/x gives /usr/share/tonoverbena.
    fs::path installed = exe.parent_path().parent_path() / "share" / "tonoverbena";
    if (fs::exists(installed / "ver.dat", error)) return installed.string();
  }
  return TV_SOURCE_DATA_DIR;
}

bool PrepareProgramFolder(const std::string& programFolder, const std::string& dataDir) {
  std::error_code error;
  fs::create_directories(fs::path(programFolder) / "melodias", error);
  if (error) return false;
  for (const char* name : {"ver.dat", "print.rtf", kHelpDocument}) {
    fs::path target = fs::path(programFolder) / name;
    fs::path source = fs::path(dataDir) / name;
    // A file already in the program folder is kept, so local changes survive, and a failed copy
    // does not alter the result.
    if (!fs::exists(target, error) && fs::exists(source, error)) {
      fs::copy_file(source, target, error);
    }
  }
  return true;
}

}  // namespace tv
