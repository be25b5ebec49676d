/*
 * Tests the PostgreSQL melody store against a private server, and takes the SQLite store as the
 * reference for search results and their order. Each test gets its own cluster and an empty
 * database, and is skipped with the reason when the server cannot start. Beyond the shared rules
 * on duplicates and ordering, the tests cover what a database server adds: lost connections, gaps
 * in the ids and several clients loading at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <set>

#include "postgres_melody_store.h"
#include "private_postgres.h"
#include "search_text.h"
#include "sqlite_melody_store.h"
#include "store_test_melodies.h"
#include "support/run_program.h"

namespace tv::server {
namespace {

namespace fs = std::filesystem;

class PostgresMelodyStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so the tests may use store_ without
    // checking it.
    if (!postgres_.Problem().empty()) {
      GTEST_SKIP() << "Sin PostgreSQL para esta prueba: " << postgres_.Problem();
    }
    database_ = postgres_.NewDatabase();
    store_ = std::make_unique<PostgresMelodyStore>(database_);
  }

  // Members are destroyed in reverse order, so the store lets go of its database before the server
  // stops. The server must stay declared above the store.
  tv::testing::PrivatePostgres postgres_;
  std::string database_;
  std::unique_ptr<PostgresMelodyStore> store_;
};

TEST_F(PostgresMelodyStoreTest, FindsAndOrdersSearchesAsTheSqliteStoreDoes) {
  // These three long titles share their first 150 characters, so only what follows can put them in
  // order.
  const std::string long_start(150, 'x');  // longer than the order index's prefix
  std::vector<StoredMelody> melodies = {
      Melody("Canción de cuna", "nana.10"),        Melody("Himno de la alegría", "himno_alegria.20"),
      Melody("El Niño", "pinguino.30"),            Melody("Marcha", "marcha_fúnebre.40"),
      Melody("ÁRBOL", "arbol.1"),                  Melody("árbol", "Arbol.2"),
      Melody("Zapateado", "a.1"),                  Melody("zapateado", "b.1"),
      Melody("Tema 100% bueno", "cien.3"),         Melody(long_start + " dos", "largo.2"),
      Melody(long_start + " uno", "largo.1"),      Melody(long_start, "largo.9"),
      Melody("a\\b", "barra.4"),                   Melody("Ñandú", "nandu.5"),
  };
  // Enough matches of one word for a search to walk the order instead of the index.
  for (int i = 0; i < 5100; ++i) {
    // 7919 and 5100 have no common factor, so the product modulo 5100 gives each number from 0 to
    // 5099 once, in scattered order: 0, 2819, 538 and so on. The titles stay distinct, and neither
    // insertion order nor file name order can pass for title order.
    melodies.push_back(Melody("Coro " + std::to_string(i * 7919 % 5100), "coro" + std::to_string(i) + ".9"));
  }
  const fs::path folder = tv::testing::MakeTempFolder("tv-store");
  SqliteMelodyStore sqlite(folder / "catalogo.sqlite");
  sqlite.AddAll(melodies);
  EXPECT_EQ(store_->AddAll(melodies), melodies.size());

  for (const std::string query : {"de", "CANCION", "alegría himno", "himno cuna", "pingüino", "arbol", "zapateado",
                                  "%", "100%", "_", "a\\b", "\\", "xxx", "xxx uno", "nandu", "a", "e",
                                  "' OR 1=1 --", "de de", "", "coro", "CORO 12", "coro 4999", "o"}) {
    for (const std::size_t limit : {200u, 2u}) {
      // The lists are compared unsorted, so both stores must agree on order as well as on matches.
      // With the limit of 2, they must also agree on which matches come first.
      EXPECT_EQ(FileNames(store_->Search(SearchWords(query), limit)), FileNames(sqlite.Search(SearchWords(query), limit)))
          << query << ", " << limit;
    }
  }
  fs::remove_all(folder);
}

TEST_F(PostgresMelodyStoreTest, RefusesADuplicateAndKeepsTheFirst) {
  EXPECT_EQ(store_->Add(Melody("Tema", "tema.23")), MelodyStore::AddResult::kAdded);
  EXPECT_EQ(store_->Add(Melody("Otro", "tema.23")), MelodyStore::AddResult::kDuplicate);
  EXPECT_EQ(store_->Add(Melody("Tema", "Tema.23")), MelodyStore::AddResult::kAdded);  // case counts
  EXPECT_EQ(store_->AddAll({Melody("Dos", "dos.2"), Melody("Otro", "tema.23")}), 1u);
  EXPECT_EQ(store_->FindText("tema.23"), "Tema:d=4,o=5,b=125:c,d,e");
  EXPECT_EQ(store_->FindText("tema.24"), std::nullopt);
  // "Tema.23" comes right after "dos.2" because the refused duplicates added no melody in between.
  EXPECT_EQ(FileNames(store_->Newest(2)), (std::vector<std::string>{"dos.2", "Tema.23"}));

  PostgresMelodyStore other(database_);  // another connection, as another server would hold
  EXPECT_EQ(other.AllFileNames(), (std::vector<std::string>{"tema.23", "Tema.23", "dos.2"}));
  EXPECT_EQ(other.Count(), 3);
}

// A database restart or an administrator ends the server's connections; each
// fails the request it was serving and is opened again for the next.
TEST_F(PostgresMelodyStoreTest, OpensALostConnectionAgain) {
  store_->Add(Melody("Tema", "tema.23"));
  // The statement spares the connection that runs it and ends the others on this test's database,
  // which include the store's.
  tv::testing::PrivatePostgres::Execute(database_, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                                   " WHERE pid <> pg_backend_pid() AND datname = current_database()");
  // The first search reports the loss with a StoreError and is not silently repeated. The same
  // store object must then serve the next call, so callers need not build a new one.
  EXPECT_THROW(store_->Search({"tema"}, 200), StoreError);
  EXPECT_EQ(FileNames(store_->Search({"tema"}, 200)), std::vector<std::string>{"tema.23"});
  EXPECT_EQ(store_->Count(), 1);
}

// Refused duplicates leave gaps in the ids; the draw must still fill the list.
TEST_F(PostgresMelodyStoreTest, RandomGivesDistinctMelodiesDespiteGapsInTheIds) {
  EXPECT_TRUE(store_->Random(20).empty());
  for (int i = 0; i < 200; ++i) {
    const StoredMelody melody = Melody("Tema " + std::to_string(i), "tema" + std::to_string(i) + ".7");
    store_->Add(melody);
    // The second Add of each pair is refused, so 400 attempts leave 200 melodies.
    store_->Add(melody);
  }
  for (const std::size_t count : {20u, 50u}) {
    const std::vector<std::string> picked = FileNames(store_->Random(count));
    EXPECT_EQ(picked.size(), count);
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), count);
  }
  // Asking for more than there are gives the whole stock and must not loop in search of more.
  EXPECT_EQ(store_->Random(500).size(), 200u);
}

// Servers that start together on an empty database each try to load the
// starter catalogue: one loads it, the others find every melody there.
TEST_F(PostgresMelodyStoreTest, ConcurrentBulkLoadsStoreEachMelodyOnce) {
  std::vector<StoredMelody> melodies;
  for (int i = 0; i < 300; ++i) {
    melodies.push_back(Melody("Tema " + std::to_string(i), "tema" + std::to_string(i) + ".7"));
  }
  std::vector<std::future<std::size_t>> loads;
  for (int i = 0; i < 4; ++i) {
    // The async policy gives each load its own thread; a deferred one would run only inside get(),
    // one after another. Each load also opens its own store, as separate servers would.
    loads.push_back(std::async(std::launch::async, [this, &melodies] {
      return PostgresMelodyStore(database_).AddAll(melodies);
    }));
  }
  std::size_t added = 0;
  for (auto& load : loads) {
    // Whichever load wins, the counts must add up to 300, for example 300, 0, 0 and 0. get() also
    // rethrows what a load threw, so a conflict between loads fails the test.
    added += load.get();
  }
  EXPECT_EQ(added, melodies.size());
  EXPECT_EQ(store_->Count(), 300);
}

}  // namespace
}  // namespace tv::server
