#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>

#include "melody_store.h"

struct sqlite3;

namespace tv::server {
class SqliteStatement;
}

namespace tv::server {

// The catalogue in an SQLite database through one connection (WAL mode), its
// statements prepared once. Search reads a trigram index of the folded titles
// and names when the query's words are rare, and the folded titles in order
// when they are common.
class SqliteMelodyStore final : public MelodyStore {
 public:
  explicit SqliteMelodyStore(const std::filesystem::path& database);
  ~SqliteMelodyStore() override;
  SqliteMelodyStore(const SqliteMelodyStore&) = delete;
  SqliteMelodyStore& operator=(const SqliteMelodyStore&) = delete;

  AddResult Add(const StoredMelody& melody) override;
  std::size_t AddAll(const std::vector<StoredMelody>& melodies) override;
  std::optional<std::string> FindText(std::string_view file_name) override;
  std::vector<CatalogueEntry> Search(const std::vector<std::string>& folded_words, std::size_t limit) override;
  std::vector<CatalogueEntry> Random(std::size_t count) override;
  std::vector<CatalogueEntry> Newest(std::size_t count) override;
  std::vector<std::string> AllFileNames() override;
  std::int64_t Count() override;

 private:
  struct Statements;
  void Execute(const char* sql);
  void IndexTheSearchKeys();
  std::int64_t MaxId();
  std::vector<CatalogueEntry> ReadCandidates(const std::vector<std::int64_t>& ids,
                                             const std::vector<std::string>& words, std::size_t limit);
  SqliteStatement& ScanStatement(std::size_t words);
  std::vector<CatalogueEntry> Scan(const std::vector<std::string>& words, std::size_t limit);
  void RememberCommonWord(const std::string& word, double matches);
  struct IndexEstimate {
    double matches;
    std::optional<std::vector<std::int64_t>> all;  // when there are few
  };
  IndexEstimate Estimate(const std::string& text, double rows);
  std::vector<std::int64_t> Candidates(const std::string& query, std::size_t most);
  std::optional<std::vector<std::int64_t>> FewCandidates(const std::vector<std::string>& words);

  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::unordered_map<std::string, double> common_words_;  // estimated matches of words seen often
  std::mt19937_64 random_;
};

}  // namespace tv::server
