// How much faster than real time a ring tone is exported, for every format
// and both sounds: the seconds of audio written over the seconds the export
// took (rendering, normalising and encoding; the SoundFont is loaded once
// before, as the program keeps it). The goal is 50 times real time on one
// core for OGG and M4R; run it pinned to one core (taskset -c 0) to see that.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/ring_tone_export.h"
#include "corpus/melody_corpus.h"
#include "core/temp_folder.h"
#include "platform/audio_codecs_library.h"
#include "platform/fluid_synth_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

class SilentDialogs : public tv::Dialogs {
 public:
  void ShowMessage(const tv::DialogMessage&) override {}
};

constexpr double kRingToneSeconds = 30;
constexpr double kGoal = 50;

// Seconds the export of every melody took, each repeated to a ring tone of kRingToneSeconds.
double ExportAll(const std::vector<std::string>& melodies, tv::AudioFormat format, tv::Sound sound,
                 tv::AudioCodecs& codecs, const std::string& out) {
  tv::FluidSynthEngine engine("", sound);
  engine.Prepare();
  tv::FluidSynthRenderer renderer(engine, tv::RenderVoices::Lean, tv::RenderChannels::Mono);
  SilentDialogs dialogs;
  tv::MelodyRecord record;
  double seconds = 0;
  for (const std::string& melody : melodies) {
    tv::InitMelodyRecord(record, "");
    record.Rtttl = melody;
    Clock::time_point start = Clock::now();
    if (!tv::ExportRingTone(record, {format, kRingToneSeconds, out}, renderer, codecs, dialogs)) {
      std::fprintf(stderr, "no se ha podido exportar: %s\n", melody.c_str());
    }
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  return seconds;
}

}  // namespace

int main() {
  std::string failure;
  tv::AudioCodecs* codecs = tv::LoadAudioCodecs(failure);
  if (codecs == nullptr) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
  }
  std::vector<std::string> melodies = tv::bench::GenerateMelodyCorpus(6);
  melodies.push_back(tv::kSampleMelody);  // its instrument is 99, a layered pad
  const double audioSeconds = kRingToneSeconds * static_cast<double>(melodies.size());
  std::printf("%zu ring tones of %.0f s each; ratio = audio seconds / export seconds\n",
              melodies.size(), kRingToneSeconds);
  std::printf("%-6s %-12s %10s %10s\n", "format", "sound", "export s", "ratio");
  for (const tv::AudioFormatInfo& info : tv::AudioFormats()) {
    for (tv::Sound sound : {tv::Sound::Instrument, tv::Sound::PhoneBuzzer}) {
      std::string out = tv::GetTempFolder() + "export_bench" + info.extension;
      double seconds = ExportAll(melodies, info.format, sound, *codecs, out);
      std::filesystem::remove(out);
      bool goal = info.format == tv::AudioFormat::Ogg || info.format == tv::AudioFormat::M4r;
      std::printf("%-6s %-12s %10.2f %9.1fx%s\n", info.name, tv::SoundName(sound), seconds,
                  audioSeconds / seconds,
                  goal ? (audioSeconds / seconds >= kGoal ? "  (goal 50x: met)" : "  (goal 50x: NOT met)") : "");
    }
  }
  return 0;
}
