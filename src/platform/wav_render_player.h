#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "midi/player.h"
#include "platform/fluid_synth_engine.h"

namespace tv {

// Plays MIDI files into a WAV file instead of the sound card, through the same
// synthesizer and MIDI player, as fast as the computer renders: Play returns
// once the melody and the release of its last notes are in the file (16-bit
// PCM at the synthesizer's rate, stereo or the sound's mono, replaced whole).
// The samples go to the file as they are rendered; a melody of no length
// gives a file with no samples.
class WavRenderPlayer : public Player {
 public:
  // Sees each rendered block (interleaved samples) as it is made.
  using BlockObserver = std::function<void(const std::vector<std::int16_t>& block)>;

  WavRenderPlayer(FluidSynthEngine& engine, std::string wavPath, BlockObserver observer = {});

  std::string Open(const std::string& path, const std::string& alias) override;
  std::string Play(const std::string& alias) override;
  void Close(const std::string& alias) override;
  // The melody is in the file once Play returns.
  void WaitUntilEnded(const std::string& /*alias*/) override {}

 private:
  // Renders the open melody into the file; the reason it could not, or an empty text.
  std::string Render();

  FluidSynthEngine& engine_;
  std::string wavPath_;
  BlockObserver observer_;
  std::string alias_;
  std::string midiPath_;
};

}  // namespace tv
