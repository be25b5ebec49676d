#pragma once

#include <vector>

#include "audio/melody_renderer.h"
#include "platform/fluid_synth_engine.h"

namespace tv {

// How many voices the synthesizer may spend: all of playback's, or fewer and
// cheaper ones for exports, where the long releases of layered presets (the
// pads) would otherwise pile up and cost more than the melody is worth.
enum class RenderVoices { AsPlayback, Lean };

// The channels that come out: the sound's own, or one for a phone's single
// speaker (rendered as the sound is, then mixed down, so no effect is lost).
enum class RenderChannels { AsSound, Mono };

// Renders MIDI files offline through the shared synthesizer with its MIDI
// player, timed by the rendered samples instead of the clock, so a melody
// renders as fast as the synthesizer computes it. No audio driver is opened.
class FluidSynthRenderer : public MelodyRenderer {
 public:
  FluidSynthRenderer(FluidSynthEngine& engine, RenderVoices voices, RenderChannels channels);
  ~FluidSynthRenderer() override;
  FluidSynthRenderer(const FluidSynthRenderer&) = delete;
  FluidSynthRenderer& operator=(const FluidSynthRenderer&) = delete;

  std::string Prepare() override;
  int SampleRate() const override;
  int Channels() const override { return channels_ == RenderChannels::Mono ? 1 : engine_.Channels(); }
  bool StartMelody(const std::string& midiBytes) override;
  void Render(float* interleaved, long frames) override;
  void Stop() override;

  // Whether the melody last started has passed its last event.
  bool MelodyOver() const;
  // Whether it lasts no time at all; known once a block has been rendered.
  bool MelodyIsEmpty() const;
  bool Sounding() const { return engine_.Sounding(); }

 private:
  void ReleasePlayer();
  void UseVoices(RenderVoices voices);

  FluidSynthEngine& engine_;
  RenderVoices voices_;
  RenderChannels channels_;
  std::string midiBytes_;  // the player reads from it while it plays
  fluid_player_t* player_ = nullptr;
  std::vector<float> left_;
  std::vector<float> right_;
};

}  // namespace tv
