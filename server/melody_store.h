#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "upload_rules.h"

struct sqlite3;
struct sqlite3_stmt;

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

// The catalogue's SQLite database through one connection (WAL mode). One
// instance serves one thread at a time; every failure throws StoreError.
class MelodyStore {
 public:
  explicit MelodyStore(const std::filesystem::path& database);
  ~MelodyStore();
  MelodyStore(const MelodyStore&) = delete;
  MelodyStore& operator=(const MelodyStore&) = delete;

  enum class AddResult { kAdded, kDuplicate };
  AddResult Add(const StoredMelody& melody);
  // Adds all in one transaction; a file name already present is skipped.
  std::size_t AddAll(const std::vector<StoredMelody>& melodies);

  std::optional<std::string> FindText(std::string_view file_name);
  // Melodies whose title or name hold every one of the folded words.
  std::vector<CatalogueEntry> Search(const std::vector<std::string>& folded_words, std::size_t limit);
  std::vector<CatalogueEntry> Random(std::size_t count);
  std::vector<CatalogueEntry> Newest(std::size_t count);
  std::vector<std::string> AllFileNames();
  std::int64_t Count();

 private:
  class Statement;
  void Execute(const char* sql);
  sqlite3_stmt* Prepare(std::string_view sql);
  [[noreturn]] void Fail(const char* what);
  std::vector<CatalogueEntry> ReadEntries(Statement& statement);
  std::int64_t MaxId();

  sqlite3* db_ = nullptr;
  std::mt19937_64 random_;
};

}  // namespace tv::server
