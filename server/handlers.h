#pragma once

#include <functional>
#include <string>

#include "catalogue_copy.h"
#include "http_exchange.h"
#include "reply_cache.h"
#include "store_pool.h"

namespace tv::server {

struct CatalogueLimits {
  std::size_t search_results = 200;  // a one-letter query must not send the whole catalogue
  std::size_t random_list = 20;
  std::size_t newest_on_pages = 20;
  std::size_t newest_on_start_page = 5;
};

// The catalogue's addresses, answered from the pool's database, its copy in
// memory and the replies already given for the same catalogue.
// newest_version is the program version the start page offers.
class CatalogueRoutes {
 public:
  CatalogueRoutes(StorePool& stores, CatalogueCopy& copy, ReplyCache& replies, std::string newest_version,
                  CatalogueLimits limits = {});
  // Without a copy or kept replies: every answer comes from the database,
  // which other servers share (PostgreSQL), so that no process holds state.
  CatalogueRoutes(StorePool& stores, std::string newest_version, CatalogueLimits limits = {});

  // Any request: GET (and HEAD) of a catalogue address, else 404.
  HttpReply Answer(const HttpRequest& request);

 private:
  HttpReply Route(const HttpRequest& request);
  // Repeated words count once; more words than the cap get a clear refusal.
  HttpReply Search(const HttpRequest& request);
  HttpReply Melody(std::string_view file_name);
  HttpReply Upload(const HttpRequest& request);
  // The kept reply for key, or the one answer makes, kept for the catalogue as it was before.
  HttpReply Remembered(const std::string& key, const std::function<HttpReply(MelodyStore&)>& answer);
  // The lists and pages drawn from the whole catalogue: its copy, or the store.
  template <typename Catalogue>
  HttpReply Overview(Catalogue& catalogue, const HttpRequest& request);

  StorePool& stores_;
  CatalogueCopy* copy_;
  ReplyCache* replies_;
  std::string newest_version_;
  CatalogueLimits limits_;
};

}  // namespace tv::server
