#include "catalogue/repertoire_list.h"
#include "cli/catalogue_session.h"
#include "cli/commands.h"

namespace tv {

void AddRepertoireCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "repertoire", "Lista las melodías guardadas, como la vista del repertorio");
  command->callback([&context] {
    MelodyList list = BuildRepertoireList(context.App().ProgramFolder());
    // Without its folder there is no repertoire to list.
    if (!context.ProgramFolderReady()) context.exitCode = kExitFailed;
    AnswerList(context, list);
  });
}

}  // namespace tv
