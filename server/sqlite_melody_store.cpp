#include "sqlite_melody_store.h"

#include <sqlite3.h>

#include <unordered_set>

#include "search_text.h"

namespace tv::server {

// A prepared statement, finalised when it goes out of scope.
class SqliteMelodyStore::Statement {
 public:
  Statement(SqliteMelodyStore& store, std::string_view sql) : store_(store), statement_(store.Prepare(sql)) {}
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
      store_.Fail("bind");
    }
  }
  void Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
      store_.Fail("bind");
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
    store_.Fail("step");
  }
  void Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    constraint_failed = false;
  }
  std::string Text(int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }
  std::int64_t Int(int column) { return sqlite3_column_int64(statement_, column); }

  bool constraint_failed = false;

 private:
  SqliteMelodyStore& store_;
  sqlite3_stmt* statement_;
};

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS melodies ("
    " id INTEGER PRIMARY KEY,"
    " file_name TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL,"
    " title TEXT NOT NULL,"
    " text TEXT NOT NULL,"
    " search_key TEXT NOT NULL)";

// A search scans this narrow index instead of the table, in the order of its
// reply, and stops at the limit.
constexpr const char* kSearchIndex =
    "CREATE INDEX IF NOT EXISTS melodies_by_search_key ON melodies (search_key, file_name, title)";

constexpr std::string_view kInsert =
    "INSERT INTO melodies (file_name, name, title, text, search_key) VALUES (?1, ?2, ?3, ?4, ?5)";

// Title and name apart, so that no word is found across the two.
std::string SearchKeyOf(const StoredMelody& melody) {
  return FoldForSearch(melody.title) + "\n" + FoldForSearch(melody.name);
}

void BindMelody(auto& statement, const StoredMelody& melody) {
  statement.Bind(1, melody.file_name);
  statement.Bind(2, melody.name);
  statement.Bind(3, melody.title);
  statement.Bind(4, melody.text);
  statement.Bind(5, SearchKeyOf(melody));
}

}  // namespace

SqliteMelodyStore::SqliteMelodyStore(const std::filesystem::path& database) : random_(std::random_device{}()) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(database.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "sin memoria";
    sqlite3_close(db_);
    throw StoreError("No se puede abrir la base de datos " + database.string() + ": " + reason);
  }
  sqlite3_busy_timeout(db_, 5000);
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  Execute("PRAGMA mmap_size=268435456");  // readers share the OS page cache instead of copying pages
  Execute(kSchema);
  Execute(kSearchIndex);
}

SqliteMelodyStore::~SqliteMelodyStore() { sqlite3_close(db_); }

void SqliteMelodyStore::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail(sql);
  }
}

sqlite3_stmt* SqliteMelodyStore::Prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    Fail("prepare");
  }
  return statement;
}

void SqliteMelodyStore::Fail(const char* what) {
  throw StoreError(std::string("Error de la base de datos (") + what + "): " + sqlite3_errmsg(db_));
}

SqliteMelodyStore::AddResult SqliteMelodyStore::Add(const StoredMelody& melody) {
  Statement insert(*this, kInsert);
  BindMelody(insert, melody);
  insert.Step();
  return insert.constraint_failed ? AddResult::kDuplicate : AddResult::kAdded;
}

std::size_t SqliteMelodyStore::AddAll(const std::vector<StoredMelody>& melodies) {
  Execute("BEGIN IMMEDIATE");
  try {
    Statement insert(*this, kInsert);
    std::size_t added = 0;
    for (const StoredMelody& melody : melodies) {
      insert.Reset();
      BindMelody(insert, melody);
      insert.Step();
      added += insert.constraint_failed ? 0 : 1;
    }
    Execute("COMMIT");
    return added;
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::optional<std::string> SqliteMelodyStore::FindText(std::string_view file_name) {
  Statement find(*this, "SELECT text FROM melodies WHERE file_name = ?1");
  find.Bind(1, file_name);
  if (!find.Step()) {
    return std::nullopt;
  }
  return find.Text(0);
}

std::vector<CatalogueEntry> SqliteMelodyStore::ReadEntries(Statement& statement) {
  std::vector<CatalogueEntry> entries;
  while (statement.Step()) {
    entries.push_back({statement.Text(0), statement.Text(1)});
  }
  return entries;
}

std::vector<CatalogueEntry> SqliteMelodyStore::Search(const std::vector<std::string>& folded_words, std::size_t limit) {
  if (folded_words.empty()) {
    return {};
  }
  // Only the number of placeholders depends on the query; the words are bound.
  std::string sql = "SELECT title, file_name FROM melodies WHERE ";
  for (std::size_t i = 0; i < folded_words.size(); ++i) {
    sql += (i == 0 ? "" : " AND ");
    sql += "instr(search_key, ?" + std::to_string(i + 1) + ") > 0";
  }
  sql += " ORDER BY search_key, file_name LIMIT ?" + std::to_string(folded_words.size() + 1);
  Statement search(*this, sql);
  int index = 1;
  for (const std::string& word : folded_words) {
    search.Bind(index++, word);
  }
  search.Bind(index, static_cast<std::int64_t>(limit));
  return ReadEntries(search);
}

std::int64_t SqliteMelodyStore::MaxId() {
  Statement max(*this, "SELECT coalesce(max(id), 0) FROM melodies");
  max.Step();
  return max.Int(0);
}

std::vector<CatalogueEntry> SqliteMelodyStore::Random(std::size_t count) {
  const auto wanted = static_cast<std::int64_t>(count);
  if (Count() <= wanted) {
    Statement all(*this, "SELECT title, file_name FROM melodies ORDER BY random()");
    return ReadEntries(all);
  }
  // Ids are drawn instead of shuffling the whole table; a gap left by a
  // missing id is just drawn again.
  const std::int64_t max_id = MaxId();
  std::uniform_int_distribution<std::int64_t> draw(1, max_id);
  std::unordered_set<std::int64_t> tried;
  std::vector<CatalogueEntry> picks;
  Statement by_id(*this, "SELECT title, file_name FROM melodies WHERE id = ?1");
  while (picks.size() < count && static_cast<std::int64_t>(tried.size()) < max_id) {
    const std::int64_t id = draw(random_);
    if (!tried.insert(id).second) {
      continue;
    }
    by_id.Reset();
    by_id.Bind(1, id);
    if (by_id.Step()) {
      picks.push_back({by_id.Text(0), by_id.Text(1)});
    }
  }
  return picks;
}

std::vector<CatalogueEntry> SqliteMelodyStore::Newest(std::size_t count) {
  Statement newest(*this, "SELECT title, file_name FROM melodies ORDER BY id DESC LIMIT ?1");
  newest.Bind(1, static_cast<std::int64_t>(count));
  return ReadEntries(newest);
}

std::vector<std::string> SqliteMelodyStore::AllFileNames() {
  Statement all(*this, "SELECT file_name FROM melodies ORDER BY id");
  std::vector<std::string> names;
  while (all.Step()) {
    names.push_back(all.Text(0));
  }
  return names;
}

std::int64_t SqliteMelodyStore::Count() {
  Statement count(*this, "SELECT count(*) FROM melodies");
  count.Step();
  return count.Int(0);
}

}  // namespace tv::server
