#pragma once

#include <memory>
#include <string>

#include "audio/melody_renderer.h"
#include "audio/sound.h"
#include "midi/player.h"

// The one function the synthesizer's library exports.
#define TV_SOUND_LIBRARY_ENTRY tv_sound_library

namespace tv {

// The setting that names a General MIDI SoundFont in place of the usual ones.
inline constexpr const char* kSoundFontSetting = "soundfont";

// What the synthesizer's library (FluidSynth behind it) gives the commands
// that make sound. Each player and renderer brings a synthesizer of its own,
// with the SoundFont the setting names and the sound given.
class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;
  // Plays through the sound card.
  virtual std::unique_ptr<Player> NewSoundCardPlayer(const std::string& soundFontSetting, Sound sound) = 0;
  // Plays into the WAV file instead, as fast as it renders.
  virtual std::unique_ptr<Player> NewWavPlayer(const std::string& soundFontSetting, Sound sound,
                                               const std::string& wavPath) = 0;
  // Renders for a ring-tone export: lean voices, in mono as a phone's single
  // speaker plays it.
  virtual std::unique_ptr<MelodyRenderer> NewExportRenderer(const std::string& soundFontSetting,
                                                            Sound sound) = 0;
};

// The synthesizer's library, loaded at the first call and kept for the run.
// Nothing when it cannot be loaded; failure then says why, in Spanish.
SoundLibrary* LoadSoundLibrary(std::string& failure);

}  // namespace tv
