/*
 * Checks how the catalogue client behaves when the server is down, hangs, or sends errors,
 * oversized replies or unusable names. Each test points the client at a closed port, a silent
 * listener or a scripted server, then checks the outcome, the message shown and the melody folder.
 * The scripted server also records the targets it was asked for, which proves that some requests
 * were never made. Two tests repeat the check through the command-line program.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/catalogue_list.h"
#include "catalogue/download.h"
#include "catalogue/request_failure.h"
#include "catalogue/upload.h"
#include "platform/curl_http_client.h"
#include "scripted_http_server.h"
#include "support/recording_dialogs.h"
#include "support/run_program.h"

namespace tv {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What a search without matches yields. Number 0 marks both entries as messages, not melodies.
const MelodyList kNoResults{{kNoMelodyFound, 0}, {kTryFewerWords, 0}};

bool IsEmptyFolder(const fs::path& folder) {
  // A missing folder counts as empty, so the check holds whether or not a failed download got as
  // far as creating it. exists must come first, because is_empty throws on a missing path.
  return !fs::exists(folder) || fs::is_empty(folder);
}

class MisbehavingCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::MakeTempFolder("tv-misbehaving");
    home_ = folder_ + "/home";
    fs::create_directories(home_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Everything the client would do with this catalogue gives up without
  // storing or reporting success, and says why: the catalogue could not be
  // reached, or (timedOut) it did not answer in time.
  void ExpectNothingWorks(const std::string& base, bool timedOut = false) {
    CatalogueConnection catalogue{http_, base};
    const std::string listFailure = timedOut ? kRequestTimedOutMessage : kCatalogueUnreachableMessage;
    // A failed list shows no dialog: its message travels in failureMessage, and the dialogs
    // checked further down come from the upload and the download alone.
    for (const CatalogueListing& listing :
         {SearchCatalogue(catalogue, "tema"), RandomCatalogueList(catalogue)}) {
      EXPECT_FALSE(listing.reached);
      EXPECT_TRUE(listing.entries.empty()) << "a failure is no empty result";
      EXPECT_EQ(listing.failureMessage, listFailure);
    }

    std::string pending = "tema:d=4,o=5,b=125:c";
    // A timeout gives the same outcome as a refused connection; only the message tells them apart.
    EXPECT_EQ(UploadRtttl(catalogue, pending, "tema", dialogs_), UploadOutcome::Unreachable);
    EXPECT_EQ(DownloadMelody(catalogue, {"tema", 20}, home_, dialogs_), DownloadOutcome::Failed);
    const std::vector<std::string> told =
        timedOut ? std::vector<std::string>{kRequestTimedOutMessage, kRequestTimedOutMessage}
                 : std::vector<std::string>{kUploadUnreachableMessage, kDownloadFailedMessage};
    // This compares the whole list of dialogs, upload first and download second. A test must
    // therefore call this helper once, before anything else that shows a dialog.
    EXPECT_EQ(dialogs_.Texts(), told);
    EXPECT_TRUE(IsEmptyFolder(fs::path(home_) / "melodias"));
  }

  std::string folder_;
  std::string home_;
  // Limits below a second, so that the tests with a silent listener end quickly.
  CurlHttpClient http_{300ms, 800ms};
  testing::RecordingDialogs dialogs_;
};

TEST_F(MisbehavingCatalogueTest, ServerThatIsDown) { ExpectNothingWorks(testing::ClosedPortUrl()); }

TEST_F(MisbehavingCatalogueTest, ServerThatNeverAnswersEndsInTheTimeout) {
  // The system completes the connection, so the client connects and then waits for a reply that
  // never comes. That must be told as a timeout, not as an unreachable catalogue.
  testing::SilentListener silent;
  ASSERT_FALSE(silent.BaseUrl().empty());
  ExpectNothingWorks(silent.BaseUrl(), true);
}

// A request that is cancelled gives up and says so, whatever the catalogue does.
TEST_F(MisbehavingCatalogueTest, CancelledRequestsAreNeitherTimeoutsNorConnectionFailures) {
  testing::SilentListener silent;
  ASSERT_FALSE(silent.BaseUrl().empty());
  // Already set before the request starts, so the result does not depend on timing. The same
  // address without the flag, just below, ends in TimedOut.
  const std::atomic<bool> cancelled{true};
  EXPECT_EQ(http_.Get({silent.BaseUrl() + "/azar.php", kListReplyLimit, &cancelled}).failure,
            HttpFailure::Cancelled);
  EXPECT_EQ(http_.Get({silent.BaseUrl() + "/azar.php", kListReplyLimit}).failure,
            HttpFailure::TimedOut);
  EXPECT_EQ(http_.Get({testing::ClosedPortUrl() + "/azar.php", kListReplyLimit}).failure,
            HttpFailure::Unreachable);
}

// Replies are capped while they arrive: a melody, a list and the list of all
// names each have their limit; past it nothing is stored or listed.
TEST_F(MisbehavingCatalogueTest, RepliesOverTheirLimitAreRefused) {
  // A well-formed list record, so that the long list built from it can be refused for its size
  // alone.
  const std::string record = "tema (tema.20)498";
  testing::ScriptedHttpServer server([&](const std::string& target) {
    if (target == "/tonos/justo.1") {
      // Exactly the limit: "justo:d=4,o=5,b=125:" is 20 bytes, the notes are the limit minus 21,
      // and the newline is the last byte.
      return testing::ScriptedReply{200, "justo:d=4,o=5,b=125:" + std::string(kMelodyReplyLimit - 21, 'c') + "\n"};
    }
    if (target.starts_with("/tonos/")) {
      // The 21 bytes before the notes put this reply 21 bytes over the limit.
      return testing::ScriptedReply{200, "grande:d=4,o=5,b=125:" + std::string(kMelodyReplyLimit, 'c')};
    }
    // Whole records are added until the size first passes the limit. A record has 17 bytes, so the
    // list ends between 1 and 17 bytes over.
    std::string list;
    while (list.size() <= kListReplyLimit) list += record;
    return testing::ScriptedReply{200, list};
  });
  CatalogueConnection catalogue{http_, server.BaseUrl()};
  EXPECT_EQ(DownloadMelody(catalogue, {"grande", 2}, home_, dialogs_), DownloadOutcome::Failed);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kReplyTooLargeMessage});
  EXPECT_TRUE(IsEmptyFolder(fs::path(home_) / "melodias"));

  CatalogueListing listing = SearchCatalogue(catalogue, "tema");
  EXPECT_FALSE(listing.reached);
  EXPECT_TRUE(listing.entries.empty());
  EXPECT_EQ(listing.failureMessage, kReplyTooLargeMessage);

  EXPECT_EQ(DownloadMelody(catalogue, {"justo", 1}, home_, dialogs_), DownloadOutcome::Stored)
      << "a reply of exactly the limit is taken";
}

// An upload the catalogue turns down shows the catalogue's own reason, in the
// library and on the command line, never the connection message.
TEST_F(MisbehavingCatalogueTest, RefusedUploadShowsTheCatalogueReason) {
  const std::string reason = "No se ha guardado la melodía: el motivo del catálogo.";
  // The script runs on the server's thread and holds reason by reference. reason is declared
  // first, so it outlives the server, whose destructor joins that thread.
  testing::ScriptedHttpServer server([&](const std::string& target) {
    if (target.starts_with("/uploadertonos.php")) return testing::ScriptedReply{400, reason + "\n"};
    // Other targets get an empty success, which does not stop the client from going on to the
    // upload itself.
    return testing::ScriptedReply{200, ""};
  });
  CatalogueConnection catalogue{http_, server.BaseUrl()};
  std::string pending = "tema:d=4,o=5,b=125:c";
  EXPECT_EQ(UploadRtttl(catalogue, pending, "tema", dialogs_), UploadOutcome::Refused);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  // The newline that ends the reply is not part of the message shown.
  EXPECT_EQ(dialogs_.shown[0], (DialogMessage{kProgramTitle, reason, DialogIcon::Exclamation}));

  testing::ProgramRun upload = testing::RunProgram(
      TV_CLI, {"--home", home_, "--server", server.BaseUrl(), "upload", "--text", pending},
      testing::IsolatedHomeEnvironment(folder_));
  EXPECT_EQ(upload.exitCode, 1);
  EXPECT_NE(upload.err.find(reason), std::string::npos) << upload.err;
  EXPECT_EQ(upload.err.find(kUploadUnreachableMessage), std::string::npos) << upload.err;
}

TEST_F(MisbehavingCatalogueTest, ErrorStatusesAndEmptyRepliesAreFailures) {
  testing::ScriptedHttpServer server([](const std::string& target) {
    if (target == "/tonos/vacio.1") return testing::ScriptedReply{200, ""};
    if (target == "/tonos/salto.2") return testing::ScriptedReply{200, "\n"};
    // The body is a valid list record, so only the status 500 can make the client treat it as a
    // failure.
    return testing::ScriptedReply{500, "tema (tema.20)498"};
  });
  // Must come before the two downloads below, because it compares all dialogs recorded so far.
  ExpectNothingWorks(server.BaseUrl());
  CatalogueConnection catalogue{http_, server.BaseUrl()};
  // Status 200 is not enough: a reply with no body, or with only a line break, must not become a
  // melody file.
  EXPECT_EQ(DownloadMelody(catalogue, {"vacio", 1}, home_, dialogs_), DownloadOutcome::Failed);
  EXPECT_EQ(DownloadMelody(catalogue, {"salto", 2}, home_, dialogs_), DownloadOutcome::Failed);
  EXPECT_TRUE(IsEmptyFolder(fs::path(home_) / "melodias"));
}

TEST_F(MisbehavingCatalogueTest, ListEntriesWhoseNamesLeaveTheMelodyFolderAreRefused) {
  testing::ScriptedHttpServer server([](const std::string& target) {
    if (target.starts_with("/listatonos.php")) {
      // Five names that would lead out of the folder or be awkward as file names: parent folders
      // with either slash, "..", a leading dash and an absolute path. Split at its last dot,
      // "...7" is the name ".." with number 7.
      return testing::ScriptedReply{
          200, "x (../../fuera.5)498y (..\\fuera.6)498z (...7)498w (-rf.8)498v (/tmp/fuera.9)498"};
    }
    // A good melody for anything else, so a refusal can only come from the name.
    return testing::ScriptedReply{200, "fuera:d=4,o=5,b=125:c\n"};
  });
  CatalogueConnection catalogue{http_, server.BaseUrl()};
  CatalogueListing hostile = SearchCatalogue(catalogue, "x");
  ASSERT_EQ(hostile.entries.size(), 5u);
  for (const ListEntry& entry : hostile.entries) {
    EXPECT_EQ(DownloadMelody(catalogue, entry, home_, dialogs_), DownloadOutcome::Refused)
        << entry.text;
  }
  EXPECT_EQ(dialogs_.shown.size(), 5u);
  EXPECT_EQ(dialogs_.shown[0],
            (DialogMessage{kProgramTitle, kUnsafeNameMessage, DialogIcon::Exclamation}));
  EXPECT_EQ(server.Targets().size(), 1u) << "no melody was even requested";
  // The walk starts at folder_, not at home_, because "../../fuera.5" seen from home_/melodias
  // lands in folder_, one level above home_.
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder_)) {
    EXPECT_TRUE(file.is_directory()) << file.path();
  }
}

TEST_F(MisbehavingCatalogueTest, NoResultEntriesAreNotDownloaded) {
  testing::ScriptedHttpServer server(
      [](const std::string&) { return testing::ScriptedReply{200, "tema:d=4:c\n"}; });
  CatalogueConnection catalogue{http_, server.BaseUrl()};
  for (const ListEntry& entry : kNoResults) {
    EXPECT_EQ(DownloadMelody(catalogue, entry, home_, dialogs_), DownloadOutcome::NothingSelected);
  }
  EXPECT_EQ(DownloadMelody(catalogue, {"", 0}, home_, dialogs_), DownloadOutcome::NothingSelected);
  EXPECT_TRUE(server.Targets().empty());
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(MisbehavingCatalogueTest, CommandLineExitsWithFailureWhenTheCatalogueIsDown) {
  std::string down = testing::ClosedPortUrl();
  std::vector<std::string> environment = testing::IsolatedHomeEnvironment(folder_);
  testing::ProgramRun search =
      testing::RunProgram(TV_CLI, {"--home", home_, "--server", down, "search", "tema"}, environment);
  // Scripts can tell a failed search from one without matches by the exit code, as nothing is
  // printed on standard output.
  EXPECT_EQ(search.exitCode, 1);
  EXPECT_EQ(search.out, "") << "a failure is no empty result";
  testing::ProgramRun upload = testing::RunProgram(
      TV_CLI, {"--home", home_, "--server", down, "upload", "--text", "tema:d=4,o=5,b=125:c"},
      environment);
  EXPECT_EQ(upload.exitCode, 1);
  EXPECT_NE(upload.err.find(kUploadUnreachableMessage), std::string::npos) << upload.err;
  EXPECT_EQ(upload.err.find(kUploadedMessage), std::string::npos);
}

}  // namespace
}  // namespace tv
