#include <memory>
#include <optional>

#include "cli/commands.h"
#include "core/melody_file.h"
#include "formats/dispatcher.h"
#include "midi/playback.h"
#include "platform/fluid_synth_player.h"
#include "platform/wav_render_player.h"

namespace tv {
namespace {

struct PlayOptions {
  std::optional<std::string> text;
  std::optional<std::string> file;
  std::optional<std::string> entry;
  long number = 0;
  std::optional<std::string> wav;
};

std::optional<std::string> MelodyText(Application& app, const PlayOptions& options) {
  if (options.text) return options.text;
  std::string path = options.file ? *options.file
                                  : MelodyFilePath(app.ProgramFolder(), *options.entry, options.number);
  return ReadMelodyFile(path, app.dialogs());
}

void RunPlay(CliContext& context, const PlayOptions& options) {
  Application& app = context.App();
  nlohmann::json answer{{"name", nullptr}, {"played", false}, {"wav", nullptr}};
  std::optional<std::string> melody = MelodyText(app, options);
  if (!melody) {
    context.exitCode = kExitFailed;
    context.Answer(answer, "");
    return;
  }
  MelodyRecord& record = app.Record();
  record.Rtttl = *melody;
  FluidSynthEngine engine(context.Settings().Get(kSoundFontSetting));
  std::unique_ptr<Player> player;
  if (options.wav) {
    player = std::make_unique<WavRenderPlayer>(engine, *options.wav);
  } else {
    player = std::make_unique<FluidSynthPlayer>(engine);
  }
  PlaybackOutcome outcome = PlayMelody(record, app.dialogs(), *player, PlaybackWait::UntilMelodyEnds);
  bool played = outcome == PlaybackOutcome::Played || outcome == PlaybackOutcome::PlayedAfterParseError;
  context.exitCode = outcome == PlaybackOutcome::Played ? kExitDone : kExitFailed;
  answer["name"] = record.Name;
  answer["played"] = played;
  if (options.wav && played) answer["wav"] = *options.wav;
  context.Answer(answer, "");
}

}  // namespace

void AddPlayCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "play", "Escucha una melodía, como «Escuchar melodía»; termina cuando acaba la melodía");
  auto options = std::make_shared<PlayOptions>();
  auto* text = command->add_option("--text", options->text, "Melodía en RTTTL");
  auto* file = command->add_option("--file", options->file, "Fichero de melodía (primera línea)");
  auto* entry = command->add_option("--entry", options->entry, "Entrada del repertorio");
  auto* number = command->add_option("--number", options->number, "Número de la entrada");
  command->add_option("--wav", options->wav,
                      "Graba el sonido en este fichero WAV en lugar de la tarjeta de sonido");
  text->excludes(file)->excludes(entry);
  file->excludes(entry);
  entry->needs(number);
  number->needs(entry);
  command->callback([&context, command, options] {
    if (command->count("--text") + command->count("--file") + command->count("--entry") == 0) {
      throw CLI::RequiredError("--text, --file o --entry");
    }
    RunPlay(context, *options);
  });
}

}  // namespace tv
