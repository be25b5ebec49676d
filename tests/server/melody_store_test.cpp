/*
 * Exercises the SQLite melody store on a real database file, with a new temporary folder for each
 * test. The tests fill the store through Add or AddAll and read it back through the query methods,
 * which pins down what callers may rely on: unique, case-sensitive file names, word search blind
 * to case and accents, and result limits and order. The fixture's Search helper sends the query
 * through SearchWords first, so the search table covers word splitting and matching together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "search_text.h"
#include "sqlite_melody_store.h"
#include "store_test_melodies.h"
#include "support/run_program.h"

namespace tv::server {
namespace {

namespace fs = std::filesystem;

class MelodyStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = tv::testing::MakeTempFolder("tv-store");
    store_ = std::make_unique<SqliteMelodyStore>(Database());
  }
  void TearDown() override {
    // The store goes first, so that its database is closed before the folder holding it is
    // deleted.
    store_.reset();
    fs::remove_all(folder_);
  }
  fs::path Database() const { return fs::path(folder_) / "catalogo.sqlite"; }
  std::vector<std::string> Search(std::string_view query) {
    // The limit of 100 is far above the four melodies of the search table, so it never hides a
    // match there.
    return FileNames(store_->Search(SearchWords(query), 100));
  }

  std::string folder_;
  std::unique_ptr<MelodyStore> store_;
};

TEST_F(MelodyStoreTest, KeepsMelodiesUnderTheirFileNameAndRefusesADuplicate) {
  EXPECT_EQ(store_->Add(Melody("Tema", "tema.23")), MelodyStore::AddResult::kAdded);
  // The second melody has another title under the same name, so the text read back below shows
  // that the first one was kept, not overwritten.
  StoredMelody other = Melody("Otro", "tema.23");
  EXPECT_EQ(store_->Add(other), MelodyStore::AddResult::kDuplicate);
  EXPECT_EQ(store_->FindText("tema.23"), "Tema:d=4,o=5,b=125:c,d,e");
  EXPECT_EQ(store_->Add(Melody("Tema", "Tema.23")), MelodyStore::AddResult::kAdded);  // case counts
  EXPECT_EQ(store_->FindText("tema.24"), std::nullopt);
  EXPECT_EQ(store_->Count(), 2);
  // SQLite keeps this side file in write-ahead log mode while the database is open, so the check
  // has to come while the store is still connected.
  EXPECT_TRUE(fs::exists(Database().string() + "-wal"));

  store_ = std::make_unique<SqliteMelodyStore>(Database());  // a new connection sees the same catalogue
  EXPECT_EQ(store_->AllFileNames(), (std::vector<std::string>{"tema.23", "Tema.23"}));
}

TEST_F(MelodyStoreTest, SearchNeedsEveryWordInTitleOrNameIgnoringCaseAndAccents) {
  store_->AddAll({Melody("Canción de cuna", "nana.10"), Melody("Himno de la alegría", "himno_alegria.20"),
                  Melody("El Niño", "pinguino.30"), Melody("Marcha", "marcha_fúnebre.40")});
  const struct {
    std::string query;
    std::vector<std::string> found;
  } cases[] = {
      {"CANCION", {"nana.10"}},
      {"alegría", {"himno_alegria.20"}},
      {"ALEGRIA himno", {"himno_alegria.20"}},
      {"nino", {"pinguino.30"}},
      {"pingüino", {"pinguino.30"}},     // the name counts too
      {"marcha funebre", {"marcha_fúnebre.40"}},
      {"himno cuna", {}},                // every word must occur
      {"de", {"nana.10", "himno_alegria.20"}},
      {"alegriahimno", {}},              // no word spans title and name
      {"%", {}},                         // no pattern characters
      {"_", {"himno_alegria.20", "marcha_fúnebre.40"}},
      {"' OR 1=1 --", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found = Search(c.query);
    std::vector<std::string> expected = c.found;
    // Both sides are sorted because this table only settles which melodies match; the order of
    // results has its own test.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << c.query;
  }
  EXPECT_EQ(store_->Count(), 4);
}

TEST_F(MelodyStoreTest, SearchStopsAtTheLimitInTitleOrder) {
  store_->AddAll({Melody("Tema C", "c.1"), Melody("tema a", "a.1"), Melody("Tema B", "b.1")});
  // Title order ignores case: a, B, C, so a limit of 2 drops "Tema C". Plain byte order would put
  // the capital T first and give b.1 and c.1.
  EXPECT_EQ(FileNames(store_->Search({"tema"}, 2)), (std::vector<std::string>{"a.1", "b.1"}));
}

TEST_F(MelodyStoreTest, RandomGivesDistinctMelodiesUpToTheCount) {
  EXPECT_TRUE(store_->Random(20).empty());
  std::vector<StoredMelody> melodies;
  for (int i = 0; i < 30; ++i) {
    melodies.push_back(Melody("Tema " + std::to_string(i), "tema" + std::to_string(i) + ".7"));
  }
  EXPECT_EQ(store_->AddAll(melodies), 30u);
  const std::vector<std::string> picked = FileNames(store_->Random(20));
  EXPECT_EQ(picked.size(), 20u);
  // A set drops repeats, so it reaches 20 only if no melody was drawn twice.
  EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), 20u);
  EXPECT_EQ(store_->Random(50).size(), 30u);
}

TEST_F(MelodyStoreTest, NewestComesFirstAndAddAllSkipsKnownNames) {
  store_->Add(Melody("Uno", "uno.1"));
  EXPECT_EQ(store_->AddAll({Melody("Dos", "dos.2"), Melody("Otro uno", "uno.1"), Melody("Tres", "tres.3")}), 2u);
  // Melodies of one AddAll call also count as added in sequence: "Tres" came after "Dos" and is
  // therefore newer.
  EXPECT_EQ(FileNames(store_->Newest(2)), (std::vector<std::string>{"tres.3", "dos.2"}));
  EXPECT_EQ(store_->FindText("uno.1"), "Uno:d=4,o=5,b=125:c,d,e");
}

}  // namespace
}  // namespace tv::server
