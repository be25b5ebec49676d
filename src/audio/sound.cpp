/*
 * Translates sounds to the names kept in the settings and back, and gives the labels shown for
 * them. Storing and reading the choice both go through these names.
 */
#include "audio/sound.h"

namespace tv {

const char* SoundName(Sound sound) {
  return sound == Sound::PhoneBuzzer ? "movil" : "instrumento";
}

const char* SoundLabel(Sound sound) {
  return sound == Sound::PhoneBuzzer ? "Móvil antiguo (zumbador de onda cuadrada)"
                                     : "Instrumento de la melodía (General MIDI)";
}

std::optional<Sound> SoundNamed(const std::string& name) {
  // Compares with SoundName's own texts, so a name that is written is also recognised.
  for (Sound sound : {Sound::Instrument, Sound::PhoneBuzzer}) {
    if (name == SoundName(sound)) return sound;
  }
  if (name == "móvil") return Sound::PhoneBuzzer;
  return std::nullopt;
}

Sound StoredSound(const SettingsStore& settings) {
  // A text that SoundNamed does not know ends here as Instrument, not as an error.
  return SoundNamed(settings.Get(kSoundSetting)).value_or(Sound::Instrument);
}

bool StoreSound(SettingsStore& settings, Sound sound) {
  return settings.Set(kSoundSetting, SoundName(sound));
}

}  // namespace tv
