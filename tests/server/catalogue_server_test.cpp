/*
 * Runs the catalogue server as a real process and checks its protocol over HTTP: searches,
 * melodies, uploads, seeding and the exit code for wrong usage. The parameterized tests run once
 * for each storage and get a new database from the fixture, which skips them when that storage is
 * unavailable. Most requests go through an HTTP client, and replies are judged by status and text.
 * One test lets two servers compete for the same uploads on a shared PostgreSQL database and also
 * counts the rows directly through the store.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include "catalogue/protocol.h"
#include "postgres_melody_store.h"
#include "search_text.h"
#include "test_storage.h"
#include "support/run_program.h"
#include "support/running_catalogue.h"

namespace {

namespace fs = std::filesystem;
using tv::testing::RunningCatalogue;

std::size_t Lines(const std::string& reply) {
  return static_cast<std::size_t>(std::count(reply.begin(), reply.end(), '\n'));
}

// A record in a search reply ends with ")498" and has no line break, as in "tema (tema.23)498", so
// the ending is what gets counted.
std::size_t Records(const std::string& reply) {
  std::size_t count = 0;
  for (std::size_t pos = reply.find(")498"); pos != std::string::npos; pos = reply.find(")498", pos + 1)) {
    ++count;
  }
  return count;
}

const std::vector<std::string> kSeeded = {"--seed", fs::path(TV_SOURCE_DATA_DIR) / "catalogo"};

// The exact request the program sends for tema:d=4,o=5,b=125:8c#6.
constexpr const char* kUploadTarget =
    "/uploadertonos.php?filename=tema.23&contents=tema%3Ad%3D4%2Co%3D5%2Cb%3D125%3A8cnez6vrn6";

using tv::testing::Storage;

// Every protocol test runs on both storages, each catalogue in a new database.
class CatalogueServer : public ::testing::TestWithParam<Storage> {
 protected:
  // A skip in SetUp also keeps the test body from running, so the tests need no check of their
  // own.
  void SetUp() override {
    if (!storage_.Problem().empty()) {
      GTEST_SKIP() << "Sin PostgreSQL para esta prueba: " << storage_.Problem();
    }
  }
  std::string NewDatabase() { return storage_.NewDatabase(); }

  // A new one for each test. As a fixture member it outlives the servers, which are locals of the
  // test bodies.
  tv::testing::TestStorage storage_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Storages, CatalogueServer, ::testing::Values(Storage::kSqlite, Storage::kPostgres),
                         tv::testing::StorageTestName);

TEST_P(CatalogueServer, AnswersTheProtocolOverHttp) {
  RunningCatalogue catalogue(kSeeded, NewDatabase());
  httplib::Client client("127.0.0.1", catalogue.Port());

  // The words are in another order and case than in the title and lack its accent, yet both must
  // match the one melody.
  auto search = client.Get("/listatonos.php?cadenadebusqueda=ALEGRIA%20himno");
  ASSERT_TRUE(search);
  EXPECT_EQ(search->status, 200);
  // rfind with position 0 can match just at the start, so this tests for a prefix.
  EXPECT_EQ(search->body.rfind("Himno de la alegría (himno_alegria.", 0), 0u) << search->body;
  EXPECT_EQ(Records(search->body), 1u);
  EXPECT_EQ(client.Get("/listatonos.php?cadenadebusqueda=nada%20de%20esto")->body, "");

  auto random = client.Get("/azar.php");
  ASSERT_TRUE(random);
  EXPECT_EQ(Records(random->body), 20u);

  auto melody = client.Get("/tonos/para_elisa.134");
  ASSERT_TRUE(melody);
  EXPECT_EQ(melody->status, 200);
  EXPECT_EQ(melody->body.rfind("Para Elisa:d=16,o=6,b=90:e,dnez6vrn,e,", 0), 0u);
  EXPECT_EQ(melody->body.back(), '\n');
  // The number is part of the name: 134 exists and 135 does not.
  EXPECT_EQ(client.Get("/tonos/para_elisa.135")->status, 404);
  // An encoded path out of the folder, a zero byte and a byte that is not valid UTF-8 must each
  // end as a plain 404.
  EXPECT_EQ(client.Get("/tonos/..%2F..%2Fetc%2Fpasswd")->status, 404);
  EXPECT_EQ(client.Get("/tonos/para_elisa%00.134")->status, 404);
  EXPECT_EQ(client.Get("/tonos/para_elisa%FF.134")->status, 404);
  EXPECT_EQ(client.Get("/listatonos.php?cadenadebusqueda=elisa%00")->body, "");

  auto all = client.Get("/todoslostonos.php");
  ASSERT_TRUE(all);
  EXPECT_NE(all->body.find("para_elisa.134\n"), std::string::npos);

  auto start = client.Get("/mini.php?version=Beta%200.8");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(start->body.find("Tienes la versión más reciente"), std::string::npos);
  EXPECT_EQ(client.Get("/mini906.php")->status, 200);
  EXPECT_EQ(client.Get("/banners.php")->status, 200);
  EXPECT_EQ(client.Get("/otra.php")->status, 404);
}

TEST_P(CatalogueServer, StoresAnUploadOnceAndLogsTheRequestLine) {
  RunningCatalogue catalogue({}, NewDatabase());
  httplib::Client client("127.0.0.1", catalogue.Port());

  auto stored = client.Get(kUploadTarget);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->status, 200);
  EXPECT_EQ(stored->body, "Melodía guardada en el catálogo como «tema.23». ¡Gracias!");
  // The same request again: the file name is taken by now, so the answer is 409 and the stored
  // melody stays as it was.
  auto again = client.Get(kUploadTarget);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 409);
  EXPECT_EQ(again->body, tv::kAlreadyThereMessage);
  EXPECT_EQ(client.Get("/uploadertonos.php?filename=..%2Ftema.23&contents=tema%3Ad%3D4%2Co%3D5%2Cb%3D125%3Ac")
                ->status,
            400);

  // A single line shows that neither the repeated upload nor the one with "../" in its name left
  // an entry.
  EXPECT_EQ(client.Get("/todoslostonos.php")->body, "tema.23\n");
  EXPECT_EQ(client.Get("/tonos/tema.23")->body, "tema:d=4,o=5,b=125:8cnez6vrn6\n");
  EXPECT_EQ(client.Get("/listatonos.php?cadenadebusqueda=TEMA")->body, "tema (tema.23)498");
  EXPECT_NE(client.Get("/banners.php")->body.find("«tema» ya está en el catálogo."), std::string::npos);

  // The log is waited for because the line may be written after the client already has its reply.
  // It holds the target still encoded, as it was sent.
  EXPECT_TRUE(catalogue.WaitForLog(std::string("\"GET ") + kUploadTarget + " HTTP/1.1\" 200")) << catalogue.Log();
  EXPECT_EQ(catalogue.Stop(), 0);
}

TEST_P(CatalogueServer, RefusesASearchOfTooManyWordsInSpanishAndCountsRepeatedWordsOnce) {
  RunningCatalogue catalogue(kSeeded, NewDatabase());
  httplib::Client client("127.0.0.1", catalogue.Port());
  std::string repeated;
  std::string distinct;
  for (std::size_t i = 0; i < 500; ++i) {
    // 500 rounds of two words make 1000, but they differ in case alone and count as one.
    repeated += "elisa%20ELISA%20";
  }
  // The <= gives one word more than the limit, p0 up to p followed by kMaxSearchWords, all
  // different.
  for (std::size_t i = 0; i <= tv::server::kMaxSearchWords; ++i) {
    distinct += "p" + std::to_string(i) + "%20";
  }
  auto found = client.Get("/listatonos.php?cadenadebusqueda=" + repeated);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->status, 200);
  EXPECT_EQ(Records(found->body), 1u) << found->body;
  auto refused = client.Get("/listatonos.php?cadenadebusqueda=" + distinct);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_EQ(refused->body, tv::server::TooManyWordsMessage());
}

TEST_P(CatalogueServer, DecodesParametersWholeAndPlusAsABlank) {
  RunningCatalogue catalogue(kSeeded, NewDatabase());
  httplib::Client client("127.0.0.1", catalogue.Port());
  client.set_url_encode(false);  // the targets go out exactly as written here
  // If the plus stayed a plus, this would be a single word that does not match the title.
  EXPECT_EQ(Records(client.Get("/listatonos.php?cadenadebusqueda=himno+ALEGRIA")->body), 1u);
  // A decoded NUL stays in the text, which the upload rule then refuses, rather than cutting it short.
  auto upload = client.Get("/uploadertonos.php?filename=tema.23&contents=tema%3Ad%3D4%2Co%3D5%2Cb%3D125%3Ac%00x");
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->status, 400);
  EXPECT_NE(upload->body.find("una sola línea"), std::string::npos) << upload->body;
}

TEST_P(CatalogueServer, SeedsOnlyAnEmptyDatabase) {
  const std::string database = NewDatabase();
  std::size_t seeded = 0;
  {
    // The inner block stops the first server before the second one opens the same database.
    RunningCatalogue first(kSeeded, database);
    httplib::Client client("127.0.0.1", first.Port());
    seeded = Lines(client.Get("/todoslostonos.php")->body);
    EXPECT_GE(seeded, 40u);
    ASSERT_EQ(client.Get(kUploadTarget)->status, 200);
  }
  RunningCatalogue second(kSeeded, database);
  httplib::Client client("127.0.0.1", second.Port());
  // The second start has the same seed option, but the database is no longer empty. The count may
  // therefore grow by the uploaded melody and nothing else.
  EXPECT_EQ(Lines(client.Get("/todoslostonos.php")->body), seeded + 1);
  EXPECT_EQ(client.Get("/tonos/tema.23")->status, 200);
}

// Two servers on one PostgreSQL database take the same uploads at the same
// time, each with its own text: every melody is stored once, the server that
// stored it answered 200 and the other 409, and both serve the stored text.
TEST_P(CatalogueServer, TwoServersOnOneDatabaseStoreConcurrentUploadsOnce) {
  if (GetParam() != Storage::kPostgres) {
    GTEST_SKIP() << "SQLite is one machine's catalogue";
  }
  const std::string database = NewDatabase();
  RunningCatalogue first({}, database);
  RunningCatalogue second({}, database);
  constexpr int kMelodies = 120;
  constexpr int kClientsPerServer = 4;
  // statuses[server][i]: that server's answer to the upload of melody i.
  std::vector<std::vector<int>> statuses(2, std::vector<int>(kMelodies));
  std::vector<std::thread> clients;
  for (int server = 0; server < 2; ++server) {
    for (int client = 0; client < kClientsPerServer; ++client) {
      // server and client are captured by value because the loops change them while the threads
      // run; the rest is shared by reference and outlives the join.
      clients.emplace_back([&, server, client] {
        httplib::Client http("127.0.0.1", (server == 0 ? first : second).Port());
        // Each client takes every fourth melody, so client 1 uploads 1, 5, 9 up to 117. Both
        // servers thus receive all 120 in much the same order, which makes them collide.
        for (int i = client; i < kMelodies; i += kClientsPerServer) {
          // The texts differ in the last note but not in length, so both servers want the same
          // file name. For melody 0 that is tema0.21 on either side.
          const std::string text = "tema" + std::to_string(i) + ":d=4,o=5,b=125:" + (server == 0 ? "c" : "d");
          const httplib::Params upload = {{"filename", "tema" + std::to_string(i) + "." + std::to_string(text.size())},
                                          {"contents", text}};
          const auto reply = http.Get("/uploadertonos.php", upload, httplib::Headers{});
          // Each thread writes elements that no other thread touches, so no lock is needed. A
          // missing reply is stored as -1 and fails the comparison below.
          statuses[server][i] = reply ? reply->status : -1;
        }
      });
    }
  }
  for (std::thread& client : clients) {
    client.join();
  }
  httplib::Client one("127.0.0.1", first.Port());
  httplib::Client other("127.0.0.1", second.Port());
  const std::string names = one.Get("/todoslostonos.php")->body;
  EXPECT_EQ(other.Get("/todoslostonos.php")->body, names);
  std::set<std::string> unique;
  // Collects the names in a set. As many names as lines means that the list holds no duplicates.
  for (std::size_t start = 0, end = 0; (end = names.find('\n', start)) != std::string::npos; start = end + 1) {
    unique.insert(names.substr(start, end - start));
  }
  EXPECT_EQ(Lines(names), static_cast<std::size_t>(kMelodies));
  // Counts in the database itself, apart from what either server reports.
  EXPECT_EQ(tv::server::PostgresMelodyStore(database).Count(), kMelodies);
  EXPECT_EQ(unique.size(), static_cast<std::size_t>(kMelodies));
  for (int i = 0; i < kMelodies; ++i) {
    SCOPED_TRACE(i);
    // A set of two answers equals {200, 409} just when one server stored the melody and the other
    // refused it, whichever was first.
    const std::set<int> answers = {statuses[0][i], statuses[1][i]};
    ASSERT_EQ(answers, (std::set<int>{200, 409}));
    // Rebuilds the text sent by the server that answered 200; both servers must now return that
    // one, including the server whose own text was refused.
    const std::string text = "tema" + std::to_string(i) + ":d=4,o=5,b=125:" + (statuses[0][i] == 200 ? "c" : "d");
    const std::string path = "/tonos/tema" + std::to_string(i) + "." + std::to_string(text.size());
    EXPECT_EQ(one.Get(path)->body, text + "\n");
    EXPECT_EQ(other.Get(path)->body, text + "\n");
  }
}

TEST(CatalogueServerUsage, WrongUsageExitsWithTwo) {
  // A port that is not a number is a usage error with exit code 2, and the reason must appear on
  // standard error.
  const auto run = tv::testing::RunProgram(TV_BINARY_DIR "/server/tonoverbena-catalogo", {"--port", "puerto"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_FALSE(run.err.empty());
}

}  // namespace
