/*
 * Brings together two libraries loaded on demand, synthesizer and codecs, and hands both to
 * ExportRingTone to write one ring tone.
 */
#include "platform/ring_tone_file.h"

#include "platform/audio_codecs_library.h"
#include "platform/sound_library.h"

namespace tv {

bool ExportRingToneFile(const std::string& soundFontSetting, Sound sound, MelodyRecord& record,
                        const RingToneRequest& request, Dialogs& dialogs) {
  std::string failure;
  SoundLibrary* synthesizer = LoadSoundLibrary(failure);
  // The codecs are tried only once the synthesizer has loaded, so failure keeps the message of
  // whichever load failed and one null check covers both.
  AudioCodecs* codecs = synthesizer == nullptr ? nullptr : LoadAudioCodecs(failure);
  if (codecs == nullptr) {
    dialogs.Show(failure, kProgramTitle, DialogIcon::Exclamation);
    return false;
  }
  std::unique_ptr<MelodyRenderer> renderer = synthesizer->NewExportRenderer(soundFontSetting, sound);
  return ExportRingTone(record, request, *renderer, *codecs, dialogs);
}

}  // namespace tv
