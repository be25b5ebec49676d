/*
 * Hands out a new database per call, the presence of postgres_ choosing between server and file.
 */
#include "test_storage.h"

#include <filesystem>

#include "support/run_program.h"

namespace tv::testing {

TestStorage::TestStorage(Storage storage) : folder_(MakeTempFolder("tv-catalogo-db")) {
  if (storage == Storage::kPostgres) {
    postgres_ = std::make_unique<PrivatePostgres>();
  }
}

TestStorage::~TestStorage() {
  postgres_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TestStorage::NewDatabase() {
  if (postgres_) {
    return postgres_->NewDatabase();
  }
  // The counter goes up first, giving catalogo1.sqlite, then catalogo2.sqlite; only the path is
  // made here.
  return folder_ + "/catalogo" + std::to_string(++made_) + ".sqlite";
}

}  // namespace tv::testing
