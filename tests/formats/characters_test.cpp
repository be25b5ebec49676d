// Melody texts with characters outside ASCII, through every row: what a row
// shows is UTF-8, names and notes are cut and counted by characters, and the
// SMS check characters sum character codes.
#include <gtest/gtest.h>

#include "core/text_encoding.h"
#include "core/text_replace.h"
#include "core/text_split.h"
#include "formats/phone_models.h"
#include "support/converter_case.h"

namespace tv::testing {
namespace {

std::vector<std::string> EveryModel() {
  std::vector<std::string> models;
  for (const std::string& row : BuildPhoneModelTable()) {
    std::vector<std::string> fields = SplitText('^', row);
    if (fields.size() == 3) models.push_back(fields[1]);
  }
  return models;
}

void ExpectUtf8OnEveryRow(const std::string& melody) {
  for (const std::string& model : EveryModel()) {
    SCOPED_TRACE(model);
    const RowRun run = Convert(model, melody);
    EXPECT_TRUE(IsValidUtf8(run.view.caption));
    EXPECT_TRUE(IsValidUtf8(run.view.result)) << run.view.result;
    EXPECT_TRUE(IsValidUtf8(run.view.instructions));
    EXPECT_TRUE(IsValidUtf8(run.view.tempo));
  }
}

const std::string kLongName = Repeated("é", 20000);

TEST(Characters, EveryRowShowsUtf8ForNamesOutsideAscii) {
  for (const std::string& melody : {std::string("Canción é:d=4,o=5,b=125:c,8d#,4p,2g6"),
                                    kLongName + ":d=4,o=5,b=125:c,8d#"}) {
    SCOPED_TRACE(melody.substr(0, 20));
    ExpectUtf8OnEveryRow(melody);
  }
}

// 20,000 "é" are 40,000 bytes, but the name's limit is 32767 characters.
TEST(Characters, ALongNameIsCountedInCharactersAndShownWhole) {
  const std::string melody = kLongName + ":d=4,o=5,b=125:c,8d#";
  const struct {
    std::string model;
    std::string nameText;
  } rows[] = {
      {" RTTTL (cable-Tempo125)", kLongName + ":d=4,o=5,b=125:"},
      {" IMelody", "\r\nNAME:" + kLongName + "\r\n"},
      {"MDY (cable)", "NAME=" + kLongName + "\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.model);
    const RowRun run = Convert(row.model, melody);
    EXPECT_EQ(run.outcome, ConversionOutcome::Converted);
    EXPECT_NE(run.view.result.find(row.nameText), std::string::npos);
    EXPECT_TRUE(run.dialogs.empty());
  }
}

// The MDY header is read at fixed character places: a letter outside ASCII
// in d= does not move the tempo (and d= is not needed when every note has
// its duration).
TEST(Characters, MdyReadsTheHeaderAtCharacterPlaces) {
  const RowRun run = Convert("MDY (cable)", "T:d=é,o=5,b=100:4c");
  EXPECT_EQ(run.outcome, ConversionOutcome::Converted);
  EXPECT_EQ(run.view.result, "NAME=T\r\nTEMPO=100\r\nC4 c60");
}

// Depends on the parser reading note letters as characters.
TEST(Characters, EveryRowShowsUtf8ForNotesOutsideAscii) {
  for (const std::string& melody : {std::string("T:d=4,o=5,b=125:c,\u00A08d"),  // no-break space
                                    std::string("T:d=4,o=5,b=125:c,8é,4é#6,ł"),
                                    Repeated("é", 300) + ":d=4,o=5,b=125:" + Repeated("8é,", 60)}) {
    SCOPED_TRACE(melody.substr(0, 30));
    ExpectUtf8OnEveryRow(melody);
  }
}

// Depends on the parser reading note letters as characters. "é" is 0xE9 in
// Windows-1252; "ł" is not there and counts as "?".
TEST(Characters, SmsCheckCharactersSumCharacterCodes) {
  EXPECT_EQ(Convert(" Motorola por SMS", "T:d=4,o=5,b=125:4é").view.result, "L35&2 é-4&&?0");
  EXPECT_EQ(Convert(" Motorola por SMS", "T:d=4,o=5,b=125:4ł").view.result, "L35&2 ł-4&&26");
}

// Depends on the parser reading note letters as characters. A line folds at
// the same note whatever the letters' bytes.
TEST(Characters, IMelodyFoldsLinesByCharacters) {
  std::string folded = Convert(" IMelody", RepeatedNotes("T:d=4,o=5,b=125:", "8c", 40), 4).view.result;
  ReplaceEvery(folded, "c", "é");
  EXPECT_EQ(Convert(" IMelody", RepeatedNotes("T:d=4,o=5,b=125:", "8é", 40), 4).view.result, folded);
}

}  // namespace
}  // namespace tv::testing
