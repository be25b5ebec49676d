/*
 * Opens connections and turns SQLite failures into StoreError.
 */
#include "sqlite_statement.h"

namespace tv::server {

void Fail(sqlite3* db, std::string_view what) {
  throw StoreError("Error de la base de datos (" + std::string(what) + "): " + sqlite3_errmsg(db));
}

sqlite3* OpenDatabase(const std::filesystem::path& database, int flags) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before closing. A failed open usually
    // still leaves a handle to release.
    const std::string reason = db ? sqlite3_errmsg(db) : "sin memoria";
    sqlite3_close(db);
    throw StoreError("No se puede abrir la base de datos " + database.string() + ": " + reason);
  }
  // Waits up to five seconds for another connection's lock before failing as busy.
  sqlite3_busy_timeout(db, 5000);
  return db;
}

}  // namespace tv::server
