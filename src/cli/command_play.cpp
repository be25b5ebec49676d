#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/melody_source.h"
#include "cli/sound_option.h"
#include "formats/note_helpers.h"
#include "midi/playback.h"
#include "platform/sound_library.h"

namespace tv {
namespace {

struct PlayOptions {
  MelodySource melody;
  std::optional<std::string> wav;
  std::optional<std::string> sound;
};

// The synthesizer's player the options ask for: into the WAV file, else
// through the sound card. Nothing when the synthesizer's library cannot be
// loaded; the user was told why.
std::unique_ptr<Player> NewPlayer(CliContext& context, const PlayOptions& options) {
  std::string failure;
  SoundLibrary* synthesizer = LoadSoundLibrary(failure);
  if (synthesizer == nullptr) {
    context.App().dialogs().Show(failure, kProgramTitle, DialogIcon::Exclamation);
    return nullptr;
  }
  Sound sound = ChosenSound(options.sound, context.Settings());
  std::string soundFont = context.Settings().Get(kSoundFontSetting);
  if (options.wav) return synthesizer->NewWavPlayer(soundFont, sound, *options.wav);
  return synthesizer->NewSoundCardPlayer(soundFont, sound);
}

void RunPlay(CliContext& context, const PlayOptions& options) {
  Application& app = context.App();
  nlohmann::json answer{{"name", nullptr}, {"played", false}, {"wav", nullptr}};
  std::optional<std::string> melody = MelodyText(options.melody, app);
  if (!melody) {
    context.exitCode = kExitFailed;
    context.Answer(answer, "");
    return;
  }
  MelodyRecord& record = app.Record();
  record.Rtttl = *melody;
  // The desktop plays what a failed parse leaves; a WAV file of it would be
  // a file the user never asked for.
  bool refused = options.wav && !ParsedForConversion(record, app.dialogs());
  std::unique_ptr<Player> player = refused ? nullptr : NewPlayer(context, options);
  if (!player) {
    context.exitCode = kExitFailed;
    context.Answer(answer, "");
    return;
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
  AddMelodySourceOptions(*command, options->melody);
  command->add_option("--wav", options->wav,
                      "Graba el sonido en este fichero WAV en lugar de la tarjeta de sonido");
  AddSoundOption(*command, options->sound);
  command->callback([&context, command, options] {
    RequireMelodySource(*command);
    RunPlay(context, *options);
  });
}

}  // namespace tv
