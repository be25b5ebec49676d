#include "sqlite_melody_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_set>

#include "search_plan.h"
#include "search_text.h"
#include "sqlite_statement.h"

namespace tv::server {
namespace {

// Memory statistics take a global lock on every allocation; nothing here reads
// them. They can only be turned off before SQLite starts.
void ConfigureSqliteOnce() {
  static std::once_flag configured;
  std::call_once(configured, [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_initialize();
  });
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS melodies ("
    " id INTEGER PRIMARY KEY,"
    " file_name TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL,"
    " title TEXT NOT NULL,"
    " text TEXT NOT NULL,"
    " search_key TEXT NOT NULL)";

// A search of common words scans this narrow index in the order of its reply
// and stops at the limit.
constexpr const char* kOrderedKeys =
    "CREATE INDEX IF NOT EXISTS melodies_by_search_key ON melodies (search_key, file_name, title)";

// A search of rare words asks this trigram index of the same keys. It holds no
// copy of them (the table is its content) and is kept by the trigger; the
// keys are folded already, so the index keeps their case as it is.
constexpr const char* kTrigramIndex =
    "CREATE VIRTUAL TABLE melodies_search USING fts5("
    "search_key, content='melodies', content_rowid='id', tokenize='trigram case_sensitive 1')";
constexpr const char* kTrigramTrigger =
    "CREATE TRIGGER melodies_search_insert AFTER INSERT ON melodies BEGIN"
    " INSERT INTO melodies_search (rowid, search_key) VALUES (new.id, new.search_key); END";
constexpr const char* kFillTrigramIndex = "INSERT INTO melodies_search (melodies_search) VALUES ('rebuild')";

}  // namespace

struct SqliteMelodyStore::Statements {
  explicit Statements(sqlite3* db)
      : insert(db, "INSERT INTO melodies (file_name, name, title, text, search_key) VALUES (?1, ?2, ?3, ?4, ?5)"),
        find_text(db, "SELECT text FROM melodies WHERE file_name = ?1"),
        candidates(db, "SELECT rowid FROM melodies_search WHERE melodies_search MATCH ?1 LIMIT ?2"),
        by_id(db, "SELECT search_key, title, file_name FROM melodies WHERE id = ?1"),
        all_shuffled(db, "SELECT title, file_name FROM melodies ORDER BY random()"),
        newest(db, "SELECT title, file_name FROM melodies ORDER BY id DESC LIMIT ?1"),
        all_names(db, "SELECT file_name FROM melodies ORDER BY id"),
        max_id(db, "SELECT coalesce(max(id), 0) FROM melodies"),
        count(db, "SELECT count(*) FROM melodies") {}

  SqliteStatement insert;
  SqliteStatement find_text;
  std::map<std::size_t, std::unique_ptr<SqliteStatement>> scans;  // by number of words
  SqliteStatement candidates;
  SqliteStatement by_id;
  SqliteStatement all_shuffled;
  SqliteStatement newest;
  SqliteStatement all_names;
  SqliteStatement max_id;
  SqliteStatement count;
};

namespace {

void BindMelody(auto& statement, const StoredMelody& melody) {
  statement->Bind(1, melody.file_name);
  statement->Bind(2, melody.name);
  statement->Bind(3, melody.title);
  statement->Bind(4, melody.text);
  statement->Bind(5, SearchKeyOf(melody.title, melody.name));
}

std::vector<CatalogueEntry> ReadEntries(auto& statement) {
  std::vector<CatalogueEntry> entries;
  while (statement->Step()) {
    entries.push_back(statement->Entry(0));
  }
  return entries;
}

}  // namespace

SqliteMelodyStore::SqliteMelodyStore(const std::filesystem::path& database) : random_(std::random_device{}()) {
  ConfigureSqliteOnce();
  db_ = OpenDatabase(database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  try {
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("PRAGMA mmap_size=268435456");  // readers share the OS page cache instead of copying pages
    Execute(kSchema);
    Execute(kOrderedKeys);
    IndexTheSearchKeys();
    statements_ = std::make_unique<Statements>(db_);
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

SqliteMelodyStore::~SqliteMelodyStore() {
  statements_.reset();
  sqlite3_close(db_);
}

void SqliteMelodyStore::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail(db_, sql);
  }
}

// A database from before the trigram index gets it here, filled from the
// table, once: the check is repeated under the write lock so that two
// connections opening together do not both build it.
void SqliteMelodyStore::IndexTheSearchKeys() {
  const auto has_index = [this] {
    SqliteStatement find(db_, "SELECT 1 FROM sqlite_schema WHERE name = 'melodies_search'");
    return SqliteStatement::Use(find)->Step();
  };
  if (has_index()) {
    return;
  }
  Execute("BEGIN IMMEDIATE");
  try {
    if (!has_index()) {
      Execute(kTrigramIndex);
      Execute(kTrigramTrigger);
      Execute(kFillTrigramIndex);
    }
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

MelodyStore::AddResult SqliteMelodyStore::Add(const StoredMelody& melody) {
  SqliteStatement::Use insert(statements_->insert);
  BindMelody(insert, melody);
  insert->Step();
  return insert->constraint_failed ? AddResult::kDuplicate : AddResult::kAdded;
}

std::size_t SqliteMelodyStore::AddAll(const std::vector<StoredMelody>& melodies) {
  Execute("BEGIN IMMEDIATE");
  try {
    std::size_t added = 0;
    for (const StoredMelody& melody : melodies) {
      added += Add(melody) == AddResult::kAdded ? 1 : 0;
    }
    Execute("COMMIT");
    return added;
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::optional<std::string> SqliteMelodyStore::FindText(std::string_view file_name) {
  SqliteStatement::Use find(statements_->find_text);
  find->Bind(1, file_name);
  if (!find->Step()) {
    return std::nullopt;
  }
  return find->Text(0);
}

// The scan in reply order that stops at the limit, prepared once for each
// number of words.
SqliteStatement& SqliteMelodyStore::ScanStatement(std::size_t words) {
  std::unique_ptr<SqliteStatement>& statement = statements_->scans[words];
  if (!statement) {
    std::string sql = "SELECT title, file_name FROM melodies WHERE ";
    for (std::size_t i = 1; i <= words; ++i) {
      sql += (i == 1 ? "instr(search_key, ?" : " AND instr(search_key, ?") + std::to_string(i) + ") > 0";
    }
    sql += " ORDER BY search_key, file_name LIMIT ?" + std::to_string(words + 1);
    statement = std::make_unique<SqliteStatement>(db_, sql);
  }
  return *statement;
}

std::vector<CatalogueEntry> SqliteMelodyStore::Scan(const std::vector<std::string>& words, std::size_t limit) {
  SqliteStatement::Use scan(ScanStatement(words.size()));
  int index = 1;
  for (const std::string& word : words) {
    scan->Bind(index++, word);
  }
  scan->Bind(index, static_cast<std::int64_t>(limit));
  return ReadEntries(scan);
}

std::vector<CatalogueEntry> SqliteMelodyStore::Search(const std::vector<std::string>& folded_words,
                                                      std::size_t limit) {
  if (folded_words.empty() || limit == 0) {
    return {};
  }
  if (const auto ids = FewCandidates(folded_words)) {
    return ReadCandidates(*ids, folded_words, limit);
  }
  return Scan(folded_words, limit);
}

// Common words are asked again and again: their estimate (and that of their
// parts) is kept for the connection instead of asking the index each time. A stale one only makes a
// plan slower, never an answer different.
void SqliteMelodyStore::RememberCommonWord(const std::string& word, double matches) {
  if (common_words_.size() >= kCommonWordsKept) {
    common_words_.clear();
  }
  common_words_.emplace(word, matches);
}

std::vector<std::int64_t> SqliteMelodyStore::Candidates(const std::string& query, std::size_t most) {
  SqliteStatement::Use candidates(statements_->candidates);
  candidates->Bind(1, query);
  candidates->Bind(2, static_cast<std::int64_t>(most));
  std::vector<std::int64_t> ids;
  while (candidates->Step()) {
    ids.push_back(candidates->Int(0));
  }
  return ids;
}

// How many rows hold an indexed text, from the ids of the first few (kept
// for texts met often), or the ids of all of them when they are that few.
SqliteMelodyStore::IndexEstimate SqliteMelodyStore::Estimate(const std::string& text, double rows) {
  if (const auto known = common_words_.find(text); known != common_words_.end()) {
    return {known->second, std::nullopt};
  }
  std::vector<std::int64_t> sample = Candidates(TrigramPhrase(text), kDensitySample);
  if (sample.size() < kDensitySample) {
    return {static_cast<double>(sample.size()), std::move(sample)};
  }
  const double matches = static_cast<double>(kDensitySample) * rows / static_cast<double>(sample.back());
  RememberCommonWord(text, matches);
  return {matches, std::nullopt};
}

// The rows the trigram index gives for the query, when they are few enough
// to sort: every row of a word or a part of one that few rows hold, or the
// rows holding the rarest three characters of every word when reading them
// costs less than the scan. Nothing when the scan is cheaper.
std::optional<std::vector<std::int64_t>> SqliteMelodyStore::FewCandidates(const std::vector<std::string>& words) {
  const double rows = static_cast<double>(MaxId());
  const std::size_t most = MostCandidatesToSort(static_cast<std::int64_t>(rows));
  std::vector<const std::string*> indexed;
  const std::string* rarest = nullptr;
  double fewest = rows + 1;
  double together = rows;  // the rows holding every word, were they independent
  for (const std::string& word : words) {
    if (!IsIndexable(word)) {
      continue;
    }
    IndexEstimate estimate = Estimate(word, rows);
    if (estimate.all) {
      return std::move(estimate.all);
    }
    if (estimate.matches < fewest) {
      fewest = estimate.matches;
      rarest = &word;
    }
    together *= estimate.matches / rows;
    indexed.push_back(&word);
  }
  if (indexed.empty()) {
    return std::nullopt;
  }
  std::string query;
  if (fewest <= static_cast<double>(most)) {
    query = TrigramPhrase(*rarest);
  } else if (indexed.size() > 1) {
    double read = 0;
    for (const std::string* word : indexed) {
      std::string sharpest;
      double sharpest_matches = rows + 1;
      for (const std::string& part : Trigrams(*word)) {
        IndexEstimate estimate = Estimate(part, rows);
        if (estimate.all) {
          return std::move(estimate.all);
        }
        if (estimate.matches < sharpest_matches) {
          sharpest_matches = estimate.matches;
          sharpest = part;
        }
      }
      read += sharpest_matches;
      query += (query.empty() ? "" : " AND ") + TrigramPhrase(sharpest);
    }
    if (kIndexMatchCost * read + kCandidateCost * together >= kScannedKeyCost * 200 * rows / together) {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  std::vector<std::int64_t> ids = Candidates(query, most + 1);
  if (ids.size() > most) {
    return std::nullopt;
  }
  return ids;
}

std::vector<CatalogueEntry> SqliteMelodyStore::ReadCandidates(const std::vector<std::int64_t>& ids,
                                                              const std::vector<std::string>& words,
                                                              std::size_t limit) {
  struct Found {
    std::string key;
    CatalogueEntry entry;
  };
  std::vector<Found> found;
  for (const std::int64_t id : ids) {
    SqliteStatement::Use by_id(statements_->by_id);
    by_id->Bind(1, id);
    if (by_id->Step() && HoldsEveryWord(by_id->View(0), words)) {
      found.push_back({by_id->Text(0), by_id->Entry(1)});
    }
  }
  // The scan's order: folded title and name, then file name, byte by byte.
  const auto order = [](const Found& a, const Found& b) {
    return std::tie(a.key, a.entry.file_name) < std::tie(b.key, b.entry.file_name);
  };
  std::sort(found.begin(), found.end(), order);
  std::vector<CatalogueEntry> entries;
  for (std::size_t i = 0; i < found.size() && i < limit; ++i) {
    entries.push_back(std::move(found[i].entry));
  }
  return entries;
}

std::int64_t SqliteMelodyStore::MaxId() {
  SqliteStatement::Use max_id(statements_->max_id);
  max_id->Step();
  return max_id->Int(0);
}

std::vector<CatalogueEntry> SqliteMelodyStore::Random(std::size_t count) {
  const auto wanted = static_cast<std::int64_t>(count);
  const std::int64_t max_id = MaxId();
  if (max_id <= wanted) {
    SqliteStatement::Use all(statements_->all_shuffled);
    return ReadEntries(all);
  }
  // Ids are drawn instead of counting or shuffling the table; a gap left by a
  // missing id is just drawn again.
  std::uniform_int_distribution<std::int64_t> draw(1, max_id);
  std::unordered_set<std::int64_t> tried;
  std::vector<CatalogueEntry> picks;
  while (picks.size() < count && static_cast<std::int64_t>(tried.size()) < max_id) {
    const std::int64_t id = draw(random_);
    if (!tried.insert(id).second) {
      continue;
    }
    SqliteStatement::Use by_id(statements_->by_id);
    by_id->Bind(1, id);
    if (by_id->Step()) {
      picks.push_back(by_id->Entry(1));
    }
  }
  return picks;
}

std::vector<CatalogueEntry> SqliteMelodyStore::Newest(std::size_t count) {
  SqliteStatement::Use newest(statements_->newest);
  newest->Bind(1, static_cast<std::int64_t>(count));
  return ReadEntries(newest);
}

std::vector<std::string> SqliteMelodyStore::AllFileNames() {
  SqliteStatement::Use all(statements_->all_names);
  std::vector<std::string> names;
  while (all->Step()) {
    names.push_back(all->Text(0));
  }
  return names;
}

std::int64_t SqliteMelodyStore::Count() {
  SqliteStatement::Use count(statements_->count);
  count->Step();
  return count->Int(0);
}

}  // namespace tv::server
