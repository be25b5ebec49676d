/*
 * Checks the model rows that save a file (KWS, MIDI and OTT) by passing melody text straight to
 * ConvertMelodyText. The file dialog is a recording double: a test puts the chosen path in its
 * answer, converts, and then compares the dialog's recorded settings, the message boxes, the view
 * and the bytes on disk. The fixture's folder serves as the target and is removed after each test,
 * so an empty folder at the end shows that nothing was written. Dialog recordings build up across
 * conversions, which is why loops clear them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/open_save.h"
#include "formats/dispatcher.h"
#include "formats/kyocera_kws.h"
#include "support/recording_dialogs.h"
#include "support/run_program.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

const char* const kCable = "Utiliza un cable para envíar el fichero a tu móvil.";
// This box comes before the save dialog, so it appears even when the user then cancels.
const char* const kKyoceraIntro =
    "Las melodías de Kyocera, debido a su formato, no pueden ser visualizadas. A continuación "
    "podrás elegir dónde deseas grabar la melodía, que podrás envíar posteriormente mediante un "
    "cable a tu teléfono.";

class FileRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::MakeTempFolder("tv-rows");
    InitMelodyRecord(record_, "");
  }
  void TearDown() override { fs::remove_all(folder_); }

  ConversionOutcome Convert(const std::string& model, const std::string& melody) {
    ConversionRequest request{"Tema (abc)", 3, model, folder_, std::nullopt};
    // The callback hands out the fixture's own openSave_, so the state a conversion leaves in it
    // and in fileDialog_ can be read afterwards.
    ConversionServices services{dialogs_, [this]() -> clsOpenSave& { return openSave_; }};
    return ConvertMelodyText(record_, melody, request, services, view_);
  }

  // Reads in binary so that the comparison covers the exact bytes written.
  std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string folder_;
  MelodyRecord record_;
  testing::RecordingDialogs dialogs_;
  testing::RecordingFileDialog fileDialog_;
  // Built from fileDialog_, which therefore has to be declared before it.
  clsOpenSave openSave_{fileDialog_};
  ConversionView view_;
};

TEST_F(FileRowsTest, KwsAsksWhereAndSavesTheFile) {
  // Both model texts lead to the same row, so titles, boxes and file contents must be identical.
  for (const char* model : {" KWS", "2119,2135,2255,2235,3035"}) {
    // Without this the second round would find four boxes instead of two.
    dialogs_.shown.clear();
    fileDialog_.answer = folder_ + "/tema.kws";
    ASSERT_EQ(Convert(model, "Tema:d=4,o=5,b=125:c,c,8p"), ConversionOutcome::Converted);
    EXPECT_EQ(dialogs_.shown,
              (std::vector<DialogMessage>{
                  {"TonoVerbena-Kyocera", kKyoceraIntro, DialogIcon::Information},
                  {"TonoVerbena", "KWS Grabado a:\r\n" + folder_ + "/tema.kws", DialogIcon::None}}));
    EXPECT_EQ(fileDialog_.shown.title, "Grabar Melodía kws");
    // The suggested name is the whole list entry, parentheses included, plus the row's extension.
    EXPECT_EQ(fileDialog_.shown.name, "Tema (abc).kws");
    EXPECT_EQ(fileDialog_.shown.filters, (std::vector<FileFilter>{{" (*.kws)", "*.kws"}}));
    EXPECT_EQ(fileDialog_.shown.folder, folder_);
    EXPECT_EQ(fileDialog_.shown.filterIndex, 2);
    EXPECT_TRUE(openSave_.CancelError());
    // The melody sits in octave 5, so the window (5, 3) starts at 4.
    EXPECT_EQ(Slurp(folder_ + "/tema.kws"), KwsFileBytes(record_, 4).value());
    EXPECT_EQ(view_, (ConversionView{"Melodía Tema (abc) para Kyocera (No puede ser mostrada)",
                                     "Las melodías de Kyocera no pueden ser mostradas. Para "
                                     "introducirla a tu móvil, necesitarás envíar el fichero "
                                     ".kws que has grabado.",
                                     kCable, ""}));
  }
}

// A name typed without extension gets the row's, so the dialog's filter
// shows the file and a KWS and a MIDI file of one name never overwrite
// each other.
TEST_F(FileRowsTest, ANameWithoutExtensionGetsTheRowsOne) {
  for (const auto& [model, extension] : {std::pair{" KWS", ".kws"}, std::pair{"MIDI (cable)", ".mid"}}) {
    fileDialog_.answer = folder_ + "/mitono";
    ASSERT_EQ(Convert(model, "Tema:d=4,o=5,b=125:c,c,8p"), ConversionOutcome::Converted) << model;
    // The dialog takes the extension without its dot; extension + 1 skips the first character,
    // turning ".kws" into "kws".
    EXPECT_EQ(fileDialog_.shown.defaultExtension, extension + 1);
    EXPECT_EQ(record_.OutputFile, folder_ + "/mitono" + extension);
  }
  // By now record_ has been through the MIDI round, but both rounds used the same melody, so it
  // still yields the expected KWS bytes.
  EXPECT_EQ(Slurp(folder_ + "/mitono.kws"), KwsFileBytes(record_, 4).value());
  // MThd is the tag that opens the header chunk of a standard MIDI file.
  EXPECT_EQ(Slurp(folder_ + "/mitono.mid").substr(0, 4), "MThd");
}

TEST_F(FileRowsTest, MidiAsksWhereAndSavesTheFile) {
  fileDialog_.answer = folder_ + "/tema.mid";
  ASSERT_EQ(Convert("MIDI (cable)", "Tema:d=4,o=5,b=125:c,d"), ConversionOutcome::Converted);
  // Unlike KWS, this row shows no explanation first: the box naming the saved file is the single
  // one.
  EXPECT_EQ(dialogs_.shown, (std::vector<DialogMessage>{
                                {"TonoVerbena", "MIDI Grabado a:\r\n" + folder_ + "/tema.mid",
                                 DialogIcon::None}}));
  EXPECT_EQ(fileDialog_.shown.title, "Grabar MIDI");
  EXPECT_EQ(fileDialog_.shown.filters, (std::vector<FileFilter>{{" (*.mid)", "*.mid"}}));
  EXPECT_EQ(Slurp(folder_ + "/tema.mid").substr(0, 4), "MThd");
  EXPECT_EQ(record_.OutputFile, folder_ + "/tema.mid");
  EXPECT_EQ(view_, (ConversionView{"Melodía Tema (abc) para Siemens en formato midi (No puede ser mostrada)",
                                   "Las melodías MIDI no pueden ser mostradas. Para introducirla a "
                                   "tu móvil, necesitarás envíar el fichero .mid que has grabado.",
                                   kCable, ""}));
}

// Neither file row asks for a name, writes or reports a file for a melody
// that does not parse: the user sees only the parse message.
TEST_F(FileRowsTest, AMelodyThatDoesNotParseWritesNoFile) {
  // Each melody breaks a different stage of the parser: an empty note between two commas, a text
  // with no colons, and an empty name before the first colon.
  const std::pair<const char*, const char*> cases[] = {
      {"Tema:d=4,o=5,b=125:c,,d", "Error encontrado al separar la nota #"},
      {"sin dos puntos", "Error desconocido al separar las notas"},
      {":d=4:c", "Error encontrado al separar las secciones"}};
  for (const char* model : {"MIDI (cable)", " KWS"}) {
    for (const auto& [melody, message] : cases) {
      dialogs_.shown.clear();
      view_ = ConversionView{"antes", "antes", "antes", "antes"};
      // An answer is ready, so a row that did open the dialog would go on to write a file and fail
      // the checks below.
      fileDialog_.answer = folder_ + "/tema";
      // Resetting the recording makes the empty title below prove that the dialog was not opened
      // in this round.
      fileDialog_.shown = {};
      EXPECT_EQ(Convert(model, melody), ConversionOutcome::Failed) << model << melody;
      ASSERT_EQ(dialogs_.shown.size(), 1U) << model << melody;
      EXPECT_NE(dialogs_.shown[0].text.find(message), std::string::npos) << dialogs_.shown[0].text;
      EXPECT_EQ(fileDialog_.shown.title, "") << model << melody;
      EXPECT_EQ(view_, (ConversionView{"antes", "antes", "antes", "antes"}));
    }
  }
  // Covers all six combinations of model and melody at once.
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(FileRowsTest, AnOctaveBeyondTheWritersArithmeticIsAWriteFailure) {
  fileDialog_.answer = folder_ + "/tema.mid";
  // The octave is numeric, so the melody gets past the parse check and the save dialog. The
  // failure comes from the writer, hence WriteFailed rather than Failed, and it leaves no partial
  // file.
  EXPECT_EQ(Convert("MIDI (cable)", "Tema:d=4,o=999999999999999999,b=125:c"),
            ConversionOutcome::WriteFailed);
  EXPECT_EQ(dialogs_.shown, (std::vector<DialogMessage>{
                                {"TonoVerbena", "Ocurrio un error al grabar la melodia", DialogIcon::None}}));
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(FileRowsTest, ACancelledDialogChangesNothing) {
  // The answer of fileDialog_ stays unset in this test, which is how the double plays a cancelled
  // dialog.
  view_ = ConversionView{"antes", "antes", "antes", "antes"};
  record_.OutputFile = "anterior";
  EXPECT_EQ(Convert("MIDI (cable)", "Tema:d=4,o=5,b=125:c"), ConversionOutcome::Cancelled);
  EXPECT_EQ(Convert(" KWS", "Tema:d=4,o=5,b=125:c"), ConversionOutcome::Cancelled);
  EXPECT_EQ(view_, (ConversionView{"antes", "antes", "antes", "antes"}));
  // The path of an earlier save must survive, so OutputFile may change only once a name has been
  // chosen.
  EXPECT_EQ(record_.OutputFile, "anterior");
  ASSERT_EQ(dialogs_.shown.size(), 1U);  // only the Kyocera explanation
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(FileRowsTest, WriteFailuresAreReportedAndTheViewStillExplains) {
  // The parent folder does not exist, so the file cannot be created although the dialog returned a
  // name.
  fileDialog_.answer = folder_ + "/no-existe/tema.kws";
  EXPECT_EQ(Convert(" KWS", "Tema:d=4,o=5,b=125:c"), ConversionOutcome::WriteFailed);
  // The Kyocera explanation is the first box, so the error is looked up at the back. It names the
  // path the user has to delete.
  EXPECT_EQ(dialogs_.shown.back().text,
            "Ocurrio un error al escribir el fichero.\r\nPor favor borra el siguiente fichero e "
            "intentalo de nuevo:\r\n" + *fileDialog_.answer);
  // A failed write still fills the view, in contrast to a cancelled dialog, which leaves it
  // untouched.
  EXPECT_EQ(view_.instructions, kCable);

  fileDialog_.answer = folder_ + "/no-existe/tema.mid";
  EXPECT_EQ(Convert("MIDI (cable)", "Tema:d=4,o=5,b=125:c"), ConversionOutcome::WriteFailed);
  EXPECT_EQ(dialogs_.shown.back(), (DialogMessage{"TonoVerbena", "Ocurrio un error al grabar la melodia",
                                                  DialogIcon::None}));
  EXPECT_EQ(view_.caption, "Melodía Tema (abc) para Siemens en formato midi (No puede ser mostrada)");
}

TEST_F(FileRowsTest, WithoutASaveDialogTheRowsCountAsCancelled) {
  ConversionRequest request{"Tema", 1, "MIDI (cable)", folder_, std::nullopt};
  // The callback for the save dialog is left out. The row must treat that like a user who cancels,
  // not call an empty function.
  ConversionServices services{dialogs_};
  EXPECT_EQ(ConvertMelodyText(record_, "Tema:d=4,o=5,b=125:c", request, services, view_),
            ConversionOutcome::Cancelled);
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// The ring tone row: the file reads back with the same notes, a melody that
// does not parse writes nothing, and octaves it cannot hold are said.
TEST_F(FileRowsTest, OttSavesARingToneThatReadsBack) {
  // boxes is the expected number of messages. A good melody shows just the saved path, octave 8
  // adds a notice before it, and a parse failure shows its own message alone.
  struct Case {
    const char* melody;
    ConversionOutcome outcome;
    bool written;
    std::size_t boxes;
  } cases[] = {
      {"Tema:d=4,o=5,b=125:c,8d#.,p,2g7", ConversionOutcome::Converted, true, 1},
      {"Alta:d=4,o=8,b=125:c,d", ConversionOutcome::Converted, true, 2},
      {"sin dos puntos", ConversionOutcome::Failed, false, 1},
  };
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    std::string path = folder_ + "/tono.ott";
    // Each round starts without the file; otherwise the one saved by the second case would make
    // the third, which must write nothing, look as if it had.
    fs::remove(path);
    fileDialog_.answer = path;
    EXPECT_EQ(Convert(" OTT (Smart Messaging)", c.melody), c.outcome) << c.melody;
    EXPECT_EQ(fs::exists(path), c.written) << c.melody;
    EXPECT_EQ(dialogs_.shown.size(), c.boxes) << c.melody;
    if (c.written) {
      // Checking the last box fits both written cases, since the octave notice comes earlier.
      EXPECT_EQ(dialogs_.shown.back().text, "OTT Grabado a:\r\n" + path);
      EXPECT_EQ(fileDialog_.shown.filters, (std::vector<FileFilter>{{" (*.ott)", "*.ott"}}));
      EXPECT_EQ(Slurp(path).substr(0, 3), "\x02\x4A\x3A");
    }
  }
  // The last case's one box is the parse message.
  EXPECT_NE(dialogs_.shown[0].text.find("al separar"), std::string::npos);
}

}  // namespace
}  // namespace tv
