#pragma once

#include <string>
#include <vector>

namespace tv::testing {

// A PostgreSQL server of the test's own: a fresh cluster in a temporary
// folder, reached only through a unix socket there, stopped and removed on
// destruction. As root it runs as "nobody", since PostgreSQL refuses root.
class PrivatePostgres {
 public:
  PrivatePostgres();
  ~PrivatePostgres();
  PrivatePostgres(const PrivatePostgres&) = delete;
  PrivatePostgres& operator=(const PrivatePostgres&) = delete;

  // Empty when the server runs; else why it could not start.
  const std::string& Problem() const { return problem_; }
  // The postgresql:// address of a new, empty database on this server.
  std::string NewDatabase();
  // Runs one statement on the database at that address; throws if it fails.
  static void Execute(const std::string& database, const std::string& sql);

 private:
  std::string Address(const std::string& database) const;
  bool Run(const std::string& program, const std::vector<std::string>& arguments);

  std::string folder_;
  std::string problem_;
  bool started_ = false;
  int databases_ = 0;
};

}  // namespace tv::testing
