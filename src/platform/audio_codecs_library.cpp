/*
 * Supplies the codec module's file name, entry name and Spanish failure text to LoadModule, which
 * does the loading and keeps the result.
 */
#include "platform/audio_codecs_library.h"

#include "platform/loaded_module.h"

namespace tv {

AudioCodecs* LoadAudioCodecs(std::string& failure) {
  return LoadModule<AudioCodecs>(
      TV_CODECS_MODULE, TV_MODULE_ENTRY_NAME(TV_AUDIO_CODECS_ENTRY),
      "No se han podido cargar los codificadores de sonido (libsndfile y FFmpeg): "
      "comprueba que están instalados.",
      failure);
}

}  // namespace tv
