#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "melody_store.h"

struct pg_conn;
struct pg_result;

namespace tv::server {

// The catalogue in a PostgreSQL database through one connection. The server
// keeps nothing of its own: any number of servers may share one database.
// One instance serves one thread at a time; every failure throws StoreError.
class PostgresMelodyStore final : public MelodyStore {
 public:
  // connection is a libpq connection string or postgresql:// URI.
  explicit PostgresMelodyStore(const std::string& connection);
  ~PostgresMelodyStore() override;
  PostgresMelodyStore(const PostgresMelodyStore&) = delete;
  PostgresMelodyStore& operator=(const PostgresMelodyStore&) = delete;

  AddResult Add(const StoredMelody& melody) override;
  // Servers that start together load the same melodies one after the other.
  std::size_t AddAll(const std::vector<StoredMelody>& melodies) override;
  std::optional<std::string> FindText(std::string_view file_name) override;
  std::vector<CatalogueEntry> Search(const std::vector<std::string>& folded_words, std::size_t limit) override;
  std::vector<CatalogueEntry> Random(std::size_t count) override;
  std::vector<CatalogueEntry> Newest(std::size_t count) override;
  std::vector<std::string> AllFileNames() override;
  std::int64_t Count() override;

 private:
  struct ResultDeleter {
    void operator()(pg_result* result) const;
  };
  using Result = std::unique_ptr<pg_result, ResultDeleter>;
  struct Query {
    std::string name;
    std::string sql;
  };

  void Connect();
  void CreateSchemaOnce();
  Result Execute(const char* sql);
  template <typename Body>
  auto InTransaction(const char* start, Body body);
  void ReopenIfLost();
  Result Run(const Query& query, const std::vector<std::string>& parameters);
  [[noreturn]] void Fail(std::string_view what, const pg_result* result);
  std::int64_t SingleNumber(const Query& query);

  std::string connection_;
  pg_conn* db_ = nullptr;
  std::set<std::string> prepared_;  // statement names prepared on this connection
  bool in_transaction_ = false;
  std::mt19937_64 random_;
};

// The address of a PostgreSQL catalogue without its password, for messages.
std::string PostgresDisplayName(const std::string& connection);

}  // namespace tv::server
