/*
 * Joins the typed words into one query and answers with the catalogue's matches.
 */
#include "cli/catalogue_session.h"
#include "cli/commands.h"

namespace tv {

void AddSearchCommand(CLI::App& cli, CliContext& context) {
  CLI::App* command =
      cli.add_subcommand("search", "Busca melodías en el catálogo por palabras");
  auto words = std::make_shared<std::vector<std::string>>();
  command->add_option("words", *words, "Palabras que se buscan");
  command->callback([&context, words] {
    std::string typed;
    // The words "a" and "b" give "a b"; no words give an empty query.
    for (const std::string& word : *words) typed += (typed.empty() ? "" : " ") + word;
    // The reference to typed holds because the listing calls this function before it returns.
    AnswerCatalogueListing(context, [&typed](const CatalogueConnection& catalogue) {
      return SearchCatalogue(catalogue, typed);
    });
  });
}

}  // namespace tv
