// How long a user waits between "Escuchar" and the first sound: the first
// playback of a run (the SoundFont is loaded then) and the later ones. The
// audio is taken where FluidSynth renders it, through the WAV renderer, so
// the figure holds on machines without a sound card; a sound card adds its
// own buffer latency on top.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/temp_folder.h"
#include "midi/playback.h"
#include "platform/fluid_synth_engine.h"
#include "platform/wav_render_player.h"

namespace {

using Clock = std::chrono::steady_clock;

class SilentDialogs : public tv::Dialogs {
 public:
  void ShowMessage(const tv::DialogMessage&) override {}
};

// Milliseconds from the play call to the first block that is not silent.
double TimeToFirstSound(tv::FluidSynthEngine& engine, tv::MelodyRecord& record,
                        const std::string& wavPath) {
  Clock::time_point firstSound{};
  tv::WavRenderPlayer player(engine, wavPath, [&](const std::vector<std::int16_t>& block) {
    bool sounds = std::any_of(block.begin(), block.end(), [](std::int16_t s) { return s != 0; });
    if (sounds && firstSound == Clock::time_point{}) firstSound = Clock::now();
  });
  SilentDialogs dialogs;
  record.Rtttl = "Verbena:d=4,o=5,b=225:8g,8g,8a,8g,c6,b,p,8g,8g,8a,8g,d6,c6";
  Clock::time_point called = Clock::now();
  tv::PlayMelody(record, dialogs, player, tv::PlaybackWait::UntilMelodyEnds);
  return std::chrono::duration<double, std::milli>(firstSound - called).count();
}

}  // namespace

int main() {
  tv::MelodyRecord record;
  const std::string tempFolder = tv::GetTempFolder();
  tv::InitMelodyRecord(record, tempFolder);
  std::string wavPath = tempFolder + "playback_bench.wav";
  tv::FluidSynthEngine engine("");
  double first = TimeToFirstSound(engine, record, wavPath);
  std::vector<double> later;
  for (int i = 0; i < 20; ++i) later.push_back(TimeToFirstSound(engine, record, wavPath));
  std::sort(later.begin(), later.end());
  std::printf("first playback (loads the SoundFont): %8.2f ms\n", first);
  std::printf("later playbacks, median of %zu:        %8.2f ms (fastest %.2f, slowest %.2f)\n",
              later.size(), later[later.size() / 2], later.front(), later.back());
  std::filesystem::remove(wavPath);
  return 0;
}
