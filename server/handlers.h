#pragma once

#include <httplib.h>

#include <string>

#include "store_pool.h"

namespace tv::server {

struct CatalogueLimits {
  std::size_t search_results = 200;  // a one-letter query must not send the whole catalogue
  std::size_t random_list = 20;
  std::size_t newest_on_pages = 20;
  std::size_t newest_on_start_page = 5;
};

// Serves the catalogue's addresses from the pool's database. newest_version
// is the program version the start page offers.
void InstallCatalogueRoutes(httplib::Server& server, StorePool& stores, std::string newest_version,
                            CatalogueLimits limits = {});

}  // namespace tv::server
