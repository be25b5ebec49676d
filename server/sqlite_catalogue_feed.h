#pragma once

#include <filesystem>

#include "catalogue_copy.h"
#include "sqlite_statement.h"

namespace tv::server {

// The in-memory copy's own connection to an SQLite catalogue. Its data
// version moves with every commit of any other connection, in this process
// or another, and reading it touches only the shared WAL index.
class SqliteCatalogueFeed final : public CatalogueFeed {
 public:
  // The database exists already: the store created its table.
  explicit SqliteCatalogueFeed(const std::filesystem::path& database);
  ~SqliteCatalogueFeed() override;
  SqliteCatalogueFeed(const SqliteCatalogueFeed&) = delete;
  SqliteCatalogueFeed& operator=(const SqliteCatalogueFeed&) = delete;

  std::int64_t ChangeMark() override;
  void ReadAfter(std::int64_t after, const Take& take) override;

 private:
  sqlite3* db_ = nullptr;
  std::unique_ptr<SqliteStatement> data_version_;
  std::unique_ptr<SqliteStatement> after_;
};

}  // namespace tv::server
