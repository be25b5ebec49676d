#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "private_postgres.h"

namespace tv::testing {

enum class Storage { kSqlite, kPostgres };

// Where a test's catalogues keep their melodies: files in a temporary folder,
// or databases on a private PostgreSQL server; all removed on destruction.
class TestStorage {
 public:
  explicit TestStorage(Storage storage);
  ~TestStorage();
  TestStorage(const TestStorage&) = delete;
  TestStorage& operator=(const TestStorage&) = delete;

  // Empty when the storage can be used; else why not.
  std::string Problem() const { return postgres_ ? postgres_->Problem() : std::string(); }
  // The --db argument of a new, empty catalogue.
  std::string NewDatabase();

 private:
  std::string folder_;
  std::unique_ptr<PrivatePostgres> postgres_;
  int made_ = 0;
};

// Test name suffixes for suites run once per storage.
inline std::string StorageTestName(const ::testing::TestParamInfo<Storage>& test) {
  return test.param == Storage::kSqlite ? "SQLite" : "PostgreSQL";
}

}  // namespace tv::testing
