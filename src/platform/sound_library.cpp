/*
 * Fetches the SoundLibrary, with FluidSynth behind it, from its module by entry name, or explains
 * in failure.
 */
#include "platform/sound_library.h"

#include "platform/loaded_module.h"

namespace tv {

SoundLibrary* LoadSoundLibrary(std::string& failure) {
  return LoadModule<SoundLibrary>(
      TV_SOUND_MODULE, TV_MODULE_ENTRY_NAME(TV_SOUND_LIBRARY_ENTRY),
      "No se ha podido cargar el sintetizador (FluidSynth): comprueba que está instalado.",
      failure);
}

}  // namespace tv
