/*
 * Chooses the storage from the form of the database string: two URL prefixes mean PostgreSQL, and
 * anything else is taken as a file path. No connection is made until the returned opener is
 * called.
 */
#include "store_opener.h"

#include <filesystem>

#include "postgres_melody_store.h"
#include "sqlite_melody_store.h"

namespace tv::server {
bool IsPostgresAddress(const std::string& database) {
  return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

StoreOpener OpenerFor(const std::string& database) {
  if (IsPostgresAddress(database)) {
    // Captured by value, because the opener may outlive the argument.
    return [database]() -> std::unique_ptr<MelodyStore> { return std::make_unique<PostgresMelodyStore>(database); };
  }
  const std::filesystem::path file = database;
  // A bare file name has an empty parent path, so there is no folder to create.
  if (!file.parent_path().empty()) {
    std::filesystem::create_directories(file.parent_path());
  }
  return [file]() -> std::unique_ptr<MelodyStore> { return std::make_unique<SqliteMelodyStore>(file); };
}

std::string DatabaseDisplayName(const std::string& database) {
  return IsPostgresAddress(database) ? PostgresDisplayName(database) : database;
}

}  // namespace tv::server
