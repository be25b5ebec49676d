// Search answers exactly what a plain filter of every melody gives, whichever
// plan the store picks for a query, and an older database gains its index in
// place. (The benchmark compares the answers with the former scan's at scale.)
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "search_text.h"
#include "sqlite_melody_store.h"
#include "support/run_program.h"

namespace tv::server {
namespace {

namespace fs = std::filesystem;

// What a search must answer, worked out apart from any index or query plan:
// every melody whose folded title or name holds every word, in the order of
// those keys and then the file name, the first limit of them.
std::vector<CatalogueEntry> ExpectedSearch(const std::vector<StoredMelody>& melodies,
                                           const std::vector<std::string>& words, std::size_t limit) {
  std::vector<std::pair<std::string, CatalogueEntry>> found;
  for (const StoredMelody& melody : melodies) {
    const std::string key = FoldForSearch(melody.title) + "\n" + FoldForSearch(melody.name);
    bool all = !words.empty();
    for (const std::string& word : words) {
      all = all && key.find(word) != std::string::npos;
    }
    if (all) {
      found.push_back({key, {melody.title, melody.file_name}});
    }
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first, a.second.file_name) < std::tie(b.first, b.second.file_name);
  });
  std::vector<CatalogueEntry> entries;
  for (std::size_t i = 0; i < found.size() && i < limit; ++i) {
    entries.push_back(found[i].second);
  }
  return entries;
}

// Reads one number from the database on a connection of its own.
std::int64_t Number(const fs::path& database, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  const std::int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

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
    melodies.push_back(Melody(title, (i % 5 == 0 ? "Tono " : "tono_") + std::to_string(i)));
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

TEST_F(SearchPlansTest, EveryQueryFindsWhatAPlainFilterFinds) {
  SqliteMelodyStore store(Database());
  const std::vector<StoredMelody> melodies = Catalogue();
  store.AddAll(melodies);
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
    const std::size_t all_matches = ExpectedSearch(melodies, words, melodies.size()).size();
    many += all_matches > 1000 ? 1 : 0;
    few += all_matches > 0 && all_matches < 200 ? 1 : 0;
    for (const std::size_t limit : {200u, 3u}) {
      EXPECT_EQ(store.Search(words, limit), ExpectedSearch(melodies, words, limit))
          << "«" << query << "» limit " << limit;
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
  const char* indexed = "SELECT count(*) FROM melodies_search WHERE melodies_search MATCH '\"cancion\"'";
  EXPECT_EQ(Number(Database(), indexed), 2);
  EXPECT_EQ(store.Search(SearchWords("canción"), 200),
            (std::vector<CatalogueEntry>{{"Canción de cuna", "nana.30"}, {"Otra canción", Melody("Otra canción", "otra").file_name}}));
  SqliteMelodyStore again(Database());  // opening once more builds nothing twice
  EXPECT_EQ(Number(Database(), indexed), 2);
}

}  // namespace
}  // namespace tv::server
