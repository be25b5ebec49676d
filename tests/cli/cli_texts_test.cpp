// tonoverbena-cli convert for the SMS, iMelody, EMelody and MDY rows.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/cli_home_test.h"

namespace tv::testing {
namespace {

// One melody for four of the rows, with a sharp, a rest and three different octaves, so that each
// format has to write octave changes.
const std::string kMelody = "Tema:d=4,o=5,b=100:4c5,8d#6,4p,2g7";
// Its octaves 4 and 7 are the numbers named in kRangeBox. With base octave 2 the notes c4 and d7
// come out as C3 and D6.
const std::string kMdyMelody = "Tema:d=4,o=5,b=100:c4,d7";
// The "\r" here stands without "\n", which the plain output test has to take into account.
const std::string kRangeBox = "Kann nicht konvertieren!\r Bereiche:  4 bis  7\rDatei:     ";

// One row of the model table with its input and the whole expected answer. Both tests below read
// the same cases, so a changed format needs one edit here.
struct CliCase {
  std::string model;
  std::string melody;
  std::string baseOctave;
  std::string caption;
  std::string result;
  std::string instructionsStart;  // the row's instruction, before its messages
  // Filled for the two Motorola rows and empty for the others.
  std::string tempo;
  // The default lets a case without boxes leave out this last member.
  std::vector<std::string> dialogs = {};
};

// The list is built once, on the first call, and later calls return the same object.
const std::vector<CliCase>& Cases() {
  static const std::vector<CliCase> cases = {
      {" EMelody", kMelody, "4", "Melodia Tema en formato Emelody.",
       "BEGIN:EMELODY\r\nVERSION:1.0\r\nMELODY:+C+#dpp+G\r\nEND:EMELODY",
       "Este es el formato de las melodías Emelody. Puedes", ""},
      {" IMelody", kMelody, "5", "Melodia Tema formato Imelody.",
       "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nNAME:Tema\r\nBEAT:100\r\n"
       "MELODY:c2*5#d3r4r3*6g1\r\nEND:IMELODY",
       "Este es el formato de las melodías Imelody. Puedes", ""},
      {" Motorola por SMS", kMelody, "4", "Melodia Tema para Motorola en formato SMS",
       "L35&2 C-4D#3R4G+5&&31", "Envia esta melodia mandando el texto indicado", "100"},
      {" Motorola iMelody", kMelody, "4", "Melodia Tema para Motorola en formato Imelody",
       "*4c2.*5#d3r4r3.*5g1", "Introduce esta melodia mediante cable en tu motorola.\r\n", "100"},
      {"MDY (cable)", kMdyMelody, "2", "Melodia Tema para Mitsubishi trium en formato MDY.",
       "NAME=Tema\r\nTEMPO=100\r\nC3 c60\r\nD6 c60", "Este es el contenido del fichero mdy", "",
       {kRangeBox}},
  };
  return cases;
}

class CliTextsTest : public testing::CliHomeTest {};

TEST_F(CliTextsTest, JsonAnswerWithTheWindowGiven) {
  for (const CliCase& c : Cases()) {
    // Names the model in any failure message, as all cases fail on the same source lines.
    SCOPED_TRACE(c.model);
    ProgramRun run = Cli({"--json", "convert", "--model", c.model, "--base-octave", c.baseOctave,
                          "--text", c.melody});
    EXPECT_EQ(run.exitCode, 0);
    nlohmann::json answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(answer["caption"], c.caption);
    EXPECT_EQ(answer["result"], c.result);
    // Compares only the beginning, because messages may follow the instruction.
    EXPECT_EQ(answer["instructions"].get<std::string>().rfind(c.instructionsStart, 0), 0u);
    EXPECT_EQ(answer["tempo"], c.tempo);
    // Must stop the test on a mismatch, since the loop indexes the answer by the size of the
    // expected list.
    ASSERT_EQ(answer["dialogs"].size(), c.dialogs.size());
    for (std::size_t i = 0; i < c.dialogs.size(); ++i) {
      nlohmann::json box = {{"title", "TonoVerbena"}, {"text", c.dialogs[i]}, {"icon", "none"}};
      EXPECT_EQ(answer["dialogs"][i], box);
    }
  }
}

TEST_F(CliTextsTest, PlainAnswerPrintsTheResultAndTheBoxes) {
  for (const CliCase& c : Cases()) {
    SCOPED_TRACE(c.model);
    ProgramRun run =
        Cli({"convert", "--model", c.model, "--base-octave", c.baseOctave, "--text", c.melody});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.result + "\n");
    std::string boxes;
    // Copied, not referenced, because the loop below edits the text while the shared case must
    // stay as it is.
    for (std::string text : c.dialogs) {
      // A bare carriage return (the MDY box) prints as a line break.
      for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', cr + 1)) {
        // Replaces a "\r" only when no "\n" follows, so a proper "\r\n" stays whole.
        if (text.compare(cr, 2, "\r\n") != 0) text[cr] = '\n';
      }
      boxes += "[TonoVerbena] " + text + "\n";
    }
    // For a case without dialogs this demands that standard error is empty.
    EXPECT_EQ(run.err, boxes);
  }
}

TEST_F(CliTextsTest, ABrokenMelodyFailsWithItsParseMessage) {
  ProgramRun run = Cli({"convert", "--model", " Motorola por SMS", "--text", "Tema:d=4:c,,d"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  // Looks for the message anywhere, so other text around it does not matter.
  EXPECT_NE(run.err.find("[TonoVerbena] Error encontrado al separar la nota #3"),
            std::string::npos);
}

}  // namespace
}  // namespace tv::testing
