#pragma once

#include <string>

namespace tv {

// A library of the program's own that brings system libraries only some
// commands need (FluidSynth, libcurl, FFmpeg), so that the other commands
// start without mapping them. The modules sit in the program's library
// folder beside the installed program (lib/tonoverbena), else, when there is
// none, in the build's; each exports one function of C linkage that takes
// nothing and returns the module's interface.

// Defines a module's entry, the one name it exports.
#define TV_MODULE_ENTRY(Interface, entry) extern "C" __attribute__((visibility("default"))) Interface* entry()
// The entry's name, as the loader looks it up.
#define TV_MODULE_ENTRY_NAME(entry) TV_MODULE_STRINGIFY(entry)
#define TV_MODULE_STRINGIFY(entry) #entry

// The entry of the module file, opened now; nullptr when the file is missing,
// cannot be loaded or lacks the entry, and failure is then the unavailable
// text followed by the file's path.
void* OpenModuleEntry(const std::string& fileName, const char* entryName,
                      const std::string& unavailable, std::string& failure);

// The interface of a module, loaded once and kept for the run.
template <class Interface>
struct LoadedModule {
  LoadedModule(const std::string& fileName, const char* entryName, const std::string& unavailable) {
    void* entry = OpenModuleEntry(fileName, entryName, unavailable, failure);
    if (entry != nullptr) loaded = reinterpret_cast<Interface* (*)()>(entry)();
  }

  Interface* loaded = nullptr;
  std::string failure;  // in Spanish, for the user, when nothing was loaded
};

// The module that gives the interface, loaded at the first call (from any
// thread); nullptr when it cannot be loaded, and failure then says why.
template <class Interface>
Interface* LoadModule(const std::string& fileName, const char* entryName, const std::string& unavailable,
                      std::string& failure) {
  static const LoadedModule<Interface> module(fileName, entryName, unavailable);
  failure = module.failure;
  return module.loaded;
}

}  // namespace tv
