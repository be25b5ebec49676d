#include "platform/audio_codecs_library.h"

#include <dlfcn.h>

#include <filesystem>

namespace tv {
namespace {

namespace fs = std::filesystem;

#define TV_STRINGIFY(name) #name
#define TV_ENTRY_NAME(name) TV_STRINGIFY(name)

std::string InstalledLibrary() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return (exe.parent_path().parent_path() / TV_CODECS_INSTALLED_PATH).string();
}

AudioCodecs* Load(std::string& failure) {
  for (const std::string& path : {InstalledLibrary(), std::string(TV_CODECS_BUILD_PATH)}) {
    if (path.empty() || !fs::exists(path)) continue;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) continue;
    using Entry = AudioCodecs* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(library, TV_ENTRY_NAME(TV_AUDIO_CODECS_ENTRY)));
    if (entry != nullptr) return entry();
    dlclose(library);
  }
  failure = "No se han podido cargar los codificadores de sonido (libsndfile y FFmpeg): "
            "comprueba que están instalados.";
  return nullptr;
}

}  // namespace

AudioCodecs* LoadAudioCodecs(std::string& failure) {
  static std::string loadFailure;
  static AudioCodecs* codecs = Load(loadFailure);
  failure = loadFailure;
  return codecs;
}

}  // namespace tv
