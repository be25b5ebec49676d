/*
 * Turns a melody into an audio file in two passes. The first renders it block by block into a
 * temporary spool and measures the peak; the second reads the spool back, scales, fades and
 * encodes it. The gain depends on the loudest sample of the whole tone, so encoding cannot begin
 * before rendering ends. ExportRingTone checks the melody and talks to the user, while the helpers
 * just return their failures.
 */
#include "audio/ring_tone_export.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "audio/ring_tone_plan.h"
#include "audio/sample_spool.h"
#include "core/atomic_file.h"
#include "core/letter_case.h"
#include "core/parse_check.h"
#include "core/rtttl_parser.h"
#include "core/temp_folder.h"
#include "midi/midi_file.h"

namespace tv {
namespace {

constexpr long kBlockFrames = 4096;

// A note sounds when it has a MIDI number, -1 meaning none, and lasts at least one tick. An
// exception from either calculation counts as no sounding note.
bool HasSoundingNote(const MelodyRecord& record) {
  try {
    return std::any_of(record.Notes.begin(), record.Notes.end(), [](const NoteRecord& note) {
      return MidiNoteNumber(note.Note.Text(), note.Octave) != -1 && NoteTicks(note.Duration, note.Dotted) > 0;
    });
  } catch (const std::exception&) {
    return false;
  }
}

std::string WriteFailure(const std::string& path) {
  return "No se ha podido grabar el tono:\r\n" + path;
}

// Renders the whole ring tone into the spool, starting the melody again at
// every period; the loudest sample, or nothing when it could not be kept.
std::optional<float> RenderInto(SampleSpool& spool, const std::string& midi, const RingTonePlan& plan,
                                MelodyRenderer& renderer) {
  const int channels = renderer.Channels();
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames * channels));
  float peak = 0;
  long nextStart = 0;
  for (long frame = 0; frame < plan.totalFrames;) {
    // True at frame 0 and then at each multiple of the period, because the block size below never
    // lets a block run past nextStart.
    if (frame == nextStart) {
      if (!renderer.StartMelody(midi)) return std::nullopt;
      nextStart += plan.periodFrames;
    }
    // With a period of 10000 frames the blocks are 4096, 4096 and 1808, and the melody starts
    // again exactly at 10000. The period must be at least 1, as PlanRingTone ensures; with 0 the
    // block would be empty and the loop would never advance.
    long frames = std::min({kBlockFrames, plan.totalFrames - frame, nextStart - frame});
    renderer.Render(block.data(), frames);
    auto count = static_cast<std::size_t>(frames * channels);
    // One peak is taken over all channels, so the single gain made from it keeps their balance.
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(block[i]));
    if (!spool.Append(block.data(), count)) return std::nullopt;
    frame += frames;
  }
  return peak;
}

bool EncodeFrom(const SampleSpool& spool, const RingTonePlan& plan, float gain, int channels,
                AudioEncoder& encoder) {
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames * channels));
  for (long frame = 0; frame < plan.totalFrames; frame += kBlockFrames) {
    long frames = std::min(kBlockFrames, plan.totalFrames - frame);
    auto count = static_cast<std::size_t>(frames * channels);
    // The spool counts samples, not frames: in stereo, frame 4096 begins at sample 8192.
    if (!spool.Read(static_cast<std::size_t>(frame * channels), block.data(), count)) return false;
    for (long i = 0; i < frames; ++i) {
      // The fade goes by the frame's place in the whole tone, so it runs on smoothly across
      // blocks, and all channels of a frame get the same factor.
      float fade = gain * FadeGain(plan, frame + i);
      for (int c = 0; c < channels; ++c) block[static_cast<std::size_t>(i * channels + c)] *= fade;
    }
    if (!encoder.Write(block.data(), frames)) return false;
  }
  return encoder.Finish();
}

std::string CapMessage(const AudioFormatInfo& info) {
  auto seconds = std::to_string(std::lround(*info.longestSeconds));
  return "Los tonos " + UpperLetters(info.name) + " duran como mucho " + seconds +
         " segundos (el teléfono no acepta tonos más largos): el tono se ha cortado a los " +
         seconds + " segundos, con un fundido al final.";
}

// Renders and encodes; the reason it failed, or an empty text.
std::string Export(const MelodyRecord& record, const std::string& midi, const RingTonePlan& plan,
                   const RingToneRequest& request, MelodyRenderer& renderer, AudioCodecs& codecs) {
  const int channels = renderer.Channels();
  // Counts two bytes per sample, in 64 bits so that the product does not overflow. Stereo at 44100
  // Hz reaches the limit after a little over 6 hours and 45 minutes. Checking here refuses the
  // tone before any rendering is done.
  if (request.format == AudioFormat::Wav &&
      static_cast<std::uint64_t>(plan.totalFrames) * static_cast<std::uint64_t>(channels) * 2 >
          kLargestWavDataBytes) {
    return "El tono es demasiado largo para un fichero WAV, que no puede pasar de 4 GiB; "
           "no se ha grabado:\r\n" + request.outPath;
  }
  AtomicFile file(request.outPath);
  SampleSpool spool(GetTempFolder());
  if (!file.IsOpen()) return WriteFailure(request.outPath);
  if (!spool.IsOpen()) return "No se ha podido preparar el tono en la carpeta temporal.";
  std::optional<float> peak = RenderInto(spool, midi, plan, renderer);
  // Comes before the check of the peak so that the synthesizer is silenced after a failed
  // rendering too.
  renderer.Stop();
  if (!peak) return "No se ha podido preparar el tono en la carpeta temporal.";
  std::unique_ptr<AudioEncoder> encoder =
      codecs.Open(request.format, file.TempPath(), StreamShape{channels, renderer.SampleRate(), record.Name});
  if (!encoder || !EncodeFrom(spool, plan, NormalisingGain(*peak), channels, *encoder)) {
    return WriteFailure(request.outPath);
  }
  // Destroys the encoder before Commit, so that it no longer holds the temporary file when that
  // file takes its final place.
  encoder.reset();
  return file.Commit() ? "" : WriteFailure(request.outPath);
}

}  // namespace

bool ExportRingTone(MelodyRecord& record, const RingToneRequest& request, MelodyRenderer& renderer,
                    AudioCodecs& codecs, Dialogs& dialogs) {
  // Parsing must come first: the MIDI bytes, the length and the search for a sounding note all use
  // the record it fills.
  ParseCode code = ParseRtttl(record);
  if (code > 0) {
    CheckParseResult(code, dialogs);
    return false;
  }
  std::optional<MidiBytes> midi = MidiFileBytes(record);
  std::optional<double> seconds = MelodySeconds(record);
  std::string failure;
  // These checks also protect the later uses of *midi and *seconds, and the synthesizer is
  // prepared only for a melody that has something to play.
  if (!midi || !seconds) {
    failure = "No se ha podido preparar la melodía para exportarla.";
  } else if (!HasSoundingNote(record)) {
    failure = "La melodía no tiene ninguna nota que suene: no hay nada que exportar.";
  } else {
    failure = renderer.Prepare();
  }
  if (!failure.empty()) {
    dialogs.Show(failure, kProgramTitle, DialogIcon::Exclamation);
    return false;
  }
  const AudioFormatInfo& info = InfoOf(request.format);
  RingTonePlan plan = PlanRingTone(*seconds, request.seconds, info.longestSeconds, renderer.SampleRate());
  // Only a notice: the export goes on with the shortened tone.
  if (plan.capped) dialogs.Show(CapMessage(info), kExportTitle, DialogIcon::Information);
  failure = Export(record, *midi, plan, request, renderer, codecs);
  if (!failure.empty()) {
    dialogs.Show(failure, kProgramTitle, DialogIcon::Exclamation);
    return false;
  }
  dialogs.Show("Tono guardado en:\r\n" + request.outPath, kExportTitle, DialogIcon::Information);
  return true;
}

}  // namespace tv
