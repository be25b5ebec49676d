#pragma once

#include <string>

#include "midi/player.h"
#include "platform/fluid_synth_engine.h"

typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

namespace tv {

// Plays MIDI files through the sound card: FluidSynth's MIDI player on the
// shared synthesizer, out of the system's sound server (PipeWire, PulseAudio)
// or ALSA. The sound device is held only while a melody is open.
class FluidSynthPlayer : public Player {
 public:
  explicit FluidSynthPlayer(FluidSynthEngine& engine) : engine_(engine) {}
  ~FluidSynthPlayer() override { Close(alias_); }
  FluidSynthPlayer(const FluidSynthPlayer&) = delete;
  FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

  std::string Open(const std::string& path, const std::string& alias) override;
  std::string Play(const std::string& alias) override;
  void Close(const std::string& alias) override;
  void WaitUntilEnded(const std::string& alias) override;
  PlaybackProgress Progress(const std::string& alias) override;

 private:
  bool IsOpen(const std::string& alias) const { return player_ != nullptr && alias == alias_; }

  FluidSynthEngine& engine_;
  std::string alias_;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  int ticksPerQuarter_ = 0;  // from the file's header; 0 when it gives none
};

}  // namespace tv
