/*
 * Declares the melody store that keeps its catalogue in an SQLite file. One connection and one
 * random generator serve all its calls, so an object must not be used by two threads at once.
 */
#pragma once

#include <filesystem>
#include <random>

#include "melody_store.h"

// Pointers need only these declarations, which spares includers sqlite3.h.
struct sqlite3;
struct sqlite3_stmt;

namespace tv::server {

// The catalogue in an SQLite database through one connection (WAL mode).
class SqliteMelodyStore final : public MelodyStore {
 public:
  explicit SqliteMelodyStore(const std::filesystem::path& database);
  ~SqliteMelodyStore() override;
  // The destructor closes the connection, so a copy would close it twice.
  SqliteMelodyStore(const SqliteMelodyStore&) = delete;
  SqliteMelodyStore& operator=(const SqliteMelodyStore&) = delete;

  AddResult Add(const StoredMelody& melody) override;
  // Runs as one transaction: duplicates are skipped and not counted, while an exception rolls back
  // the whole batch.
  std::size_t AddAll(const std::vector<StoredMelody>& melodies) override;
  std::optional<std::string> FindText(std::string_view file_name) override;
  std::vector<CatalogueEntry> Search(const std::vector<std::string>& folded_words, std::size_t limit) override;
  std::vector<CatalogueEntry> Random(std::size_t count) override;
  std::vector<CatalogueEntry> Newest(std::size_t count) override;
  std::vector<std::string> AllFileNames() override;
  std::int64_t Count() override;

 private:
  class Statement;
  void Execute(const char* sql);
  sqlite3_stmt* Prepare(std::string_view sql);
  [[noreturn]] void Fail(const char* what);
  std::vector<CatalogueEntry> ReadEntries(Statement& statement);
  // Zero for an empty table. Gaps in the ids make it an upper bound on the rows, not their count.
  std::int64_t MaxId();

  sqlite3* db_ = nullptr;
  std::mt19937_64 random_;
};

}  // namespace tv::server
