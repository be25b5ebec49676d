#include "platform/ring_tone_file.h"

#include "platform/audio_codecs_library.h"
#include "platform/fluid_synth_renderer.h"

namespace tv {

bool ExportRingToneFile(const std::string& soundFontSetting, Sound sound, MelodyRecord& record,
                        const RingToneRequest& request, Dialogs& dialogs) {
  std::string failure;
  AudioCodecs* codecs = LoadAudioCodecs(failure);
  if (codecs == nullptr) {
    dialogs.Show(failure, kProgramTitle, DialogIcon::Exclamation);
    return false;
  }
  FluidSynthEngine engine(soundFontSetting, sound);
  FluidSynthRenderer renderer(engine, RenderVoices::Lean, RenderChannels::Mono);
  return ExportRingTone(record, request, renderer, *codecs, dialogs);
}

}  // namespace tv
