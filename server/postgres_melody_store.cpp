#include "postgres_melody_store.h"

#include <libpq-fe.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_set>

#include "core/text_encoding.h"
#include "search_text.h"

namespace tv::server {
namespace {

// Keys of the two advisory locks: one for creating the schema, one for
// loading melodies in bulk, so that servers starting together take turns.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(9060001)";
constexpr const char* kBulkLoadLock = "SELECT pg_advisory_xact_lock(9060002)";

// Plans for the trigram index: no table scan, no walk of a btree.
constexpr const char* kTrigramIndexOnly = "SET LOCAL enable_seqscan = off; SET LOCAL enable_indexscan = off";

// About a thousand melodies, drawn by whole pages, to tell how common the
// words are; and the table's size as the planner last counted it.
constexpr const char* kSample =
    " FROM melodies TABLESAMPLE SYSTEM ((SELECT least(100, 100000 / greatest(reltuples, 1000))"
    " FROM pg_class WHERE oid = 'melodies'::regclass))";
constexpr const char* kTableSize = "(SELECT greatest(reltuples, 0) FROM pg_class WHERE oid = 'melodies'::regclass)";

// Fetching a match through the trigram index costs about two and a half
// times a step of the ordered walk; the walk takes about limit / share steps.
bool WalkIsCheaper(double matches, double table_size, std::size_t limit) {
  return matches * matches * 2.5 > static_cast<double>(limit) * table_size;
}

// Created last, so that its presence means the whole schema is there.
constexpr const char* kSchemaReady = "SELECT to_regclass('melodies_search_trigrams') IS NOT NULL";

// Search keys and file names compare as bytes (COLLATE "C"), as in the SQLite
// store, so that both list a search in the same order. The order index holds
// a prefix of the key only, as a btree entry cannot take a key of any length.
constexpr const char* kSchema =
    "SET LOCAL client_min_messages = warning;"
    "CREATE EXTENSION IF NOT EXISTS pg_trgm;"
    "CREATE TABLE IF NOT EXISTS melodies ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " file_name text COLLATE \"C\" NOT NULL UNIQUE,"
    " name text NOT NULL,"
    " title text NOT NULL,"
    " text text NOT NULL,"
    " search_key text COLLATE \"C\" NOT NULL);"
    "CREATE INDEX IF NOT EXISTS melodies_in_search_order ON melodies (left(search_key, 100));"
    "CREATE INDEX IF NOT EXISTS melodies_search_trigrams ON melodies USING gin (search_key gin_trgm_ops);";

const std::string kInsert =
    "INSERT INTO melodies (file_name, name, title, text, search_key) VALUES ($1, $2, $3, $4, $5)"
    " ON CONFLICT (file_name) DO NOTHING";

std::vector<std::string> MelodyParameters(const StoredMelody& melody) {
  return {melody.file_name, melody.name, melody.title, melody.text, SearchKeyOf(melody.title, melody.name)};
}

// PostgreSQL text holds neither NUL nor bytes that are not UTF-8, and no
// stored melody does either: such a word or name finds nothing.
bool IsStorableText(std::string_view text) {
  return text.find('\0') == std::string_view::npos && CountUtf8Chars(text).has_value();
}

// A LIKE pattern that finds the word anywhere, its own %, _ and \ taken literally.
std::string ContainsPattern(std::string_view word) {
  std::string pattern = "%";
  for (const char c : word) {
    if (c == '%' || c == '_' || c == '\\') {
      pattern += '\\';
    }
    pattern += c;
  }
  return pattern + "%";
}

std::string IdArray(const std::vector<std::int64_t>& ids) {
  std::string array = "{";
  for (const std::int64_t id : ids) {
    array += (array.size() > 1 ? "," : "") + std::to_string(id);
  }
  return array + "}";
}

}  // namespace

void PostgresMelodyStore::ResultDeleter::operator()(pg_result* result) const { PQclear(result); }

PostgresMelodyStore::PostgresMelodyStore(const std::string& connection)
    : connection_(connection), random_(std::random_device{}()) {
  Connect();
  CreateSchemaOnce();
}

PostgresMelodyStore::~PostgresMelodyStore() { PQfinish(db_); }

// UTF-8 is asked for among the connection's own settings, so that it holds
// again after a reconnection.
void PostgresMelodyStore::Connect() {
  const char* const keywords[] = {"dbname", "client_encoding", nullptr};
  const char* const values[] = {connection_.c_str(), "UTF8", nullptr};
  db_ = PQconnectdbParams(keywords, values, 1);
  if (PQstatus(db_) != CONNECTION_OK) {
    const std::string reason = db_ ? PQerrorMessage(db_) : "sin memoria";
    PQfinish(db_);
    db_ = nullptr;
    throw StoreError("No se puede conectar con la base de datos " + PostgresDisplayName(connection_) + ": " + reason);
  }
}

// Runs body in one transaction that begins with the statements in start.
template <typename Body>
auto PostgresMelodyStore::InTransaction(const char* start, Body body) {
  ReopenIfLost();
  Execute(("BEGIN; " + std::string(start)).c_str());
  in_transaction_ = true;
  try {
    auto result = body();
    in_transaction_ = false;
    Execute("COMMIT");
    return result;
  } catch (...) {
    in_transaction_ = false;
    PQclear(PQexec(db_, "ROLLBACK"));
    throw;
  }
}

// A connection lost (to a database restart, say) fails the request it was
// serving and is opened again for the next one; never inside a transaction,
// whose work would go on without it.
void PostgresMelodyStore::ReopenIfLost() {
  if (!in_transaction_ && PQstatus(db_) == CONNECTION_BAD) {
    PQreset(db_);
    prepared_.clear();
  }
}

void PostgresMelodyStore::CreateSchemaOnce() {
  if (std::string_view(PQgetvalue(Execute(kSchemaReady).get(), 0, 0)) == "t") {
    return;
  }
  InTransaction(kSchemaLock, [this] { return Execute(kSchema); });
}

PostgresMelodyStore::Result PostgresMelodyStore::Execute(const char* sql) {
  Result result(PQexec(db_, sql));
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    Fail(std::string_view(sql).substr(0, 40), result.get());
  }
  return result;
}

// Prepares each statement once per connection.
PostgresMelodyStore::Result PostgresMelodyStore::Run(const Query& query, const std::vector<std::string>& parameters) {
  ReopenIfLost();
  const auto count = static_cast<int>(parameters.size());
  if (!prepared_.contains(query.name)) {
    Result prepared(PQprepare(db_, query.name.c_str(), query.sql.c_str(), count, nullptr));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
      Fail("prepare", prepared.get());
    }
    prepared_.insert(query.name);
  }
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (const std::string& parameter : parameters) {
    values.push_back(parameter.c_str());
    lengths.push_back(static_cast<int>(parameter.size()));
  }
  Result result(PQexecPrepared(db_, query.name.c_str(), count, values.data(), lengths.data(), nullptr, 0));
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    Fail(query.name, result.get());
  }
  return result;
}

void PostgresMelodyStore::Fail(std::string_view what, const pg_result* result) {
  const char* message = result ? PQresultErrorMessage(result) : "";
  throw StoreError("Error de la base de datos (" + std::string(what) + "): " + (*message ? message : PQerrorMessage(db_)));
}

namespace {

std::string Text(const pg_result* result, int row, int column) {
  return std::string(PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column)));
}

std::vector<CatalogueEntry> Entries(const pg_result* result) {
  std::vector<CatalogueEntry> entries;
  for (int row = 0; row < PQntuples(result); ++row) {
    entries.push_back({Text(result, row, 0), Text(result, row, 1)});
  }
  return entries;
}

}  // namespace

std::int64_t PostgresMelodyStore::SingleNumber(const Query& query) {
  return std::stoll(Text(Run(query, {}).get(), 0, 0));
}

PostgresMelodyStore::AddResult PostgresMelodyStore::Add(const StoredMelody& melody) {
  const Result result = Run({"add", kInsert}, MelodyParameters(melody));
  return std::string_view(PQcmdTuples(result.get())) == "1" ? AddResult::kAdded : AddResult::kDuplicate;
}

std::size_t PostgresMelodyStore::AddAll(const std::vector<StoredMelody>& melodies) {
  return InTransaction(kBulkLoadLock, [&] {
    std::size_t added = 0;
    for (const StoredMelody& melody : melodies) {
      const Result result = Run({"add", kInsert}, MelodyParameters(melody));
      added += std::string_view(PQcmdTuples(result.get())) == "1" ? 1 : 0;
    }
    return added;
  });
}

std::optional<std::string> PostgresMelodyStore::FindText(std::string_view file_name) {
  if (!IsStorableText(file_name)) {
    return std::nullopt;
  }
  const Result result = Run({"find", "SELECT text FROM melodies WHERE file_name = $1"}, {std::string(file_name)});
  if (PQntuples(result.get()) == 0) {
    return std::nullopt;
  }
  return Text(result.get(), 0, 0);
}

// The planner's guess at how many melodies hold a word is often far off, and a
// rare word walked in order reads the whole table. So the plan is chosen here,
// from a small sample: the trigram index fetches every match of a rare word;
// a common word is walked in order until the limit.
std::vector<CatalogueEntry> PostgresMelodyStore::Search(const std::vector<std::string>& folded_words,
                                                        std::size_t limit) {
  const std::set<std::string> words(folded_words.begin(), folded_words.end());
  if (words.empty() || !std::all_of(words.begin(), words.end(), IsStorableText)) {
    return {};
  }
  std::vector<std::string> parameters;
  std::string matching;
  for (const std::string& word : words) {
    parameters.push_back(ContainsPattern(word));
    matching += (parameters.size() > 1 ? " AND " : "") + std::string("search_key LIKE $") +
                std::to_string(parameters.size());
  }
  const std::string count = std::to_string(words.size());
  const Query sample{"search_sample" + count, "SELECT count(*) FILTER (WHERE " + matching + "), count(*), " +
                                                  kTableSize + kSample};
  const Result share = Run(sample, parameters);
  const double hits = std::stod(Text(share.get(), 0, 0));
  const double table_size = std::max(std::stod(Text(share.get(), 0, 2)), std::stod(Text(share.get(), 0, 1)));
  const double matches = hits == 0 ? 0 : hits * table_size / std::stod(Text(share.get(), 0, 1));

  const std::string select = "SELECT title, file_name FROM melodies WHERE " + matching;
  const std::string limit_at = " LIMIT $" + std::to_string(words.size() + 1);
  parameters.push_back(std::to_string(limit));
  if (WalkIsCheaper(matches, table_size, limit)) {
    const Query walk{"search_walk" + count,
                     select + " ORDER BY left(search_key, 100), search_key, file_name" + limit_at};
    return Entries(Run(walk, parameters).get());
  }
  const Query fetch{"search_fetch" + count, select + " ORDER BY search_key, file_name" + limit_at};
  return Entries(InTransaction(kTrigramIndexOnly, [&] { return Run(fetch, parameters); }).get());
}

// Ids are drawn instead of shuffling the table: a few rounds of lookups by
// primary key. Ids have gaps (a refused duplicate still takes one), so a round
// asks for more than it needs.
std::vector<CatalogueEntry> PostgresMelodyStore::Random(std::size_t count) {
  const std::int64_t max_id = SingleNumber({"max_id", "SELECT coalesce(max(id), 0) FROM melodies"});
  const Query by_ids{"by_ids",
                     "SELECT title, file_name FROM melodies WHERE id = ANY($1::bigint[])"
                     " ORDER BY array_position($1::bigint[], id)"};
  std::vector<std::int64_t> untried;
  const bool small = max_id <= static_cast<std::int64_t>(4 * count);
  if (small) {
    untried.resize(static_cast<std::size_t>(max_id));
    std::iota(untried.begin(), untried.end(), 1);
    std::shuffle(untried.begin(), untried.end(), random_);
  }
  std::unordered_set<std::int64_t> tried;
  std::uniform_int_distribution<std::int64_t> draw(1, std::max<std::int64_t>(max_id, 1));
  std::vector<CatalogueEntry> picks;
  while (picks.size() < count && static_cast<std::int64_t>(tried.size()) < max_id) {
    std::vector<std::int64_t> round;
    while (round.size() < 2 * (count - picks.size()) && static_cast<std::int64_t>(tried.size()) < max_id) {
      std::int64_t id = 0;
      if (small) {
        id = untried.back();
        untried.pop_back();
      } else {
        id = draw(random_);
      }
      if (tried.insert(id).second) {
        round.push_back(id);
      }
    }
    for (CatalogueEntry& entry : Entries(Run(by_ids, {IdArray(round)}).get())) {
      if (picks.size() < count) {
        picks.push_back(std::move(entry));
      }
    }
  }
  return picks;
}

std::vector<CatalogueEntry> PostgresMelodyStore::Newest(std::size_t count) {
  return Entries(Run({"newest", "SELECT title, file_name FROM melodies ORDER BY id DESC LIMIT $1"},
                     {std::to_string(count)})
                     .get());
}

std::vector<std::string> PostgresMelodyStore::AllFileNames() {
  const Result result = Run({"all", "SELECT file_name FROM melodies ORDER BY id"}, {});
  std::vector<std::string> names;
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    names.push_back(Text(result.get(), row, 0));
  }
  return names;
}

std::int64_t PostgresMelodyStore::Count() { return SingleNumber({"count", "SELECT count(*) FROM melodies"}); }

std::string PostgresDisplayName(const std::string& connection) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(connection.c_str(), &error);
  PQfreemem(error);
  if (options == nullptr) {
    return "postgresql (dirección no válida)";
  }
  std::map<std::string, std::string, std::less<>> values;
  for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
    if (option->val != nullptr) {
      values[option->keyword] = option->val;
    }
  }
  PQconninfoFree(options);
  const std::string& user = values["user"];
  const std::string& port = values["port"];
  return "postgresql://" + (user.empty() ? "" : user + "@") + values["host"] + (port.empty() ? "" : ":" + port) + "/" +
         values["dbname"];
}

}  // namespace tv::server
