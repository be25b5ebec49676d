#pragma once

#include <string>

#include "http_exchange.h"
#include "store_pool.h"

namespace tv::server {

struct CatalogueLimits {
  std::size_t search_results = 200;  // a one-letter query must not send the whole catalogue
  std::size_t random_list = 20;
  std::size_t newest_on_pages = 20;
  std::size_t newest_on_start_page = 5;
};

// The catalogue's addresses, answered from the pool's database. newest_version
// is the program version the start page offers.
class CatalogueRoutes {
 public:
  CatalogueRoutes(StorePool& stores, std::string newest_version, CatalogueLimits limits = {});

  // Any request: GET (and HEAD) of a catalogue address, else 404.
  HttpReply Answer(const HttpRequest& request);

 private:
  void Route(MelodyStore& store, const HttpRequest& request, HttpReply& reply);
  // Repeated words count once; more words than the cap get a clear refusal.
  void Search(MelodyStore& store, const HttpRequest& request, HttpReply& reply) const;

  StorePool& stores_;
  std::string newest_version_;
  CatalogueLimits limits_;
};

}  // namespace tv::server
