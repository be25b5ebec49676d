#pragma once

#include <string>

#include "store_pool.h"

namespace tv::server {

// Whether --db names a PostgreSQL database (postgresql:// or postgres://).
bool IsPostgresAddress(const std::string& database);

// Opens connections to the storage that --db names: a PostgreSQL database for
// a postgresql:// (or postgres://) address, else an SQLite file, whose folder
// is created if missing.
StoreOpener OpenerFor(const std::string& database);

// The database as messages show it: a PostgreSQL address without its password.
std::string DatabaseDisplayName(const std::string& database);

}  // namespace tv::server
