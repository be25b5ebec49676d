#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "melody_store.h"

namespace tv::server {

// Throws StoreError with SQLite's own reason.
[[noreturn]] void Fail(sqlite3* db, std::string_view what);

// A connection to the database, NOMUTEX added to flags: each is used by one thread at a time.
sqlite3* OpenDatabase(const std::filesystem::path& database, int flags);

// A statement prepared once for the connection. Each use goes through a
// Use, which resets it afterwards so that no read stays open between requests.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr) != SQLITE_OK) {
      Fail(db, "prepare");
    }
  }
  ~SqliteStatement() { sqlite3_finalize(statement_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  class Use {
   public:
    explicit Use(SqliteStatement& statement) : statement_(statement) {}
    ~Use() { statement_.Reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    SqliteStatement* operator->() const { return &statement_; }

   private:
    SqliteStatement& statement_;
  };
  void Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
      Fail(db_, "bind");
    }
  }
  void Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
      Fail(db_, "bind");
    }
  }
  // True while a row is ready; false when done. SQLITE_CONSTRAINT comes back
  // to the caller through constraint_failed.
  bool Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
      return true;
    }
    if (rc == SQLITE_DONE) {
      return false;
    }
    if ((rc & 0xFF) == SQLITE_CONSTRAINT) {
      constraint_failed = true;
      return false;
    }
    Fail(db_, "step");
  }
  // The text of a column, valid until the next step.
  std::string_view View(int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return data ? std::string_view(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string_view();
  }
  std::string Text(int column) { return std::string(View(column)); }
  std::int64_t Int(int column) { return sqlite3_column_int64(statement_, column); }
  CatalogueEntry Entry(int first_column) { return {Text(first_column), Text(first_column + 1)}; }

  bool constraint_failed = false;

 private:
  void Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    constraint_failed = false;
  }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace tv::server
