// The synthesizer's library, loaded by the commands that make sound, so that
// the others never load FluidSynth and its audio back ends.
#include "platform/fluid_synth_player.h"
#include "platform/fluid_synth_renderer.h"
#include "platform/loaded_module.h"
#include "platform/sound_library.h"
#include "platform/wav_render_player.h"

namespace tv {
namespace {

struct OwnEngine {
  OwnEngine(const std::string& soundFontSetting, Sound sound) : engine(soundFontSetting, sound) {}
  FluidSynthEngine engine;
};

// A player or renderer on a synthesizer of its own, made before it and
// released after it.
template <class OnEngine>
class WithOwnEngine : private OwnEngine, public OnEngine {
 public:
  template <class... Arguments>
  WithOwnEngine(const std::string& soundFontSetting, Sound sound, Arguments&&... arguments)
      : OwnEngine(soundFontSetting, sound), OnEngine(engine, std::forward<Arguments>(arguments)...) {}
};

class FluidSynthLibrary : public SoundLibrary {
 public:
  std::unique_ptr<Player> NewSoundCardPlayer(const std::string& soundFontSetting, Sound sound) override {
    return std::make_unique<WithOwnEngine<FluidSynthPlayer>>(soundFontSetting, sound);
  }
  std::unique_ptr<Player> NewWavPlayer(const std::string& soundFontSetting, Sound sound,
                                       const std::string& wavPath) override {
    return std::make_unique<WithOwnEngine<WavRenderPlayer>>(soundFontSetting, sound, wavPath);
  }
  std::unique_ptr<MelodyRenderer> NewExportRenderer(const std::string& soundFontSetting,
                                                    Sound sound) override {
    return std::make_unique<WithOwnEngine<FluidSynthRenderer>>(soundFontSetting, sound, RenderVoices::Lean,
                                                               RenderChannels::Mono);
  }
};

}  // namespace
}  // namespace tv

TV_MODULE_ENTRY(tv::SoundLibrary, TV_SOUND_LIBRARY_ENTRY) {
  static tv::FluidSynthLibrary library;
  return &library;
}
