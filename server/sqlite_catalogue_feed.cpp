/*
 * Lets a copy of the catalogue follow the database: a changed mark says that something was
 * committed, and reading after the last known id fetches the new rows.
 */
#include "sqlite_catalogue_feed.h"

namespace tv::server {

SqliteCatalogueFeed::SqliteCatalogueFeed(const std::filesystem::path& database)
    : db_(OpenDatabase(database, SQLITE_OPEN_READWRITE)) {
  try {
    data_version_ = std::make_unique<SqliteStatement>(db_, "PRAGMA data_version");
    after_ = std::make_unique<SqliteStatement>(
        db_, "SELECT id, title, file_name FROM melodies WHERE id > ?1 ORDER BY id");
  } catch (...) {
    // The destructor does not run when a constructor throws, and sqlite3_close refuses a
    // connection with statements still open.
    data_version_.reset();
    sqlite3_close(db_);
    throw;
  }
}

SqliteCatalogueFeed::~SqliteCatalogueFeed() {
  // Left to themselves, the members would be destroyed only after the connection was closed.
  after_.reset();
  data_version_.reset();
  sqlite3_close(db_);
}

std::int64_t SqliteCatalogueFeed::ChangeMark() {
  SqliteStatement::Use version(*data_version_);
  version->Step();
  return version->Int(0);
}

void SqliteCatalogueFeed::ReadAfter(std::int64_t after, const Take& take) {
  SqliteStatement::Use rows(*after_);
  rows->Bind(1, after);
  while (rows->Step()) {
    // The title and file name are views that last until the next step, so take must copy what it
    // keeps.
    take(rows->Int(0), rows->View(1), rows->View(2));
  }
}

}  // namespace tv::server
