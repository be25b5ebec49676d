#include <iostream>
#include <optional>

#include "catalogue/upload.h"
#include "cli/catalogue_session.h"
#include "cli/commands.h"
#include "composer/composer_entry.h"

namespace tv {
namespace {

// Either text or composer is set when RunUpload starts; name and tempo belong to the composer way
// only.
struct UploadOptions {
  std::optional<std::string> text;
  std::optional<std::string> composer;
  std::string name;
  std::string tempo;
};

const char* OutcomeName(UploadOutcome outcome) {
  switch (outcome) {
    case UploadOutcome::Sent: return "sent";
    case UploadOutcome::Exists: return "exists";
    case UploadOutcome::Invalid: return "invalid";
    case UploadOutcome::DottedName: return "dotted-name";
    case UploadOutcome::Refused: return "refused";
    case UploadOutcome::Unreachable: break;
  }
  return "unreachable";
}

void Upload(CliContext& context, std::string pendingRtttl, const std::string& name,
            const std::string& caption) {
  // Taken before UploadRtttl, which may escape the pending text in place, so that the name matches
  // the one sent. It is answered even when the melody was refused.
  std::string fileName = UploadFileName(name, pendingRtttl);
  CatalogueSession session(context);
  UploadOutcome outcome =
      UploadRtttl(session.Connection(), pendingRtttl, name, context.ConsoleBoxes());
  // UploadRtttl has already shown its own box; this adds the exit status and, without --json, a
  // line naming the catalogue's address.
  if (outcome == UploadOutcome::Unreachable) ReportUnreachable(context, session.Connection());
  if (outcome != UploadOutcome::Sent) context.exitCode = kExitFailed;
  context.Answer({{"outcome", OutcomeName(outcome)},
                  {"fileName", fileName},
                  {"caption", caption}},
                 "");
}

void RunUpload(CliContext& context, const UploadOptions& options) {
  if (options.text) {
    Upload(context, *options.text, RtttlUploadName(*options.text), "");
    return;
  }
  ComposerOutcome composed = RunComposerSteps(options.name, options.tempo, *options.composer);
  // The warning label is no message box: a plain line on standard error.
  if (!context.json && !composed.Caption.empty()) std::cerr << TerminalText(composed.Caption) << "\n";
  if (composed.Refusal || !composed.PendingRtttl) {
    if (composed.Refusal) context.ConsoleBoxes().ShowMessage(*composed.Refusal);
    context.exitCode = kExitFailed;
    context.Answer({{"outcome", "refused"}, {"caption", composed.Caption}}, "");
    return;
  }
  Upload(context, *composed.PendingRtttl, options.name, composed.Caption);
}

}  // namespace

void AddUploadCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "upload", "Sube una melodía al catálogo, escrita en RTTTL o en notación del compositor");
  auto options = std::make_shared<UploadOptions>();
  auto* text = command->add_option("--text", options->text, "Melodía en RTTTL");
  auto* composer =
      command->add_option("--composer", options->composer, "Melodía en notación del compositor");
  auto* name = command->add_option("--name", options->name, "Nombre de la melodía (compositor)");
  auto* tempo = command->add_option("--tempo", options->tempo, "Tempo (compositor)");
  // The parser enforces these rules before the callback: --text stands alone, --composer requires
  // both --name and --tempo, and neither of those is accepted without --composer. RunUpload relies
  // on this when it reads the composer text without testing it.
  text->excludes(composer)->excludes(name)->excludes(tempo);
  composer->needs(name)->needs(tempo);
  name->needs(composer);
  tempo->needs(composer);
  command->callback([&context, command, options] {
    if (command->count("--text") + command->count("--composer") == 0) {
      // Thrown inside cli.parse, so main catches it like other usage errors and returns status 2.
      throw CLI::RequiredError("--text o --composer");
    }
    RunUpload(context, *options);
  });
}

}  // namespace tv
