/*
 * Renders MIDI held in memory to float samples, with the engine's synthesizer computing each block
 * on request. Prepare comes first, then StartMelody, then Render as often as needed; producing
 * samples is also what moves the MIDI player forward. Stop ends the work and gives the shared
 * synthesizer back in its playback state.
 */
#include "platform/fluid_synth_renderer.h"

#include <fluidsynth.h>

#include <algorithm>

namespace tv {
namespace {

// Enough for a monophonic melody with the releases of its last few notes.
constexpr int kLeanPolyphony = 8;

}  // namespace

FluidSynthRenderer::FluidSynthRenderer(FluidSynthEngine& engine, RenderVoices voices, RenderChannels channels)
    : engine_(engine), voices_(voices), channels_(channels) {}

// Uses the engine through Stop, so the engine must still exist.
FluidSynthRenderer::~FluidSynthRenderer() { Stop(); }

std::string FluidSynthRenderer::Prepare() {
  std::string failure = engine_.Prepare();
  if (failure.empty()) {
    // Set on each Prepare because live playback switches the same setting to "system".
    fluid_settings_setstr(engine_.Settings(), "player.timing-source", "sample");
    UseVoices(voices_);
  }
  return failure;
}

void FluidSynthRenderer::UseVoices(RenderVoices voices) {
  fluid_synth_t* synth = engine_.Synth();
  if (voices == RenderVoices::Lean) {
    fluid_synth_set_polyphony(synth, kLeanPolyphony);
    fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
  } else {
    // Stays at 256 if the setting cannot be read.
    int polyphony = 256;
    fluid_settings_getint(engine_.Settings(), "synth.polyphony", &polyphony);
    fluid_synth_set_polyphony(synth, polyphony);
    fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_DEFAULT);
  }
}

int FluidSynthRenderer::SampleRate() const {
  // The answer before the engine has settings.
  double rate = 44100;
  if (engine_.Settings() != nullptr) fluid_settings_getnum(engine_.Settings(), "synth.sample-rate", &rate);
  return static_cast<int>(rate);
}

void FluidSynthRenderer::ReleasePlayer() {
  if (player_ == nullptr) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
}

bool FluidSynthRenderer::StartMelody(const std::string& midiBytes) {
  // A previous player would go on sending its events to the same synthesizer.
  ReleasePlayer();
  // A note-off due at the very end may not have been sent yet.
  fluid_synth_all_notes_off(engine_.Synth(), -1);
  midiBytes_ = midiBytes;
  player_ = NewMelodyPlayer(engine_);
  if (player_ == nullptr) return false;
  if (fluid_player_add_mem(player_, midiBytes_.data(), midiBytes_.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    // With player_ null again, MelodyOver and MelodyIsEmpty both answer true.
    ReleasePlayer();
    return false;
  }
  return true;
}

void FluidSynthRenderer::Render(float* interleaved, long frames) {
  auto count = static_cast<std::size_t>(frames);
  // The buffers only grow, so blocks of equal size allocate once.
  if (left_.size() < count) {
    left_.resize(count);
    right_.resize(count);
  }
  fluid_synth_write_float(engine_.Synth(), static_cast<int>(frames), left_.data(), 0, 1,
                          right_.data(), 0, 1);
  if (Channels() == 1) {
    // Averaging keeps the sum in range: 0.5 and 0.3 give 0.4.
    for (std::size_t i = 0; i < count; ++i) interleaved[i] = (left_[i] + right_[i]) / 2;
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      // Frame 3 lands at positions 6 and 7.
      interleaved[2 * i] = left_[i];
      interleaved[2 * i + 1] = right_[i];
    }
  }
}

void FluidSynthRenderer::Stop() {
  ReleasePlayer();
  // The destructor may run without a successful Prepare, when there is nothing to reset.
  if (engine_.Synth() == nullptr) return;
  fluid_synth_system_reset(engine_.Synth());
  // Lean limits would otherwise remain for live playback; another lean render needs Prepare again.
  if (voices_ == RenderVoices::Lean) UseVoices(RenderVoices::AsPlayback);
}

// The qualifier reaches the free function, which this member's name hides.
bool FluidSynthRenderer::MelodyOver() const { return player_ == nullptr || tv::MelodyOver(player_); }

bool FluidSynthRenderer::MelodyIsEmpty() const {
  return player_ == nullptr || fluid_player_get_total_ticks(player_) == 0;
}

}  // namespace tv
