#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/running_catalogue.h"

namespace {

namespace fs = std::filesystem;
using tv::testing::RunningCatalogue;

constexpr const char* kSearch = "/listatonos.php?cadenadebusqueda=TEMA";
constexpr const char* kMelody = "/tonos/tema.23";
constexpr const char* kUpload =
    "/uploadertonos.php?filename=tema.23&contents=tema%3Ad%3D4%2Co%3D5%2Cb%3D125%3A8cnez6vrn6";
constexpr const char* kListed = "tema (tema.23)498";

std::string Body(httplib::Client& client, const std::string& target) {
  auto reply = client.Get(target);
  return reply ? std::to_string(reply->status) + " " + reply->body : "sin respuesta";
}

// Asked before the upload, so that every reply is already kept when it lands.
void ExpectAnEmptyCatalogue(httplib::Client& client) {
  EXPECT_EQ(Body(client, kSearch), "200 ");
  EXPECT_EQ(Body(client, kMelody).substr(0, 4), "404 ");
  EXPECT_EQ(Body(client, "/azar.php"), "200 ");
  EXPECT_NE(Body(client, "/mini906.php").find(">0</span> melodías"), std::string::npos);
}

void ExpectTheUpload(httplib::Client& client) {
  EXPECT_EQ(Body(client, kSearch), std::string("200 ") + kListed);
  EXPECT_EQ(Body(client, "/listatonos.php?cadenadebusqueda=tema%20TEMA"), std::string("200 ") + kListed);
  EXPECT_EQ(Body(client, kMelody), "200 tema:d=4,o=5,b=125:8cnez6vrn6\n");
  EXPECT_EQ(Body(client, "/azar.php"), std::string("200 ") + kListed);
  EXPECT_NE(Body(client, "/mini906.php").find(">1</span> melodía"), std::string::npos);
  EXPECT_NE(Body(client, "/mini.php").find(">1</span> melodía"), std::string::npos);
}

// Changes by other processes are looked for only once an hour here, so that
// what the test sees comes from the upload itself.
TEST(CatalogueFreshness, AnUploadIsFoundByTheVeryNextRequest) {
  RunningCatalogue catalogue({"--cambios-ajenos", "3600000"});
  httplib::Client client("127.0.0.1", catalogue.Port());
  ExpectAnEmptyCatalogue(client);
  ASSERT_EQ(Body(client, kUpload).substr(0, 4), "200 ");
  ExpectTheUpload(client);
}

// Another process's change is noticed within a few milliseconds, not at
// once: the first reply that shows it is waited for, then everything else
// must show it too.
TEST(CatalogueFreshness, AnUploadThroughAnotherProcessOnTheSameDatabaseIsSeen) {
  RunningCatalogue reader;
  RunningCatalogue writer({}, reader.Database());
  httplib::Client reading("127.0.0.1", reader.Port());
  httplib::Client writing("127.0.0.1", writer.Port());
  ExpectAnEmptyCatalogue(reading);
  ASSERT_EQ(Body(writing, kUpload).substr(0, 4), "200 ");
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Body(reading, kSearch) != std::string("200 ") + kListed && std::chrono::steady_clock::now() < limit) {
    std::this_thread::yield();
  }
  ExpectTheUpload(reading);
}

// A refused duplicate means another process stored it: this one's replies
// show it at once, without waiting for its next look at the database.
TEST(CatalogueFreshness, AnUploadRefusedAsStoredElsewhereIsSeenAtOnce) {
  RunningCatalogue reader({"--cambios-ajenos", "3600000"});
  RunningCatalogue writer({}, reader.Database());
  httplib::Client reading("127.0.0.1", reader.Port());
  httplib::Client writing("127.0.0.1", writer.Port());
  ExpectAnEmptyCatalogue(reading);
  ASSERT_EQ(Body(writing, kUpload).substr(0, 4), "200 ");
  ASSERT_EQ(Body(reading, kUpload).substr(0, 4), "409 ");
  ExpectTheUpload(reading);
}

}  // namespace
