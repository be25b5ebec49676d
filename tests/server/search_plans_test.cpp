// Search answers exactly as the former scan of every key did, whichever plan
// the store picks for a query, and an older database gains its index in place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "search_text.h"
#include "sqlite_melody_store.h"
#include "support/run_program.h"

namespace tv::server {
namespace {

namespace fs = std::filesystem;

// The search as the store ran it before: every key read, in reply order.
class FormerSearch {
 public:
  explicit FormerSearch(const fs::path& database) { sqlite3_open(database.c_str(), &db_); }
  ~FormerSearch() { sqlite3_close(db_); }
  FormerSearch(const FormerSearch&) = delete;
  FormerSearch& operator=(const FormerSearch&) = delete;

  std::vector<CatalogueEntry> Search(const std::vector<std::string>& words, std::size_t limit) {
    std::string sql = "SELECT title, file_name FROM melodies WHERE ";
    for (std::size_t i = 0; i < words.size(); ++i) {
      sql += (i == 0 ? "" : " AND ");
      sql += "instr(search_key, ?" + std::to_string(i + 1) + ") > 0";
    }
    sql += " ORDER BY search_key, file_name LIMIT ?" + std::to_string(words.size() + 1);
    sqlite3_stmt* search = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &search, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    int index = 1;
    for (const std::string& word : words) {
      sqlite3_bind_text(search, index++, word.data(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_int64(search, index, static_cast<sqlite3_int64>(limit));
    std::vector<CatalogueEntry> entries;
    while (sqlite3_step(search) == SQLITE_ROW) {
      entries.push_back({reinterpret_cast<const char*>(sqlite3_column_text(search, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(search, 1))});
    }
    sqlite3_finalize(search);
    return entries;
  }

  std::int64_t Number(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    const std::int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

StoredMelody Melody(const std::string& title, const std::string& name) {
  StoredMelody melody;
  melody.name = name;
  melody.file_name = name + "." + std::to_string(title.size() + 20);
  melody.title = title;
  melody.text = title + ":d=4,o=5,b=125:c,d";
  return melody;
}

// 4,000 melodies: words common enough for the ordered scan, numbers rare
// enough for the index, accents, blanks and the characters the index's query
// language would read as its own.
std::vector<StoredMelody> Catalogue() {
  const std::vector<std::string> common = {"Canción", "río", "MAÑANA", "corazón", "sol", "Luna", "fiesta"};
  const std::vector<std::string> rarer = {"pingüino", "\"comillas\"", "AND", "NEAR(x)", "uno*", "-menos", "a^b",
                                          "Ærø", "Σίσυφος", "ÑANDÚ", "tren", "mar"};
  std::vector<StoredMelody> melodies;
  for (int i = 0; i < 4000; ++i) {
    std::string title = common[i % common.size()] + " " + common[(i / 7) % common.size()] + " " + std::to_string(i);
    if (i % 37 == 0) {
      title += " " + rarer[(i / 37) % rarer.size()];
    }
    melodies.push_back(Melody(title, (i % 5 == 0 ? "Tono " : "tono_") + std::to_string(i % 3000)));
  }
  melodies.push_back(Melody("Tema", "tema"));
  melodies.push_back(Melody("tema", "Tema"));  // the same key: the file name decides
  return melodies;
}

class SearchPlansTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = tv::testing::MakeTempFolder("tv-search-plans"); }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path Database() const { return fs::path(folder_) / "catalogo.sqlite"; }

  std::string folder_;
};

TEST_F(SearchPlansTest, EveryQueryFindsWhatTheFormerScanFound) {
  SqliteMelodyStore store(Database());
  store.AddAll(Catalogue());
  FormerSearch former(Database());
  const std::vector<std::string> queries = {
      "cancion", "CANCIÓN", "río", "rio", "mañana", "luna sol", "sol luna fiesta", "corazon 12", "fiesta fiesta",
      "12", "123", "1234", "3999", "77", "7 7", "sol 3999", "ana", "an", "a", "ñ", "n", "ó",
      "pingüino", "pinguino", "guin", "\"comillas\"", "\"", "comillas\"", "AND", "and", "near(x)", "NEAR",
      "uno*", "*", "-menos", "menos", "a^b", "^", "ærø", "σίσυφος", "ΣΊΣΥΦΟΣ", "ñandú", "nandu", "tren mar",
      "tono_12", "tono 12", "tono", "ono_", "tema", "tem", "luna\ntono", "una 7", "zzz", "zz", "x", "%", "_",
      "' OR 1=1 --", std::string("te\0ma", 5), std::string("\0", 1), std::string(300, 'a'),
  };
  std::size_t many = 0;
  std::size_t few = 0;
  for (const std::string& query : queries) {
    const std::vector<std::string> words = SearchWords(query);
    const std::size_t all_matches = former.Search(words, 100000).size();
    many += all_matches > 1000 ? 1 : 0;
    few += all_matches > 0 && all_matches < 200 ? 1 : 0;
    for (const std::size_t limit : {200u, 3u}) {
      EXPECT_EQ(store.Search(words, limit), former.Search(words, limit)) << "«" << query << "» limit " << limit;
    }
  }
  // The table reaches both plans.
  EXPECT_GT(many, 5u);
  EXPECT_GT(few, 10u);
}

TEST_F(SearchPlansTest, AnOlderDatabaseGainsTheIndexWhenOpened) {
  {
    sqlite3* db = nullptr;
    sqlite3_open(Database().c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE melodies (id INTEGER PRIMARY KEY, file_name TEXT NOT NULL UNIQUE,"
                           " name TEXT NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL, search_key TEXT NOT NULL);"
                           "INSERT INTO melodies (file_name, name, title, text, search_key) VALUES"
                           " ('nana.30', 'nana', 'Canción de cuna', 'Canción de cuna:d=4,o=5,b=125:c',"
                           "  'cancion de cuna\nnana')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  SqliteMelodyStore store(Database());
  store.Add(Melody("Otra canción", "otra"));
  FormerSearch raw(Database());
  EXPECT_EQ(raw.Number("SELECT count(*) FROM melodies_search WHERE melodies_search MATCH '\"cancion\"'"), 2);
  EXPECT_EQ(store.Search(SearchWords("canción"), 200),
            (std::vector<CatalogueEntry>{{"Canción de cuna", "nana.30"}, {"Otra canción", Melody("Otra canción", "otra").file_name}}));
  SqliteMelodyStore again(Database());  // opening once more builds nothing twice
  EXPECT_EQ(raw.Number("SELECT count(*) FROM melodies_search WHERE melodies_search MATCH '\"cancion\"'"), 2);
}

}  // namespace
}  // namespace tv::server
