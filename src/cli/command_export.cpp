/*
 * Renders a melody as a ring tone file. The format is settled first, since the file's extension
 * and the answer depend on it; then the melody goes into the application's record, and
 * ExportRingToneFile works from that record, the sound and the request. Once the format is known,
 * a melody that cannot be read or an export that fails still gets an answer, with a null out.
 */
#include <optional>

#include "audio/ring_tone_export.h"
#include "cli/commands.h"
#include "cli/melody_source.h"
#include "cli/sound_option.h"
#include "core/file_extension.h"
#include "platform/ring_tone_file.h"
#include "platform/sound_library.h"

namespace tv {
namespace {

struct ExportOptions {
  std::optional<std::string> format;
  std::optional<std::string> sound;
  std::optional<double> seconds;
  std::string out;
  MelodySource melody;
};

// The format asked for, else the one of the file's extension (which then stays).
AudioFormat ChosenFormat(const ExportOptions& options) {
  // The dereference relies on CheckFormatName, which has refused an unknown name while parsing.
  if (options.format) return *AudioFormatNamed(*options.format);
  std::optional<AudioFormat> format = AudioFormatOfPath(options.out);
  if (!format) {
    // Thrown before RunExport asks for the application, so CLI11 reports it like a bad option
    // value and no export work has begun.
    throw CLI::ValidationError("--out",
                               "no se sabe en qué formato grabar: indica --format o un nombre "
                               "acabado en .ogg, .m4r, .mp3, .flac o .wav");
  }
  return *format;
}

void RunExport(CliContext& context, const ExportOptions& options) {
  RingToneRequest request{ChosenFormat(options), options.seconds, ""};
  // The answer names this path, not the one typed, as the two can differ in their extension.
  request.outPath = WithExtension(options.out, InfoOf(request.format).extension);
  Application& app = context.App();
  Sound sound = ChosenSound(options.sound, context.Settings());
  nlohmann::json answer{{"name", nullptr}, {"out", nullptr}, {"format", InfoOf(request.format).name},
                        {"sound", SoundName(sound)}};
  std::optional<std::string> melody = MelodyText(options.melody, app);
  bool written = false;
  if (melody) {
    MelodyRecord& record = app.Record();
    record.Rtttl = *melody;
    written = ExportRingToneFile(context.Settings().Get(kSoundFontSetting), sound, record, request,
                                 app.dialogs());
    // Filled in whether or not the export succeeded; only a melody that could not be read leaves
    // it null.
    answer["name"] = record.Name;
  }
  if (written) answer["out"] = request.outPath;
  context.exitCode = written ? kExitDone : kExitFailed;
  context.Answer(answer, "");
}

// CLI11 takes an empty string as valid and any other as the error to show.
std::string CheckFormatName(const std::string& name) {
  return AudioFormatNamed(name) ? "" : "formato desconocido: usa ogg, m4r, mp3, flac o wav";
}

}  // namespace

void AddExportCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "export", "Graba la melodía como tono de llamada en un fichero de sonido");
  auto options = std::make_shared<ExportOptions>();
  command->add_option("--format", options->format, "ogg, m4r, mp3, flac o wav (por omisión, el de --out)")
      ->check(CheckFormatName);
  AddSoundOption(*command, options->sound);
  command->add_option("--seconds", options->seconds,
                      "Repite la melodía hasta esta duración y la corta con un fundido")
      ->check(CLI::PositiveNumber);
  command->add_option("--out", options->out, "Fichero de sonido que se graba")->required();
  AddMelodySourceOptions(*command, options->melody);
  command->callback([&context, command, options] {
    RequireMelodySource(*command);
    RunExport(context, *options);
  });
}

}  // namespace tv
