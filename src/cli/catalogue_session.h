#pragma once

#include <functional>
#include <memory>

#include "catalogue/catalogue_connection.h"
#include "catalogue/catalogue_list.h"
#include "catalogue/catalogue_settings.h"
#include "catalogue/list_entry.h"
#include "cli/cli_context.h"

namespace tv {

// The catalogue a command talks to: the stored base URL, or --server, with
// the stored timeouts, over the network library. Without that library every
// request fails as unreachable, and the user is told why once.
class CatalogueSession {
 public:
  explicit CatalogueSession(CliContext& context);
  CatalogueSession(const CatalogueSession&) = delete;
  CatalogueSession& operator=(const CatalogueSession&) = delete;

  const CatalogueConnection& Connection() const { return connection_; }

 private:
  CatalogueSettings settings_;
  std::unique_ptr<HttpClient> http_;
  CatalogueConnection connection_;
};

// Answers with a list: "text<TAB>number" lines, or {"entries": [...]}.
void AnswerList(CliContext& context, const MelodyList& list, nlohmann::json extra = {});

// What the search and random commands share: they stand for the search view,
// whose entry renames the update marker; then the list is fetched and shown.
void AnswerCatalogueListing(
    CliContext& context,
    const std::function<CatalogueListing(const CatalogueConnection&)>& fetch);

// Tells, besides the exit status, that the catalogue could not be reached.
void ReportUnreachable(CliContext& context, const CatalogueConnection& catalogue);

}  // namespace tv
