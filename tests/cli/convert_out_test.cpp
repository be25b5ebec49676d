/*
 * Checks what convert writes to disk with --out, both for the KWS and MIDI rows and for the rows
 * that produce text. Each test gets a temporary home, runs the program there, then reads the file
 * back and compares it with expected bytes or with the result in the JSON answer. Failed saves
 * must give status 1 and must not create the missing folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/hex_bytes.h"
#include "support/run_program.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// tonoverbena-cli convert for the two file formats, in a home of its own.
class ConvertOutTest : public ::testing::Test {
 protected:
  void SetUp() override { home_ = testing::MakeTempFolder("tv-convout"); }
  // Also runs after a failed ASSERT, so no folder stays behind.
  void TearDown() override { fs::remove_all(home_); }

  // Points settings, program folder and temporary files into home_. TMPDIR matters to the text row
  // test, which scans home_ for leftovers and would miss a temporary file made elsewhere.
  testing::ProgramRun Cli(const std::vector<std::string>& arguments) {
    return testing::RunProgram(TV_CLI, arguments,
                               {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                                "TONOVERBENA_HOME=" + home_ + "/programa", "TMPDIR=" + home_});
  }

  // Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
  // string, which then fails the comparison.
  std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string home_;
};

TEST_F(ConvertOutTest, KwsWritesTheFileAndShowsTheMessages) {
  std::string out = home_ + "/tema.kws";
  testing::ProgramRun run = Cli({"--json", "convert", "--model", " KWS", "--base-octave", "5",
                                 "--out", out, "--text", "T:d=4,o=5,b=125:4c5,4c5,8p"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The whole file is compared, so any extra or missing byte fails.
  EXPECT_EQ(testing::ToHex(Slurp(out)),
            "E5 FF FF FF 04 00 01 04 F6 01 00 00 08 00 01 04 F6 01 00 00 FA 00 E5 FF FF FF");
  nlohmann::json answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["caption"], "Melodía T para Kyocera (No puede ser mostrada)");
  EXPECT_EQ(answer["instructions"], "Utiliza un cable para envíar el fichero a tu móvil.");
  // The size is asserted first because the lines below index both dialogs.
  ASSERT_EQ(answer["dialogs"].size(), 2U);
  EXPECT_EQ(answer["dialogs"][0]["title"], "TonoVerbena-Kyocera");
  EXPECT_EQ(answer["dialogs"][0]["icon"], "information");
  EXPECT_EQ(answer["dialogs"][1]["text"], "KWS Grabado a:\r\n" + out);
  EXPECT_EQ(answer["dialogs"][1]["icon"], "none");
}

TEST_F(ConvertOutTest, MidiWritesTheFileAndShowsTheMessage) {
  std::string out = home_ + "/tema.mid";
  testing::ProgramRun run =
      Cli({"convert", "--model", "MIDI (cable)", "--out", out, "--text", "Tema:d=4,o=5,b=125:c,8p,e"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // In plain mode the dialog goes to standard error, while the notice that MIDI cannot be shown
  // takes the place of the melody on standard output.
  EXPECT_EQ(run.err, "[TonoVerbena] MIDI Grabado a:\r\n" + out + "\n");
  EXPECT_EQ(run.out,
            "Las melodías MIDI no pueden ser mostradas. Para introducirla a tu móvil, necesitarás "
            "envíar el fichero .mid que has grabado.\n");
  std::string midi = Slurp(out);
  EXPECT_EQ(midi.substr(0, 4), "MThd");
  // The note events are searched for anywhere in the file, so the header before them can change
  // without breaking this test.
  EXPECT_NE(midi.find(testing::Hex("00 90 3C 64 13 80 3C 00 0A 90 40 64 13 80 40 00 00 FF 2F 00")),
            std::string::npos);
}

TEST_F(ConvertOutTest, AnUnwritableFileGivesTheFailureMessagesAndExitOne) {
  // The parent folder does not exist, so neither format can open its file. The last check makes
  // sure the program did not create that folder to get round it.
  std::string out = home_ + "/no-existe/tema";
  testing::ProgramRun run =
      Cli({"convert", "--model", "MIDI (cable)", "--out", out + ".mid", "--text", "T:d=4,o=5,b=125:c"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "[TonoVerbena] Ocurrio un error al grabar la melodia\n");
  run = Cli({"convert", "--model", " KWS", "--out", out + ".kws", "--text", "T:d=4,o=5,b=125:c"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("[TonoVerbena] Ocurrio un error al escribir el fichero.\r\nPor favor borra "
                         "el siguiente fichero e intentalo de nuevo:\r\n" + out + ".kws\n"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(home_ + "/no-existe"));
}

TEST_F(ConvertOutTest, TextRowsSaveWhatTheyShowUnderTheirFormatsExtension) {
  // The row, the name given to --out and the name expected on disk. A missing extension is added,
  // one that fits is kept whatever its case (tema.IMY), and a different one is kept with the right
  // one appended: tema.sms becomes tema.sms.txt.
  struct TextRow {
    const char* model;
    const char* out;
    const char* saved;
  };
  const TextRow rows[] = {
      {" IMelody", "tema", "tema.imy"},
      {" Motorola iMelody", "tema.IMY", "tema.IMY"},
      {"MDY (cable)", "tema", "tema.mdy"},
      {" Compositor", "tema", "tema.txt"},
      {" Pulsaciones tipo 1", "tema.txt", "tema.txt"},
      {" Motorola por SMS", "tema.sms", "tema.sms.txt"},
      {" EMelody", "tema", "tema.txt"},
      {" RTTTL (cable-Tempo125)", "tema", "tema.txt"},
  };
  for (const TextRow& row : rows) {
    std::string saved = home_ + "/" + row.saved;
    // An older, longer file is already there. If saving overwrote only its beginning, the tail
    // would remain and the comparison below would fail.
    std::ofstream(saved) << "una versión anterior, más larga que la nueva";
    testing::ProgramRun run = Cli({"--json", "convert", "--model", row.model, "--out",
                                   home_ + "/" + row.out, "--text", "Tema:d=4,o=5,b=125:c,8d#,e.,p"});
    ASSERT_EQ(run.exitCode, 0) << row.model << run.err;
    nlohmann::json answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(Slurp(saved), answer["result"].get<std::string>()) << row.model;
    EXPECT_EQ(answer["saved"], saved) << row.model;
    // The notice of the save comes after any dialogs of the conversion itself, hence back().
    EXPECT_EQ(answer["dialogs"].back()["text"], "Melodía guardada en:\r\n" + saved) << row.model;
    // Clears the file so that the scan after the loop finds only what the program left by itself.
    // Folders are allowed there.
    fs::remove(saved);
  }
  for (const auto& entry : fs::directory_iterator(home_)) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();  // no temporary file left beside
  }
}

TEST_F(ConvertOutTest, ATextThatCannotBeSavedExitsOneAndShowsTheConversionStill) {
  std::string out = home_ + "/no-existe/tema";
  testing::ProgramRun run =
      Cli({"convert", "--model", " IMelody", "--out", out, "--text", "Tema:d=4,o=5,b=125:c"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("BEGIN:IMELODY"), std::string::npos);
  // The message names the path with the extension already added, not the one typed.
  EXPECT_EQ(run.err, "[TonoVerbena] No se ha podido grabar el fichero:\r\n" + out + ".imy\n");
}

TEST_F(ConvertOutTest, WithoutOutTheDialogIsCancelled) {
  // With no --out there is nowhere to save, and this counts as a choice, not an error: status 0
  // and no output at all.
  testing::ProgramRun run = Cli({"convert", "--model", "MIDI (cable)", "--text", "T:d=4,o=5,b=125:c"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace tv
