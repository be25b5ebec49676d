#include "handlers.h"

#include <iostream>
#include <optional>
#include <utility>
#include <variant>

#include "catalogue/protocol.h"
#include "pages.h"
#include "replies.h"
#include "search_text.h"

namespace tv::server {
namespace {

void Upload(MelodyStore& store, const HttpRequest& request, HttpReply& reply) {
  const std::string file_name = request.Param(kUploadFileNameParameter);
  const std::string contents = request.Param(kUploadContentsParameter);
  const UploadCheck check = CheckUploadRules(file_name, contents);
  if (const auto* refusal = std::get_if<UploadRefusal>(&check)) {
    reply.status = 400;
    reply.body = UploadRefusalMessage(*refusal, file_name, contents);
    return;
  }
  if (store.Add(std::get<StoredMelody>(check)) == MelodyStore::AddResult::kDuplicate) {
    reply.status = 409;
    reply.body = UploadRefusalMessage(UploadRefusal::kDuplicate, file_name, contents);
    return;
  }
  reply.body = StoredMessage(file_name);
}

void Melody(MelodyStore& store, std::string_view file_name, HttpReply& reply) {
  if (const auto text = store.FindText(file_name)) {
    reply.body = *text + "\n";
  } else {
    reply.status = 404;
    reply.body = "Esa melodía no está en el catálogo.";
  }
}

std::optional<CatalogueEntry> Latest(MelodyStore& store) {
  std::vector<CatalogueEntry> newest = store.Newest(1);
  if (newest.empty()) {
    return std::nullopt;
  }
  return std::move(newest.front());
}

HttpReply NoSuchAddress() { return {404, "No existe esa dirección en el catálogo."}; }

}  // namespace

CatalogueRoutes::CatalogueRoutes(StorePool& stores, std::string newest_version, CatalogueLimits limits)
    : stores_(stores), newest_version_(std::move(newest_version)), limits_(limits) {}

// A store failure answers 500 and is logged; it never takes the server down.
HttpReply CatalogueRoutes::Answer(const HttpRequest& request) {
  if (request.method != "GET" && request.method != "HEAD") {
    return NoSuchAddress();
  }
  HttpReply reply;
  try {
    auto store = stores_.Acquire();
    Route(*store, request, reply);
  } catch (const std::exception& error) {
    std::cerr << "Error al atender " << request.path << ": " << error.what() << std::endl;
    return {500, "Error interno del catálogo."};
  }
  return reply;
}

void CatalogueRoutes::Search(MelodyStore& store, const HttpRequest& request, HttpReply& reply) const {
  const auto words = SearchWords(request.Param(kSearchWordsParameter));
  if (words.size() > kMaxSearchWords) {
    reply.status = 400;
    reply.body = TooManyWordsMessage();
    return;
  }
  reply.body = ListReply(store.Search(words, limits_.search_results));
}

void CatalogueRoutes::Route(MelodyStore& store, const HttpRequest& request, HttpReply& reply) {
  const std::string& path = request.path;
  if (path == kSearchPath) {
    Search(store, request, reply);
  } else if (path == kRandomListPath) {
    reply.body = ListReply(store.Random(limits_.random_list));
  } else if (path.size() > kMelodyPathPrefix.size() && path.starts_with(kMelodyPathPrefix)) {
    Melody(store, std::string_view(path).substr(kMelodyPathPrefix.size()), reply);
  } else if (path == kAllMelodiesPath) {
    reply.body = AllNamesReply(store.AllFileNames());
  } else if (path == kUploadPath) {
    Upload(store, request, reply);
  } else if (path == kStartPagePath) {
    reply = {200, StartPage(request.Param(kVersionParameter), newest_version_, store.Count(),
                            store.Newest(limits_.newest_on_start_page)),
             kHtml};
  } else if (path == kPage906Path) {
    reply = {200, Page906(store.Count(), store.Newest(limits_.newest_on_pages)), kHtml};
  } else if (path == kBannerPath) {
    reply = {200, BannerPage(Latest(store)), kHtml};
  } else {
    reply = NoSuchAddress();
  }
}

}  // namespace tv::server
