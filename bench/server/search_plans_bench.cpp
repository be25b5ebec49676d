// search_plans_bench [COUNT...]
// The catalogue store's queries at 100,000 and 1,000,000 melodies (or the
// counts given), in process: the plans the store used before (a scan of
// every key for each search, the table counted for each random list, every
// statement prepared for each request) against the store's own, with the
// ratio of their times and whether both give the same search results. The
// seeded databases are kept next to this program for the next run.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench_catalogue.h"
#include "search_text.h"
#include "sqlite_melody_store.h"

namespace {

namespace fs = std::filesystem;
using tv::server::CatalogueEntry;

// The queries as the store ran them before, on a connection of their own.
class FormerPlans {
 public:
  explicit FormerPlans(const fs::path& database) {
    sqlite3_open_v2(database.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db_, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
  }
  ~FormerPlans() { sqlite3_close(db_); }
  FormerPlans(const FormerPlans&) = delete;
  FormerPlans& operator=(const FormerPlans&) = delete;

  std::vector<CatalogueEntry> Search(const std::vector<std::string>& words, std::size_t limit) {
    std::string sql = "SELECT title, file_name FROM melodies WHERE ";
    for (std::size_t i = 0; i < words.size(); ++i) {
      sql += (i == 0 ? "" : " AND ");
      sql += "instr(search_key, ?" + std::to_string(i + 1) + ") > 0";
    }
    sql += " ORDER BY search_key, file_name LIMIT ?" + std::to_string(words.size() + 1);
    sqlite3_stmt* search = Prepare(sql);
    int index = 1;
    for (const std::string& word : words) {
      sqlite3_bind_text(search, index++, word.data(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_int64(search, index, static_cast<sqlite3_int64>(limit));
    std::vector<CatalogueEntry> entries = Entries(search);
    sqlite3_finalize(search);
    return entries;
  }

  std::vector<CatalogueEntry> Random(std::size_t count) {
    const std::int64_t rows = Number("SELECT count(*) FROM melodies");
    const std::int64_t max_id = Number("SELECT coalesce(max(id), 0) FROM melodies");
    std::vector<CatalogueEntry> picks;
    if (rows <= static_cast<std::int64_t>(count)) {
      return picks;
    }
    std::uniform_int_distribution<std::int64_t> draw(1, max_id);
    std::unordered_set<std::int64_t> tried;
    sqlite3_stmt* by_id = Prepare("SELECT title, file_name FROM melodies WHERE id = ?1");
    while (picks.size() < count) {
      const std::int64_t id = draw(random_);
      if (!tried.insert(id).second) {
        continue;
      }
      sqlite3_reset(by_id);
      sqlite3_bind_int64(by_id, 1, id);
      if (sqlite3_step(by_id) == SQLITE_ROW) {
        picks.push_back({Column(by_id, 0), Column(by_id, 1)});
      }
    }
    sqlite3_finalize(by_id);
    return picks;
  }

  std::string FindText(const std::string& file_name) {
    sqlite3_stmt* find = Prepare("SELECT text FROM melodies WHERE file_name = ?1");
    sqlite3_bind_text(find, 1, file_name.data(), static_cast<int>(file_name.size()), SQLITE_TRANSIENT);
    std::string text = sqlite3_step(find) == SQLITE_ROW ? Column(find, 0) : "";
    sqlite3_finalize(find);
    return text;
  }

 private:
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    return statement;
  }
  static std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? text : "";
  }
  static std::vector<CatalogueEntry> Entries(sqlite3_stmt* statement) {
    std::vector<CatalogueEntry> entries;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      entries.push_back({Column(statement, 0), Column(statement, 1)});
    }
    return entries;
  }
  std::int64_t Number(const char* sql) {
    sqlite3_stmt* statement = Prepare(sql);
    sqlite3_step(statement);
    const std::int64_t value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
  }

  sqlite3* db_ = nullptr;
  std::mt19937_64 random_{906};
};

// The seeded database for count melodies, built once and kept.
fs::path SeededDatabase(std::size_t count) {
  const fs::path database = fs::path(TV_BENCH_CACHE_DIR) / ("catalogo-" + std::to_string(count) + ".sqlite");
  if (fs::exists(database)) {
    return database;
  }
  std::cout << "Sembrando " << count << " melodías en " << database.string() << "…" << std::endl;
  fs::create_directories(database.parent_path());
  const fs::path partial = database.string() + ".parcial";
  fs::remove(partial);
  {
    tv::server::SqliteMelodyStore store(partial);
    store.AddAll(tv::bench::GenerateBenchCatalogue(count));
  }
  fs::remove(partial.string() + "-wal");
  fs::remove(partial.string() + "-shm");
  fs::rename(partial, database);
  return database;
}

// Mean seconds per call of the former plan and of the store's, called in
// turn so that both see the same machine, over at least a few calls and half
// a second.
struct Times {
  double former = 0;
  double now = 0;
};
Times SecondsPerCall(const std::function<void(std::size_t)>& former, const std::function<void(std::size_t)>& now) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Times total;
  std::size_t calls = 0;
  while (calls < 5 || Clock::now() - start < std::chrono::milliseconds(500)) {
    const auto before = Clock::now();
    former(calls);
    const auto between = Clock::now();
    now(calls);
    total.former += std::chrono::duration<double>(between - before).count();
    total.now += std::chrono::duration<double>(Clock::now() - between).count();
    ++calls;
  }
  return {total.former / static_cast<double>(calls), total.now / static_cast<double>(calls)};
}

struct QueryKind {
  std::string label;
  std::vector<std::vector<std::string>> queries;  // searches; empty for the other requests
};

std::vector<QueryKind> SearchKinds(std::size_t count) {
  const auto& words = tv::bench::BenchTitleWords();
  std::mt19937 random(908);
  std::vector<QueryKind> kinds = {{"palabra común", {}}, {"palabra rara", {}}, {"dos palabras", {}},
                                  {"palabra corta", {}}};
  for (std::size_t i = 0; i < 20; ++i) {
    const std::string& first = words[(i * 7) % words.size()];
    const std::string& second = words[(i * 13 + 5) % words.size()];
    kinds[0].queries.push_back(tv::server::SearchWords(first));
    kinds[1].queries.push_back({std::to_string(std::uniform_int_distribution<std::size_t>(count / 10, count - 1)(random))});
    kinds[2].queries.push_back(tv::server::SearchWords(first + " " + second));
    kinds[3].queries.push_back(tv::server::SearchWords(tv::server::FoldForSearch(first).substr(0, 2)));
  }
  return kinds;
}

void Report(const std::string& label, Times times) {
  std::cout << "  " << std::left << std::setw(16) << label << std::right << std::fixed << std::setprecision(1)
            << std::setw(12) << times.former * 1e6 << " µs" << std::setw(12) << times.now * 1e6 << " µs"
            << std::setw(10) << std::setprecision(1) << times.former / times.now << "×\n";
}

void Measure(std::size_t count) {
  const fs::path database = SeededDatabase(count);
  tv::server::SqliteMelodyStore store(database);
  FormerPlans former(database);
  std::cout << "\n" << count << " melodías            antes       ahora   antes/ahora\n";

  std::size_t compared = 0;
  std::size_t identical = 0;
  for (const QueryKind& kind : SearchKinds(count)) {
    const auto& queries = kind.queries;
    for (const auto& query : queries) {
      ++compared;
      identical += former.Search(query, 200) == store.Search(query, 200) ? 1 : 0;
    }
    Report(kind.label, SecondsPerCall([&](std::size_t i) { former.Search(queries[i % queries.size()], 200); },
                                      [&](std::size_t i) { store.Search(queries[i % queries.size()], 200); }));
  }
  Report("lista al azar",
         SecondsPerCall([&](std::size_t) { former.Random(20); }, [&](std::size_t) { store.Random(20); }));
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : store.Random(100)) {
    names.push_back(entry.file_name);
  }
  Report("una melodía", SecondsPerCall([&](std::size_t i) { former.FindText(names[i % names.size()]); },
                                       [&](std::size_t i) { store.FindText(names[i % names.size()]); }));
  std::cout << "  búsquedas con el mismo resultado: " << identical << " de " << compared << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::size_t> counts = {100000, 1000000};
  if (argc > 1) {
    counts.clear();
    for (int i = 1; i < argc; ++i) {
      counts.push_back(std::stoul(argv[i]));
    }
  }
  for (const std::size_t count : counts) {
    Measure(count);
  }
  return 0;
}
