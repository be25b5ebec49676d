#include "sqlite_statement.h"

namespace tv::server {

void Fail(sqlite3* db, std::string_view what) {
  throw StoreError("Error de la base de datos (" + std::string(what) + "): " + sqlite3_errmsg(db));
}

}  // namespace tv::server
