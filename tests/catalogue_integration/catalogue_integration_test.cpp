/*
 * Runs the catalogue client against a real catalogue server, once with SQLite and once with
 * PostgreSQL behind it. The fixture starts a server on a new database; the tests upload melodies,
 * find them again through a search or the random list, and download them into a temporary home.
 * They check the returned outcome, the recorded dialogs and, where it matters what was really
 * sent, the server's log. The last test takes the same path through the command-line program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalogue/catalogue_list.h"
#include "catalogue/download.h"
#include "catalogue/repertoire_list.h"
#include "catalogue/upload.h"
#include "test_storage.h"
#include "core/melody_file.h"
#include "core/text_encoding.h"
#include "platform/curl_http_client.h"
#include "support/recording_dialogs.h"
#include "support/run_program.h"
#include "support/running_catalogue.h"

namespace tv {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Binary mode keeps the \r\n that the download test compares exactly. A file that cannot be opened
// gives an empty string, not an error.
std::string Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search moves on by one character, not by the length of part, so overlapping matches count
  // too: "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Each test has its own catalogue (an empty database, on each storage) and its own home.
class CatalogueIntegrationTest : public ::testing::TestWithParam<testing::Storage> {
 protected:
  void SetUp() override {
    // A skip here returns from SetUp and the test body does not run, so a machine without
    // PostgreSQL still runs the SQLite half.
    if (!storage_.Problem().empty()) {
      GTEST_SKIP() << "Sin PostgreSQL para esta prueba: " << storage_.Problem();
    }
    folder_ = testing::MakeTempFolder("tv-catalogue");
    home_ = folder_ + "/home";
    server_ = std::make_unique<testing::RunningCatalogue>(std::vector<std::string>{}, storage_.NewDatabase());
    ASSERT_FALSE(server_->BaseUrl().empty()) << server_->Log();
  }
  void TearDown() override {
    // The server stops before its folder is deleted. TearDown also runs after a skip, when server_
    // is null and folder_ is empty, so it must cope with both.
    server_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  CatalogueConnection Catalogue() { return {http_, server_->BaseUrl()}; }

  UploadOutcome Upload(const std::string& text) {
    // UploadRtttl rewrites the text it is given with the sharps escaped. It gets a copy, so that
    // the caller's melody stays as written.
    std::string pending = text;
    return UploadRtttl(Catalogue(), pending, RtttlUploadName(text), dialogs_);
  }

  // Declared before server_, so it is destroyed after it. GetParam() can be used here because the
  // parameter is set before the fixture is constructed.
  testing::TestStorage storage_{GetParam()};
  std::string folder_;
  std::string home_;
  std::unique_ptr<testing::RunningCatalogue> server_;
  CurlHttpClient http_{5s, 20s};
  testing::RecordingDialogs dialogs_;
};

INSTANTIATE_TEST_SUITE_P(Storages, CatalogueIntegrationTest,
                         ::testing::Values(testing::Storage::kSqlite, testing::Storage::kPostgres),
                         testing::StorageTestName);

TEST_P(CatalogueIntegrationTest, UploadSendsTheEscapedMelodyOnceAndRefusesTheDuplicate) {
  std::string pending = "tema:d=4,o=5,b=125:8c#6";
  EXPECT_EQ(UploadRtttl(Catalogue(), pending, "tema", dialogs_), UploadOutcome::Sent);
  // The caller's text now holds the escaped form: # has become nez6vrn, so 8c#6 reads 8cnez6vrn6.
  EXPECT_EQ(pending, "tema:d=4,o=5,b=125:8cnez6vrn6");
  // The number in the file name counts the unescaped text: "tema:d=4,o=5,b=125:" is 19 characters
  // and "8c#6" adds 4, which makes 23. The escaped melody would give 29. In the query, %3A is a
  // colon, %3D an equals sign and %2C a comma.
  EXPECT_TRUE(server_->WaitForLog(
      "\"GET /uploadertonos.php?filename=tema.23&contents="
      "tema%3Ad%3D4%2Co%3D5%2Cb%3D125%3A8cnez6vrn6 HTTP/1.1\""))
      << server_->Log();

  EXPECT_EQ(Upload("tema:d=4,o=5,b=125:8c#6"), UploadOutcome::Exists);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0], (DialogMessage{kProgramTitle, kUploadedMessage, DialogIcon::Information}));
  EXPECT_EQ(dialogs_.shown[1],
            (DialogMessage{kProgramTitle, kAlreadyThereMessage, DialogIcon::Information}));
  // One request for two uploads: the duplicate was recognised without sending the melody again.
  // The count can be trusted to include the first upload because WaitForLog has already seen its
  // line.
  EXPECT_EQ(Occurrences(server_->Log(), "/uploadertonos.php"), 1u);
}

TEST_P(CatalogueIntegrationTest, SearchFindsEveryWordIgnoringCaseAndAccents) {
  const std::string lullaby = "Canción de cuna:d=4,o=5,b=100:c,d,e";
  ASSERT_EQ(Upload(lullaby), UploadOutcome::Sent);
  ASSERT_EQ(Upload("Himno:d=4,o=5,b=120:e,e,f,g"), UploadOutcome::Sent);

  for (const std::string words : {"cancion CUNA", "CANCIÓN", "cuna"}) {
    CatalogueListing found = SearchCatalogue(Catalogue(), words);
    EXPECT_TRUE(found.reached);
    ASSERT_EQ(found.entries.size(), 1u) << words;
    EXPECT_EQ(EntryMelodyName(found.entries[0].text), "Canción de cuna") << words;
    // The expected number comes from CharacterCount and not from lullaby.size(), since the
    // accented letter takes two bytes in UTF-8.
    EXPECT_EQ(found.entries[0].MelodyNumber, static_cast<std::int32_t>(CharacterCount(lullaby)));
  }
  // Each word matches one of the two melodies, but no melody has both, so the search must find
  // nothing. The catalogue was still reached: "nothing found" comes back as two message entries
  // with number 0, not as a failure.
  CatalogueListing none = SearchCatalogue(Catalogue(), "canción himno");
  EXPECT_TRUE(none.reached);
  EXPECT_EQ(none.entries, (MelodyList{{kNoMelodyFound, 0}, {kTryFewerWords, 0}}));
}

TEST_P(CatalogueIntegrationTest, RandomListShowsTitleAndNameOfEveryMelody) {
  EXPECT_EQ(RandomCatalogueList(Catalogue()).entries,
            (MelodyList{{kNoMelodyFound, 0}, {kTryFewerWords, 0}}));
  for (const char* text : {"uno:d=4,o=5,b=100:c", "dos:d=4,o=5,b=100:c,d", "tres:d=4,o=5,b=100:c,d,e"}) {
    ASSERT_EQ(Upload(text), UploadOutcome::Sent);
  }
  CatalogueListing random = RandomCatalogueList(Catalogue());
  ASSERT_EQ(random.entries.size(), 3u);
  for (const ListEntry& entry : random.entries) {
    std::string name = EntryMelodyName(entry.text);
    EXPECT_NE(entry.text, name) << "the random list always shows title and name";
    // The order of a random list is not known, so the number is looked up by name. It is the
    // length of the uploaded text: "uno:d=4,o=5,b=100:c" has 19 characters, "dos" with two notes
    // 21, "tres" with three notes 24.
    EXPECT_EQ(entry.MelodyNumber, name == "uno" ? 19 : name == "dos" ? 21 : 24) << entry.text;
  }
}

TEST_P(CatalogueIntegrationTest, DownloadStoresTheMelodyWhereTheRepertoireListsIt) {
  ASSERT_EQ(Upload("tema:d=4,o=5,b=125:8c#6"), UploadOutcome::Sent);
  CatalogueListing found = SearchCatalogue(Catalogue(), "tema");
  ASSERT_EQ(found.entries.size(), 1u);
  // The melody folder is missing: the download makes it.
  for (int time = 0; time < 2; ++time) {
    // The second pass finds the file already there and must report Stored again.
    EXPECT_EQ(DownloadMelody(Catalogue(), found.entries[0], home_, dialogs_), DownloadOutcome::Stored);
  }
  EXPECT_EQ(dialogs_.shown.back(),
            (DialogMessage{kProgramTitle, kDownloadedMessage, DialogIcon::Information}));
  fs::path file = fs::path(home_) / "melodias" / "tema.23";
  // The file keeps the escaped sharps and ends in \r\n; whoever reads it has to undo the escape,
  // as the next check does. The repertoire then lists the name and number that make up the file
  // name.
  EXPECT_EQ(Slurp(file), "tema:d=4,o=5,b=125:8cnez6vrn6\r\n");
  EXPECT_EQ(UnescapeSharps(ReadFirstLine(file.string()).value_or("")), "tema:d=4,o=5,b=125:8c#6");
  EXPECT_EQ(BuildRepertoireList(home_), (MelodyList{{"tema", 23}}));
}

TEST_P(CatalogueIntegrationTest, AnUnknownMelodyStoresNothingAndKeepsTheOldFile) {
  fs::create_directories(fs::path(home_) / "melodias");
  fs::path file = fs::path(home_) / "melodias" / "nadie.5";
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the download that must leave it alone.
  std::ofstream(file, std::ios::binary) << "nadie:d=4,o=5,b=100:c\r\n";
  EXPECT_EQ(DownloadMelody(Catalogue(), {"nadie", 5}, home_, dialogs_), DownloadOutcome::Failed);
  EXPECT_EQ(dialogs_.shown,
            (std::vector<DialogMessage>{{kProgramTitle, kDownloadFailedMessage, DialogIcon::Exclamation}}));
  EXPECT_EQ(Slurp(file), "nadie:d=4,o=5,b=100:c\r\n");
}

TEST_P(CatalogueIntegrationTest, CommandLineUploadsSearchesDownloadsAndListsTheRepertoire) {
  auto cli = [this](std::vector<std::string> arguments) {
    // The home and server options go in front of the subcommand, so each call below names only its
    // own arguments.
    arguments.insert(arguments.begin(), {"--home", home_, "--server", server_->BaseUrl()});
    return testing::RunProgram(TV_CLI, arguments, testing::IsolatedHomeEnvironment(folder_));
  };
  testing::ProgramRun upload = cli({"upload", "--text", "Para Elisa:d=8,o=5,b=125:e6,d#6,e6"});
  EXPECT_EQ(upload.exitCode, 0) << upload.err;
  EXPECT_EQ(upload.err, std::string("[TonoVerbena] ") + kUploadedMessage + "\n");
  // The same melody again is a duplicate, which the program reports as exit code 1.
  EXPECT_EQ(cli({"upload", "--text", "Para Elisa:d=8,o=5,b=125:e6,d#6,e6"}).exitCode, 1);

  // The composer melody goes up as the RTTTL the composer steps build.
  EXPECT_EQ(cli({"upload", "--composer", "4f1, 8a1, 8.#a2", "--name", "Prueba", "--tempo", "125"})
                .exitCode,
            0);
  // "Prueba:d=4,o=5,b=125:" is 21 characters and "f,8a,8a#.6" adds 10, hence 31. The space at the
  // end of the expected text closes the request target, so nothing may follow the last note.
  EXPECT_TRUE(server_->WaitForLog(
      "filename=Prueba.31&contents=Prueba%3Ad%3D4%2Co%3D5%2Cb%3D125%3Af%2C8a%2C8anez6vrn.6 "))
      << server_->Log();
  EXPECT_EQ(cli({"upload", "--composer", "4f1", "--name", "Pru(eba", "--tempo", "125"}).exitCode, 1);

  // What the catalogue would refuse is refused before sending, with its reason.
  const std::string bracketed = "Tema (2):d=4,o=5,b=125:c";
  testing::ProgramRun refused = cli({"upload", "--text", bracketed});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "[TonoVerbena] " +
                             UploadRefusalMessage(UploadRefusal::kBadFileName, "Tema (2).24", bracketed) + "\n");
  // %28 and %29 are the brackets of the refused name. Their absence from the log shows that the
  // upload request never went out.
  EXPECT_EQ(server_->Log().find("filename=Tema%20%282%29"), std::string::npos) << server_->Log();

  testing::ProgramRun search = cli({"search", "para", "elisa"});
  EXPECT_EQ(search.exitCode, 0);
  // Name, tab and number: "Para Elisa:d=8,o=5,b=125:" is 25 characters and "e6,d#6,e6" adds 9. The
  // download below needs exactly this pair.
  ASSERT_EQ(search.out, "Para Elisa\t34\n");
  EXPECT_EQ(cli({"download", "--entry", "Para Elisa", "--number", "34"}).exitCode, 0);
  testing::ProgramRun repertoire = cli({"repertoire"});
  EXPECT_EQ(repertoire.exitCode, 0);
  // The listed entry has the name without its space first and the title in brackets after it.
  EXPECT_EQ(repertoire.out, "ParaElisa (Para Elisa)\t34\n");
}

}  // namespace
}  // namespace tv
