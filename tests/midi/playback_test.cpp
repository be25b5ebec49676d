/*
 * Runs PlayMelody against a player and dialogs that record what they are asked, so no sound device
 * or window is needed. The order it must keep is: parse the melody, write rtlTmpFile.mid, close
 * the alias mR2M, open and play the file, wait for its end if asked to, and close the alias again.
 * The tests read that order from the player's calls, and what the user is told from the dialogs
 * shown.
 */
#include "midi/playback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/recording_dialogs.h"
#include "support/run_program.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// A sequencer that notes what it is asked to do, and can refuse to open.
class RecordingPlayer : public Player {
 public:
  // An empty result means success, and a text is the reason for the refusal. The call is noted
  // before refusing, so a failed open is still in the list.
  std::string Open(const std::string& path, const std::string& alias) override {
    calls.push_back("open " + path + " " + alias);
    if (!refusal.empty()) return refusal;
    // Read now, because the next playback writes its file under the same name.
    openedBytes = Slurp(path);
    return "";
  }
  std::string Play(const std::string& alias) override {
    calls.push_back("play " + alias);
    return "";
  }
  void Close(const std::string& alias) override { calls.push_back("close " + alias); }
  void WaitUntilEnded(const std::string& alias) override { calls.push_back("wait " + alias); }

  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::vector<std::string> calls;
  std::string refusal;
  std::string openedBytes;
};

class PlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::MakeTempFolder("tv-play");
    // The slash is needed: the file name is appended to this path as it stands.
    InitMelodyRecord(record_, folder_ + "/");
    midiPath_ = folder_ + "/rtlTmpFile.mid";
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string folder_;
  std::string midiPath_;
  MelodyRecord record_;
  testing::RecordingDialogs dialogs_;
  RecordingPlayer player_;
};

TEST_F(PlaybackTest, WritesTheTemporaryFileAndPlaysItWhileTheBoxIsOpen) {
  record_.Rtttl = "Mi tema:d=4,o=5,b=125:c,d";
  EXPECT_EQ(PlayMelody(record_, dialogs_, player_, PlaybackWait::UntilBoxClosed),
            PlaybackOutcome::Played);
  // The first close comes before the open, so an alias still open from an earlier playback would
  // be released.
  EXPECT_EQ(player_.calls, (std::vector<std::string>{"close mR2M", "open " + midiPath_ + " mR2M",
                                                     "play mR2M", "close mR2M"}));
  EXPECT_EQ(player_.openedBytes.substr(0, 4), "MThd");
  ASSERT_EQ(dialogs_.shown.size(), 1U);
  EXPECT_EQ(dialogs_.shown[0], (DialogMessage{"Reproduciendo", "Reproduciendo melodia: Mi tema",
                                              DialogIcon::Information}));
  EXPECT_EQ(record_.OutputFile, midiPath_);
}

TEST_F(PlaybackTest, TheCommandLineWaitsForTheEndBeforeClosing) {
  record_.Rtttl = "T:d=4,o=5,b=125:c";
  PlayMelody(record_, dialogs_, player_, PlaybackWait::UntilMelodyEnds);
  // Places 0 to 2 are close, open and play, so the wait falls between play and the last close.
  EXPECT_EQ(player_.calls.at(3), "wait mR2M");
  EXPECT_EQ(player_.calls.at(4), "close mR2M");
}

TEST_F(PlaybackTest, AMelodyThatDoesNotParseIsStillPlayedAfterTheMessage) {
  record_.Rtttl = "T:d=4,o=5,b=125:c,,d";
  EXPECT_EQ(PlayMelody(record_, dialogs_, player_, PlaybackWait::UntilBoxClosed),
            PlaybackOutcome::PlayedAfterParseError);
  // The parse message comes first and the playing box second.
  ASSERT_EQ(dialogs_.shown.size(), 2U);
  EXPECT_NE(dialogs_.shown[0].text.find("Error encontrado al separar la nota #"), std::string::npos);
  EXPECT_EQ(dialogs_.shown[1].title, "Reproduciendo");
  EXPECT_EQ(player_.calls.at(2), "play mR2M");
}

TEST_F(PlaybackTest, AnUnwritableTemporaryFileIsReportedAndNothingPlays) {
  const std::string missing = folder_ + "/no-existe/";
  // An empty path must fail as well, not put the file in the current folder.
  for (const std::string& tempPath : {missing, std::string()}) {
    record_.TempPath = tempPath;
    record_.Rtttl = "T:d=4,o=5,b=125:c";
    dialogs_.shown.clear();
    EXPECT_EQ(PlayMelody(record_, dialogs_, player_, PlaybackWait::UntilBoxClosed),
              PlaybackOutcome::TempFileFailed);
    ASSERT_EQ(dialogs_.shown.size(), 1U);
    EXPECT_EQ(dialogs_.shown[0],
              (DialogMessage{"TonoVerbena",
                             "No se pudo crear el archivo temporal.\r\n"
                             "Por favor, borra el siguiente fichero y vuelve a intentarlo:\r\n" +
                                 tempPath + "rtlTmpFile.mid",
                             DialogIcon::None}));
  }
  // Not even the first close is sent, so the file has to be written before the player is touched.
  EXPECT_TRUE(player_.calls.empty());
}

TEST_F(PlaybackTest, APlayerThatCannotOpenTellsTheUserInsteadOfPretendingToPlay) {
  player_.refusal = "No se ha encontrado ningún dispositivo de sonido.";
  record_.Rtttl = "T:d=4,o=5,b=125:c";
  EXPECT_EQ(PlayMelody(record_, dialogs_, player_, PlaybackWait::UntilMelodyEnds),
            PlaybackOutcome::PlayerFailed);
  ASSERT_EQ(dialogs_.shown.size(), 1U);
  EXPECT_EQ(dialogs_.shown[0], (DialogMessage{"TonoVerbena", player_.refusal, DialogIcon::Exclamation}));
  // The alias is closed again even after a refused open.
  EXPECT_EQ(player_.calls.back(), "close mR2M");
}

TEST_F(PlaybackTest, ASecondPlaybackReplacesTheFileAndReopens) {
  record_.Rtttl = "T:d=4,o=5,b=125:c";
  PlayMelody(record_, dialogs_, player_, PlaybackWait::UntilBoxClosed);
  std::string first = player_.openedBytes;
  record_.Rtttl = "T:d=4,o=5,b=125:c,d,e";
  PlayMelody(record_, dialogs_, player_, PlaybackWait::UntilBoxClosed);
  // Two more notes add 16 bytes to the file.
  EXPECT_GT(player_.openedBytes.size(), first.size());
  // Four calls for each playback: close, open, play and close.
  EXPECT_EQ(player_.calls.size(), 8U);
}

}  // namespace
}  // namespace tv
