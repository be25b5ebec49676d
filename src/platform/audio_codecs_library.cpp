#include "platform/audio_codecs_library.h"

#include "platform/loaded_module.h"

namespace tv {

AudioCodecs* LoadAudioCodecs(std::string& failure) {
  static const LoadedModule<AudioCodecs> codecs(
      TV_CODECS_MODULE, TV_MODULE_ENTRY_NAME(TV_AUDIO_CODECS_ENTRY),
      "No se han podido cargar los codificadores de sonido (libsndfile y FFmpeg): "
      "comprueba que están instalados.");
  failure = codecs.failure;
  return codecs.loaded;
}

}  // namespace tv
