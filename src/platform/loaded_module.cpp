/*
 * Finds a module file in the program's library folder and looks up its entry function.
 */
#include "platform/loaded_module.h"

#include <dlfcn.h>

#include <filesystem>

namespace tv {
namespace {

namespace fs = std::filesystem;

// The installed program's library folder when there is one, else the build's.
fs::path ModuleFolder() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    // Two steps up from the executable: /usr/bin/program gives /usr, then the install folder.
    fs::path installed = program.parent_path().parent_path() / TV_MODULE_INSTALL_DIR;
    if (fs::is_directory(installed, error)) return installed;
  }
  return TV_MODULE_BUILD_DIR;
}

}  // namespace

void* OpenModuleEntry(const std::string& fileName, const char* entryName,
                      const std::string& unavailable, std::string& failure) {
  const std::string path = (ModuleFolder() / fileName).string();
  // RTLD_NOW makes unresolved symbols fail here, not at a later call.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = library == nullptr ? nullptr : dlsym(library, entryName);
  if (entry == nullptr) {
    // On success the library stays open, since the entry points into it.
    if (library != nullptr) dlclose(library);
    failure = unavailable + "\r\n" + path;
  }
  return entry;
}

}  // namespace tv
