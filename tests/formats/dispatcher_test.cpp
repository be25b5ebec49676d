/*
 * Runs ConvertSelectedMelody on melody files in a temporary folder and checks the returned
 * outcome, the texts left in the view and the dialogs shown. The fixture's Convert wraps the
 * shared record, dialogs and view in a request and services, so a test prepares the view before
 * the call and inspects it afterwards. A melody has to be written with WriteMelody first, because
 * the conversion reads it from the melodias subfolder.
 */
#include "formats/dispatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/recording_dialogs.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of one run do not see each other's
    // melodies.
    folder_ = fs::temp_directory_path() /
              ("tv-dispatch-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_ / "melodias");
    InitMelodyRecord(record_, "");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteMelody(const std::string& fileName, const std::string& firstLine) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Convert reads it. Binary mode keeps the line ending at exactly CR LF.
    std::ofstream(folder_ / "melodias" / fileName, std::ios::binary) << firstLine << "\r\n";
  }

  ConversionOutcome Convert(const std::string& model, const std::string& entry, long number) {
    ConversionRequest request{entry, number, model, folder_.string(), std::nullopt};
    ConversionServices services{dialogs_};
    return ConvertSelectedMelody(record_, request, services, view_);
  }

  fs::path folder_;
  MelodyRecord record_;
  testing::RecordingDialogs dialogs_;
  ConversionView view_;
};

TEST_F(DispatcherTest, MelodyAsReadRestoresSharpsAndKeepsEverythingElse) {
  WriteMelody("abc.31", "Mi Tema:d=4,o=5,b=125:Cnez6vrn, 8dnez6vrn6");
  // The text in parentheses names the file: "MiTema (abc)" with number 31 opens abc.31, while the
  // caption keeps the whole entry.
  ASSERT_EQ(Convert(" RTTTL (cable)", "MiTema (abc)", 31), ConversionOutcome::Converted);
  EXPECT_EQ(view_, (ConversionView{
                       "Melodia MiTema (abc) para Nokia en formato RTTTL.",
                       "Mi Tema:d=4,o=5,b=125:C#, 8d#6",
                       "Este es el fichero RTTTL que puedes enviar a tu Nokia mediante cable o SMS.",
                       ""}));
  EXPECT_EQ(record_.Rtttl, "Mi Tema:d=4,o=5,b=125:C#, 8d#6");
}

TEST_F(DispatcherTest, Tempo125Row) {
  WriteMelody("Tema.28", "Tema:d=4,o=5,b=250:8c,4d.,p");
  ASSERT_EQ(Convert(" RTTTL (cable-Tempo125)", "Tema", 28), ConversionOutcome::Converted);
  EXPECT_EQ(view_.caption, "Melodia Tema para Nokia en formato RTTTL con tempo 125.");
  // At 250 a quarter lasts as long as an eighth at 125, so each length number doubles: 8c gives
  // 16c, 4d. gives 8d., and p, a quarter by default, gives 8p.
  EXPECT_EQ(view_.result, "Tema:d=4,o=5,b=125:16c,8d.,8p,");
  EXPECT_EQ(view_.tempo, "");
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(DispatcherTest, Tempo125RowWithABadMelodyShowsAnEmptyResult) {
  WriteMelody("Tema.5", "Tema:d=4,o=5,b=0:c");
  EXPECT_EQ(Convert(" RTTTL (cable-Tempo125)", "Tema", 5), ConversionOutcome::Failed);
  EXPECT_EQ(view_.result, "");
  EXPECT_EQ(view_.instructions,
            "Este es el fichero RTTTL que puedes enviar a tu Nokia mediante cable o SMS.");
}

TEST_F(DispatcherTest, AModelWithoutARowAsksForAModel) {
  WriteMelody("Tema.5", "Tema:d=4,o=5,b=125:c");
  // Filling the view first proves that the missing model clears the old texts rather than finding
  // them empty.
  view_ = ConversionView{"antes", "antes", "antes", "antes"};
  for (const char* model : {"", "Compositor", "Nokia 3310"}) {
    EXPECT_EQ(Convert(model, "Tema", 5), ConversionOutcome::NoModel) << model;
    EXPECT_EQ(view_, (ConversionView{"", "", kChooseModelInstruction, ""})) << model;
  }
}

TEST_F(DispatcherTest, AMissingFileIsReportedAndTheViewKept) {
  view_ = ConversionView{"antes", "antes", "antes", "antes"};
  EXPECT_EQ(Convert(" RTTTL (cable)", "Nada", 3), ConversionOutcome::Unreadable);
  EXPECT_EQ(view_, (ConversionView{"antes", "antes", "antes", "antes"}));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("melodias/Nada.3"), std::string::npos);
  EXPECT_EQ(dialogs_.shown[0].icon, DialogIcon::Exclamation);
}

}  // namespace
}  // namespace tv
