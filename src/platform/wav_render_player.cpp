/*
 * Renders a MIDI file to a WAV file in one blocking call. Open only checks and remembers the path;
 * Play has Render collect the samples, WavFileBytes put a header before them, and the result
 * written to disk. Play and Close act only on the alias given to Open, and a second Open is
 * refused until Close.
 */
#include "platform/wav_render_player.h"

#include <fluidsynth.h>

#include "core/atomic_file.h"

namespace tv {
namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 512;

// Lowest byte first, as WAV needs: 44100 (0xAC44) in four bytes comes out as 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

int SampleRate(fluid_settings_t* settings) {
  double rate = 44100;
  fluid_settings_getnum(settings, "synth.sample-rate", &rate);
  return static_cast<int>(rate);
}

}  // namespace

std::string WavFileBytes(const std::vector<std::int16_t>& samples, int channels, int sampleRate) {
  auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  auto blockAlign = static_cast<std::uint32_t>(channels * 2);
  std::string bytes = "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the fmt chunk and 8
  // for the data chunk's header make 36.
  AppendLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);
  AppendLittleEndian(bytes, 1, 2);  // PCM
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(channels), 2);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  AppendLittleEndian(bytes, blockAlign, 2);
  AppendLittleEndian(bytes, 16, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataSize, 4);
  for (std::int16_t sample : samples) AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

WavRenderPlayer::WavRenderPlayer(FluidSynthEngine& engine, std::string wavPath,
                                 BlockObserver observer)
    : engine_(engine), wavPath_(std::move(wavPath)), observer_(std::move(observer)) {}

std::string WavRenderPlayer::Open(const std::string& path, const std::string& alias) {
  if (!midiPath_.empty()) return kAnotherMelodyOpenMessage;
  std::string failure = CheckPlayable(engine_, path);
  if (!failure.empty()) return failure;
  midiPath_ = path;
  alias_ = alias;
  return "";
}

std::string WavRenderPlayer::Play(const std::string& alias) {
  if (midiPath_.empty() || alias != alias_) return kNoMelodyOpenMessage;
  std::optional<std::vector<std::int16_t>> samples = Render();
  if (!samples) return "No se ha podido abrir la melodía para escucharla:\r\n" + midiPath_;
  if (!WriteFileAtomically(wavPath_, WavFileBytes(*samples, kChannels, SampleRate(engine_.Settings())))) {
    return "No se ha podido grabar el fichero de sonido:\r\n" + wavPath_;
  }
  return "";
}

void WavRenderPlayer::Close(const std::string& alias) {
  if (alias != alias_) return;
  midiPath_.clear();
  alias_.clear();
}

// The player follows the rendered samples, not the clock, so the melody
// renders as fast as the synthesizer computes it.
std::optional<std::vector<std::int16_t>> WavRenderPlayer::Render() {
  fluid_synth_t* synth = engine_.Synth();
  fluid_synth_system_reset(synth);
  // The player picks its timing source when it is created, so this has to come before
  // new_fluid_player.
  fluid_settings_setstr(engine_.Settings(), "player.timing-source", "sample");
  fluid_player_t* player = new_fluid_player(synth);
  if (player == nullptr) return std::nullopt;
  std::optional<std::vector<std::int16_t>> samples;
  if (fluid_player_add(player, midiPath_.c_str()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
    // Filled only once the player has started, so a failed start still returns nothing rather than
    // an empty vector.
    samples.emplace();
    std::vector<std::int16_t> block(kBlockFrames * kChannels);
    auto renderBlock = [&] {
      // Both channels share one buffer: left starts at index 0, right at index 1, each in steps of
      // 2, giving L R L R.
      fluid_synth_write_s16(synth, kBlockFrames, block.data(), 0, kChannels, block.data(), 1, kChannels);
      if (observer_) observer_(block);
      samples->insert(samples->end(), block.begin(), block.end());
    };
    // The last notes ring on after the melody, up to the longest release.
    while (!MelodyOver(player)) renderBlock();
    // Caps the loop below, which ends sooner if nothing sounds any more. For example, a limit of
    // 2000 ms at 44100 is 88200 frames, so at most 173 blocks of 512.
    const long releaseFrames = SampleRate(engine_.Settings()) * kLongestRelease.count() / 1000;
    for (long frames = 0; engine_.Sounding() && frames < releaseFrames; frames += kBlockFrames) {
      renderBlock();
    }
  }
  // The synthesizer outlives this player, so the reset keeps leftover notes and channel settings
  // from reaching its next use.
  delete_fluid_player(player);
  fluid_synth_system_reset(synth);
  return samples;
}

}  // namespace tv
