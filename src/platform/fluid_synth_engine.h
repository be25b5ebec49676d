#pragma once

#include <chrono>
#include <string>

#include "audio/sound.h"
#include "platform/sound_library.h"

// The library's own handle types, declared as its header does.
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace tv {

// How long the last notes may ring on after the melody's end.
inline constexpr std::chrono::milliseconds kLongestRelease{2000};

// The SoundFont to load: the setting when it names a readable file, else the
// first readable one of the places Debian's General MIDI SoundFonts install
// to; an empty text when there is none.
std::string FindSoundFont(const std::string& setting);

// Whether the file is a SoundFont the synthesizer can load.
bool IsSoundFontFile(const std::string& path);

// The FluidSynth synthesizer with its General MIDI SoundFont, made at the
// first playback and kept for the whole run: loading the SoundFont takes far
// longer than a melody needs to start. Sound-card playback and WAV rendering
// share it.
class FluidSynthEngine {
 public:
  explicit FluidSynthEngine(std::string soundFontSetting, Sound sound = Sound::Instrument);
  ~FluidSynthEngine();
  FluidSynthEngine(const FluidSynthEngine&) = delete;
  FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

  // Makes the synthesizer on the first call; an empty text when it is ready,
  // else why it is not, in Spanish for the user.
  std::string Prepare();

  fluid_settings_t* Settings() const { return settings_; }
  fluid_synth_t* Synth() const { return synth_; }
  // Whether any voice still sounds (the release of the last notes).
  bool Sounding() const;

  Sound sound() const { return sound_; }
  // Plays with another sound from now on.
  void SetSound(Sound sound);
  // How many channels the sound has: the buzzer is mono.
  int Channels() const { return sound_ == Sound::PhoneBuzzer ? 1 : 2; }

 private:
  void ApplySound();

  std::string soundFontSetting_;
  Sound sound_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

// What both players answer when asked to open a second melody, or to play
// one that is not open.
extern const char* const kAnotherMelodyOpenMessage;
extern const char* const kNoMelodyOpenMessage;

// A MIDI player on the engine's synthesizer that plays with the engine's
// sound: the buzzer replaces every instrument the file asks for.
fluid_player_t* NewMelodyPlayer(FluidSynthEngine& engine);

// Whether the player has passed the last event of its file. Its own "done"
// status comes only seconds later, so the end is read from the ticks; a file
// of no length is over as soon as it is loaded (in the first rendered block).
bool MelodyOver(fluid_player_t* player);

// The reason a MIDI file cannot be played, or an empty text: the synthesizer
// must be ready and the file a MIDI file.
std::string CheckPlayable(FluidSynthEngine& engine, const std::string& path);

}  // namespace tv
