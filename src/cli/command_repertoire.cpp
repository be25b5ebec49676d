/*
 * Registers the subcommand that answers with the melodies stored on this machine.
 */
#include "catalogue/repertoire_list.h"
#include "cli/catalogue_session.h"
#include "cli/commands.h"

namespace tv {

void AddRepertoireCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand(
      "repertoire", "Lista las melodías guardadas, como la vista del repertorio");
  // The program folder is resolved and prepared by App() only when the command runs.
  command->callback([&context] { AnswerList(context, BuildRepertoireList(context.App().ProgramFolder())); });
}

}  // namespace tv
