#pragma once

#include <string>
#include <vector>

#include "melody_store.h"

namespace tv::server {

// A list reply: each entry as title " (" file name ")498".
std::string ListReply(const std::vector<CatalogueEntry>& entries);

// The all-melodies reply: one file name a line.
std::string AllNamesReply(const std::vector<std::string>& file_names);

}  // namespace tv::server
