#pragma once

#include <string>
#include <string_view>

#include "catalogue/catalogue_connection.h"
#include "catalogue/list_entry.h"

namespace tv {

// Appends one entry per record of a list reply (records closed by ")498",
// anything after the last one ignored). With the short form allowed, a
// record whose title equals its name shows the name alone; otherwise every
// entry reads title + " (" + name + ")".
void ParseCatalogueList(std::string_view reply, bool shortFormAllowed, MelodyList& list);

// A list the search view shows. When the request failed, `reached` is false,
// the list is empty and failureMessage tells the user why.
struct CatalogueListing {
  MelodyList entries;
  bool reached = true;
  std::string failureMessage;
};

// Search by words (as typed) and the random list. A reply without records
// gives the two no-result entries.
CatalogueListing SearchCatalogue(const CatalogueConnection& catalogue, const std::string& words);
CatalogueListing RandomCatalogueList(const CatalogueConnection& catalogue);

}  // namespace tv
