/*
 * Registers the subcommand that hands RandomCatalogueList to the listing steps shared with the
 * search.
 */
#include "cli/catalogue_session.h"
#include "cli/commands.h"

namespace tv {

void AddRandomCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command = cli.add_subcommand("random", "Pide al catálogo melodías al azar");
  command->callback([&context] { AnswerCatalogueListing(context, RandomCatalogueList); });
}

}  // namespace tv
