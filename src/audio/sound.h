#pragma once

#include <optional>
#include <string>

#include "core/settings_store.h"

namespace tv {

// What a melody sounds like when played or exported: the General MIDI
// SoundFont playing the melody's own instrument, or the square-wave buzzer of
// a 2000s phone (the SoundFont's square lead, dry and mono).
enum class Sound { Instrument, PhoneBuzzer };

// The setting that keeps the choice, by the sound's name.
inline constexpr const char* kSoundSetting = "sonido";

// The name typed on the command line and kept in the settings:
// "instrumento" or "movil".
const char* SoundName(Sound sound);
// How the options view offers it, in Spanish.
const char* SoundLabel(Sound sound);
// The sound of a name, "móvil" with its accent too; nothing for other texts.
std::optional<Sound> SoundNamed(const std::string& name);

// The stored choice; the instrument's sound when none, or an unknown one, is stored.
Sound StoredSound(const SettingsStore& settings);
// False when the settings could not be written.
bool StoreSound(SettingsStore& settings, Sound sound);

}  // namespace tv
