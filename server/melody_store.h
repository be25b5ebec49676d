#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "upload_rules.h"

namespace tv::server {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One melody as the lists and pages show it.
struct CatalogueEntry {
  std::string title;
  std::string file_name;
};

// Where the catalogue keeps its melodies. One instance serves one thread at a
// time; every failure throws StoreError.
class MelodyStore {
 public:
  virtual ~MelodyStore() = default;

  enum class AddResult { kAdded, kDuplicate };
  virtual AddResult Add(const StoredMelody& melody) = 0;
  // Adds all in one transaction; a file name already present is skipped.
  virtual std::size_t AddAll(const std::vector<StoredMelody>& melodies) = 0;

  virtual std::optional<std::string> FindText(std::string_view file_name) = 0;
  // Melodies whose title or name hold every one of the folded words, in the
  // order of their folded title, then name, then file name.
  virtual std::vector<CatalogueEntry> Search(const std::vector<std::string>& folded_words, std::size_t limit) = 0;
  // Up to count distinct melodies drawn at random.
  virtual std::vector<CatalogueEntry> Random(std::size_t count) = 0;
  virtual std::vector<CatalogueEntry> Newest(std::size_t count) = 0;
  virtual std::vector<std::string> AllFileNames() = 0;
  virtual std::int64_t Count() = 0;
};

}  // namespace tv::server
