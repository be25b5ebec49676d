/*
 * Turns a catalogue request into a status and a body, chosen by method and path. Answer filters
 * the method and catches what Route throws; Route hands searches, single melodies and uploads to
 * their own methods and the remaining paths to Overview. Searches and melodies pass through
 * Remembered, which keeps replies by catalogue generation, while lists and pages are built afresh
 * from the in-memory copy. Without a copy, both go to a store from the pool.
 */
#include "handlers.h"

#include <algorithm>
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

// Takes either a store or the in-memory copy, since both offer Newest. An empty catalogue gives
// nullopt, which is passed on to BannerPage.
template <typename Catalogue>
std::optional<CatalogueEntry> Latest(Catalogue& catalogue) {
  std::vector<CatalogueEntry> newest = catalogue.Newest(1);
  if (newest.empty()) {
    return std::nullopt;
  }
  return std::move(newest.front());
}

// The words in one order, as the reply does not depend on theirs.
std::string SearchKey(std::vector<std::string> words) {
  // The words are a copy, so sorting leaves the caller's order alone. "sol mi" and "mi sol" share
  // one key, and the line break before each word keeps "ab", "c" apart from "a", "bc".
  std::sort(words.begin(), words.end());
  std::string key(kSearchPath);
  for (const std::string& word : words) {
    key.append(1, '\n').append(word);
  }
  return key;
}

HttpReply NoSuchAddress() { return {404, "No existe esa dirección en el catálogo."}; }

}  // namespace

// The copy and the reply cache are kept as plain pointers, so both must outlive the routes.
CatalogueRoutes::CatalogueRoutes(StorePool& stores, CatalogueCopy& copy, ReplyCache& replies,
                                 std::string newest_version, CatalogueLimits limits)
    : stores_(stores), copy_(&copy), replies_(&replies), newest_version_(std::move(newest_version)), limits_(limits) {}

// Remembered tests copy_ alone before it uses replies_, so the two pointers must be null together
// or set together.
CatalogueRoutes::CatalogueRoutes(StorePool& stores, std::string newest_version, CatalogueLimits limits)
    : stores_(stores), copy_(nullptr), replies_(nullptr), newest_version_(std::move(newest_version)), limits_(limits) {}

// A store failure answers 500 and is logged; it never takes the server down.
HttpReply CatalogueRoutes::Answer(const HttpRequest& request) {
  // Uploads come in as GET too: the path alone tells them from reads.
  if (request.method != "GET" && request.method != "HEAD") {
    return NoSuchAddress();
  }
  try {
    return Route(request);
  } catch (const std::exception& error) {
    std::cerr << "Error al atender " << request.path << ": " << error.what() << std::endl;
    return {500, "Error interno del catálogo."};
  }
}

// The generation is read before the store is, so a reply made while an
// upload lands is kept under the generation it may predate.
HttpReply CatalogueRoutes::Remembered(const std::string& key,
                                      const std::function<HttpReply(MelodyStore&)>& answer) {
  if (copy_ == nullptr) {
    return answer(*stores_.Acquire());
  }
  const std::uint64_t generation = copy_->Generation();
  if (auto kept = replies_->Find(key, generation)) {
    return std::move(*kept);
  }
  HttpReply reply = answer(*stores_.Acquire());
  // A 404 is kept like any other reply, and a later upload of that melody moves the generation it
  // is looked up under. When answer throws, this line is not reached, so a failure is not
  // remembered.
  replies_->Keep(key, reply, generation);
  return reply;
}

HttpReply CatalogueRoutes::Search(const HttpRequest& request) {
  auto words = SearchWords(request.Param(kSearchWordsParameter));
  // Checked before Remembered, so a search with too many words takes neither a store nor a place
  // among the kept replies.
  if (words.size() > kMaxSearchWords) {
    return {400, TooManyWordsMessage()};
  }
  return Remembered(SearchKey(words), [&](MelodyStore& store) {
    return HttpReply{200, ListReply(store.Search(words, limits_.search_results))};
  });
}

HttpReply CatalogueRoutes::Melody(std::string_view file_name) {
  return Remembered(std::string(kMelodyPathPrefix).append(file_name), [&](MelodyStore& store) {
    if (const auto text = store.FindText(file_name)) {
      return HttpReply{200, *text + "\n"};
    }
    return HttpReply{404, "Esa melodía no está en el catálogo."};
  });
}

HttpReply CatalogueRoutes::Upload(const HttpRequest& request) {
  const std::string file_name = request.Param(kUploadFileNameParameter);
  const std::string contents = request.Param(kUploadContentsParameter);
  const UploadCheck check = CheckUploadRules(file_name, contents);
  if (const auto* refusal = std::get_if<UploadRefusal>(&check)) {
    return {400, UploadRefusalMessage(*refusal, file_name, contents)};
  }
  // The rule check is given just the name and the text, so a duplicate shows up here, in the
  // result of Add.
  const auto added = stores_.Acquire()->Add(std::get<StoredMelody>(check));
  // The uploader's next request already finds it, even when another process stored it first.
  if (copy_ != nullptr) {
    copy_->Refresh();
  }
  if (added == MelodyStore::AddResult::kDuplicate) {
    return {409, UploadRefusalMessage(UploadRefusal::kDuplicate, file_name, contents)};
  }
  return {200, StoredMessage(file_name)};
}

HttpReply CatalogueRoutes::Route(const HttpRequest& request) {
  const std::string& path = request.path;
  if (path == kSearchPath) {
    return Search(request);
  }
  // The path must be longer than the prefix: the bare prefix names no melody and falls through to
  // the checks below.
  if (path.size() > kMelodyPathPrefix.size() && path.starts_with(kMelodyPathPrefix)) {
    return Melody(std::string_view(path).substr(kMelodyPathPrefix.size()));
  }
  if (path == kUploadPath) {
    return Upload(request);
  }
  if (copy_ == nullptr) {
    return Overview(*stores_.Acquire(), request);
  }
  // Overview does not go through Remembered, so without this call a change made by another process
  // could go unnoticed here. The number itself is not needed.
  copy_->Generation();  // the replies below are drawn from the copy
  return Overview(*copy_, request);
}

template <typename Catalogue>
HttpReply CatalogueRoutes::Overview(Catalogue& catalogue, const HttpRequest& request) {
  const std::string& path = request.path;
  if (path == kRandomListPath) {
    return {200, ListReply(catalogue.Random(limits_.random_list))};
  }
  if (path == kAllMelodiesPath) {
    return {200, AllNamesReply(catalogue.AllFileNames())};
  }
  if (path == kStartPagePath) {
    return {200,
            StartPage(request.Param(kVersionParameter), newest_version_, catalogue.Count(),
                      catalogue.Newest(limits_.newest_on_start_page)),
            kHtml};
  }
  if (path == kPage906Path) {
    return {200, Page906(catalogue.Count(), catalogue.Newest(limits_.newest_on_pages)), kHtml};
  }
  if (path == kBannerPath) {
    return {200, BannerPage(Latest(catalogue)), kHtml};
  }
  return NoSuchAddress();
}

}  // namespace tv::server
