/*
 * Gives the commands a connection to the catalogue and a common way to answer with a list.
 * AnswerCatalogueListing renames the marker, opens a session, runs the command's fetch on it and
 * prints what came back; the connection is meant for use only while that session lives. A
 * catalogue that was not reached still gets an answer, with the exit status set by
 * ReportUnreachable.
 */
#include "cli/catalogue_session.h"

#include <iostream>

#include "catalogue/update_marker.h"
#include "core/text_encoding.h"
#include "platform/network_library.h"

namespace tv {
namespace {

// Takes the place of the real client, so that callers meet an ordinary failed reply and need no
// null test.
class NoNetwork : public HttpClient {
 public:
  HttpReply Get(const HttpRequest& /*request*/) override { return {"", HttpFailure::Unreachable, ""}; }
};

std::unique_ptr<HttpClient> OpenHttpClient(CliContext& context, const CatalogueSettings& settings) {
  std::string failure;
  NetworkLibrary* network = LoadNetworkLibrary(failure);
  if (network != nullptr) return network->NewHttpClient(settings.connectTimeout, settings.totalTimeout);
  context.App().dialogs().Show(failure, kProgramTitle, DialogIcon::Exclamation);
  return std::make_unique<NoNetwork>();
}

}  // namespace

// Members are initialised in the order the class declares them: the client needs the settings'
// timeouts, and the connection needs both.
CatalogueSession::CatalogueSession(CliContext& context)
    : settings_(ReadCatalogueSettings(context.Settings(), context.serverOption)),
      http_(OpenHttpClient(context, settings_)),
      connection_{*http_, settings_.baseUrl} {}

void AnswerList(CliContext& context, const MelodyList& list, nlohmann::json extra) {
  nlohmann::json entries = nlohmann::json::array();
  std::string text;
  for (const ListEntry& entry : list) {
    // JSON holds UTF-8 only; a file name from an older system may not be.
    entries.push_back({{"text", ToUtf8(entry.text)}, {"number", entry.MelodyNumber}});
    text += entry.text + "\t" + std::to_string(entry.MelodyNumber) + "\n";
  }
  // Answer ends the text with its own newline, so the last one here would leave a blank line.
  if (!text.empty()) text.pop_back();
  if (extra.is_null()) extra = nlohmann::json::object();
  extra["entries"] = std::move(entries);
  context.Answer(std::move(extra), text);
}

void AnswerCatalogueListing(
    CliContext& context,
    const std::function<CatalogueListing(const CatalogueConnection&)>& fetch) {
  RenameUpdateMarker(context.App().ProgramFolder());
  CatalogueSession session(context);
  CatalogueListing listing = fetch(session.Connection());
  if (!listing.reached) ReportUnreachable(context, session.Connection());
  AnswerList(context, listing.entries, {{"reached", listing.reached}});
}

void ReportUnreachable(CliContext& context, const CatalogueConnection& catalogue) {
  context.exitCode = kExitFailed;
  if (!context.json) {
    std::cerr << "tonoverbena-cli: no se ha podido conectar con el catálogo " << catalogue.baseUrl
              << "\n";
  }
}

}  // namespace tv
