#include "handlers.h"

#include <functional>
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

constexpr const char* kPlainText = "text/plain; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";

// A store failure answers 500 and is logged; it never takes the server down.
httplib::Server::Handler Guarded(StorePool& stores, std::function<void(MelodyStore&, const httplib::Request&,
                                                                       httplib::Response&)> handler) {
  return [&stores, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    try {
      auto store = stores.Acquire();
      handler(*store, request, response);
    } catch (const std::exception& error) {
      std::cerr << "Error al atender " << request.path << ": " << error.what() << std::endl;
      response.status = 500;
      response.set_content("Error interno del catálogo.", kPlainText);
    }
  };
}

void Upload(MelodyStore& store, const httplib::Request& request, httplib::Response& response) {
  const std::string file_name = request.get_param_value(std::string(kUploadFileNameParameter));
  const std::string contents = request.get_param_value(std::string(kUploadContentsParameter));
  const UploadCheck check = CheckUploadRules(file_name, contents);
  if (const auto* refusal = std::get_if<UploadRefusal>(&check)) {
    response.status = 400;
    response.set_content(UploadRefusalMessage(*refusal, file_name, contents), kPlainText);
    return;
  }
  if (store.Add(std::get<StoredMelody>(check)) == MelodyStore::AddResult::kDuplicate) {
    response.status = 409;
    response.set_content(UploadRefusalMessage(UploadRefusal::kDuplicate, file_name, contents), kPlainText);
    return;
  }
  response.set_content(StoredMessage(file_name), kPlainText);
}

std::optional<CatalogueEntry> Latest(MelodyStore& store) {
  std::vector<CatalogueEntry> newest = store.Newest(1);
  if (newest.empty()) {
    return std::nullopt;
  }
  return std::move(newest.front());
}

}  // namespace

void InstallCatalogueRoutes(httplib::Server& server, StorePool& stores, std::string newest_version,
                            CatalogueLimits limits) {
  server.Get(std::string(kSearchPath), Guarded(stores, [limits](MelodyStore& store, const auto& request, auto& response) {
    const auto words = SearchWords(request.get_param_value(std::string(kSearchWordsParameter)));
    if (words.size() > kMaxSearchWords) {
      response.status = 400;
      response.set_content(TooManyWordsMessage(), kPlainText);
      return;
    }
    response.set_content(ListReply(store.Search(words, limits.search_results)), kPlainText);
  }));
  server.Get(std::string(kRandomListPath), Guarded(stores, [limits](MelodyStore& store, const auto&, auto& response) {
    response.set_content(ListReply(store.Random(limits.random_list)), kPlainText);
  }));
  server.Get(std::string(kMelodyPathPrefix) + "(.+)", Guarded(stores, [](MelodyStore& store, const auto& request, auto& response) {
    if (const auto text = store.FindText(request.matches[1].str())) {
      response.set_content(*text + "\n", kPlainText);
    } else {
      response.status = 404;
      response.set_content("Esa melodía no está en el catálogo.", kPlainText);
    }
  }));
  server.Get(std::string(kAllMelodiesPath), Guarded(stores, [](MelodyStore& store, const auto&, auto& response) {
    response.set_content(AllNamesReply(store.AllFileNames()), kPlainText);
  }));
  server.Get(std::string(kUploadPath), Guarded(stores, Upload));
  server.Get(std::string(kStartPagePath), Guarded(stores, [limits, newest_version](MelodyStore& store, const auto& request,
                                                                   auto& response) {
    response.set_content(StartPage(request.get_param_value(std::string(kVersionParameter)), newest_version, store.Count(),
                                   store.Newest(limits.newest_on_start_page)),
                         kHtml);
  }));
  server.Get(std::string(kPage906Path), Guarded(stores, [limits](MelodyStore& store, const auto&, auto& response) {
    response.set_content(Page906(store.Count(), store.Newest(limits.newest_on_pages)), kHtml);
  }));
  server.Get(std::string(kBannerPath), Guarded(stores, [](MelodyStore& store, const auto&, auto& response) {
    response.set_content(BannerPage(Latest(store)), kHtml);
  }));
  server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) {
      response.set_content(response.status == 404 ? "No existe esa dirección en el catálogo." : "Petición no válida.",
                           kPlainText);
    }
  });
}

}  // namespace tv::server
