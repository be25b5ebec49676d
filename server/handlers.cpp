#include "handlers.h"

#include <iostream>
#include <optional>
#include <utility>
#include <variant>

#include "pages.h"
#include "replies.h"
#include "search_text.h"
#include "upload_rules.h"

namespace tv::server {
namespace {

constexpr std::string_view kMelodyPrefix = "/tonos/";

void Upload(MelodyStore& store, const HttpRequest& request, HttpReply& reply) {
  const std::string file_name = request.Param("filename");
  const UploadCheck check = CheckUpload(file_name, request.Param("contents"));
  if (const auto* refusal = std::get_if<UploadRefusal>(&check)) {
    reply.status = 400;
    reply.body = RefusalMessage(*refusal, file_name);
    return;
  }
  if (store.Add(std::get<StoredMelody>(check)) == MelodyStore::AddResult::kDuplicate) {
    reply.status = 409;
    reply.body = RefusalMessage(UploadRefusal::kDuplicate, file_name);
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

void CatalogueRoutes::Route(MelodyStore& store, const HttpRequest& request, HttpReply& reply) {
  const std::string& path = request.path;
  if (path == "/listatonos.php") {
    reply.body = ListReply(store.Search(SearchWords(request.Param("cadenadebusqueda")), limits_.search_results));
  } else if (path == "/azar.php") {
    reply.body = ListReply(store.Random(limits_.random_list));
  } else if (path.size() > kMelodyPrefix.size() && path.starts_with(kMelodyPrefix)) {
    Melody(store, std::string_view(path).substr(kMelodyPrefix.size()), reply);
  } else if (path == "/todoslostonos.php") {
    reply.body = AllNamesReply(store.AllFileNames());
  } else if (path == "/uploadertonos.php") {
    Upload(store, request, reply);
  } else if (path == "/mini.php") {
    reply = {200, StartPage(request.Param("version"), newest_version_, store.Count(),
                            store.Newest(limits_.newest_on_start_page)),
             kHtml};
  } else if (path == "/mini906.php") {
    reply = {200, Page906(store.Count(), store.Newest(limits_.newest_on_pages)), kHtml};
  } else if (path == "/banners.php") {
    reply = {200, BannerPage(Latest(store)), kHtml};
  } else {
    reply = NoSuchAddress();
  }
}

}  // namespace tv::server
