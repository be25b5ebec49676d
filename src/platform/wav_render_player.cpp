/*
 * Renders a MIDI file into a WAV file in place of live playback. Open checks the melody and
 * remembers its path and alias, Play accepts only that alias and calls Render, and Render feeds
 * the file's bytes to a new FluidSynthRenderer whose blocks go through Pcm16 into a WavFileWriter.
 * Failures come back as text for the user, and an empty string means success.
 */
#include "platform/wav_render_player.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/fluid_synth_renderer.h"
#include "platform/wav_file_writer.h"

namespace tv {
namespace {

// Small enough that the file ends close to where the melody and its release do.
constexpr long kBlockFrames = 1024;

// Clamping comes first, so 1.5 gives 32767 rather than overflowing; -1.0 gives -32767, and -32768
// is not used.
std::int16_t Pcm16(float sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767));
}

// A file that cannot be read gives an empty string, not an error.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

WavRenderPlayer::WavRenderPlayer(FluidSynthEngine& engine, std::string wavPath,
                                 BlockObserver observer)
    : engine_(engine), wavPath_(std::move(wavPath)), observer_(std::move(observer)) {}

std::string WavRenderPlayer::Open(const std::string& path, const std::string& alias) {
  // A path in midiPath_ is what marks a melody as open. It is set only after the check passes, so
  // a failed Open leaves the player free for another.
  if (!midiPath_.empty()) return kAnotherMelodyOpenMessage;
  std::string failure = CheckPlayable(engine_, path);
  if (!failure.empty()) return failure;
  midiPath_ = path;
  alias_ = alias;
  return "";
}

std::string WavRenderPlayer::Play(const std::string& alias) {
  if (midiPath_.empty() || alias != alias_) return kNoMelodyOpenMessage;
  return Render();
}

void WavRenderPlayer::Close(const std::string& alias) {
  // Closing with another alias leaves the open melody alone.
  if (alias != alias_) return;
  midiPath_.clear();
  alias_.clear();
}

namespace {

// Renders the started melody and the release of its last notes into the
// file; false when a block could not be written.
bool RenderMelody(FluidSynthRenderer& renderer, WavFileWriter& wav,
                  const WavRenderPlayer::BlockObserver& observer) {
  const auto channels = static_cast<std::size_t>(renderer.Channels());
  std::vector<float> rendered(kBlockFrames * channels);
  std::vector<std::int16_t> block;
  auto renderBlock = [&](long frames) {
    renderer.Render(rendered.data(), frames);
    // The float buffer keeps its full size while block shrinks to the frames asked for, so a short
    // last block carries no samples left from the one before.
    block.resize(static_cast<std::size_t>(frames) * channels);
    std::transform(rendered.begin(), rendered.begin() + static_cast<long>(block.size()), block.begin(), Pcm16);
  };
  auto keepBlock = [&] {
    if (observer) observer(block);
    return wav.Append(block);
  };
  // The player reads its file in the first block: only then is a melody of
  // no length known, and nothing of it is kept.
  renderBlock(kBlockFrames);
  if (renderer.MelodyIsEmpty()) return true;
  bool written = keepBlock();
  while (written && !renderer.MelodyOver()) {
    renderBlock(kBlockFrames);
    written = keepBlock();
  }
  // Milliseconds to frames, multiplying before dividing to keep precision: at 44100 Hz, 1500 ms
  // would be 66150 frames.
  const long releaseFrames = renderer.SampleRate() * kLongestRelease.count() / 1000;
  // Ends at silence or at the limit, whichever comes first. The last block is cut to fit: 66150
  // frames would take 64 blocks of 1024 and one of 614.
  for (long frames = 0; written && renderer.Sounding() && frames < releaseFrames; frames += kBlockFrames) {
    renderBlock(std::min(kBlockFrames, releaseFrames - frames));
    written = keepBlock();
  }
  return written;
}

}  // namespace

std::string WavRenderPlayer::Render() {
  FluidSynthRenderer renderer(engine_, RenderVoices::AsPlayback, RenderChannels::AsSound);
  std::string failure = renderer.Prepare();
  if (!failure.empty()) return failure;
  if (!renderer.StartMelody(FileBytes(midiPath_))) {
    return "No se ha podido abrir la melodía para escucharla:\r\n" + midiPath_;
  }
  WavFileWriter wav(wavPath_, renderer.Channels(), renderer.SampleRate());
  bool written = wav.IsOpen() && RenderMelody(renderer, wav, observer_);
  renderer.Stop();
  // Asked before the general failure, because a refused block also makes written false and would
  // otherwise get the vaguer message.
  if (wav.Full()) {
    return "La melodía es demasiado larga para un fichero WAV, que no puede pasar de 4 GiB; "
           "no se ha grabado:\r\n" + wavPath_;
  }
  if (!written || !wav.Finish()) return "No se ha podido grabar el fichero de sonido:\r\n" + wavPath_;
  return "";
}

}  // namespace tv
