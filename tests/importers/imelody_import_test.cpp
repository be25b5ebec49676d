/*
 * Checks the import of iMelody files and of plain text files into RTTTL. ReadIMelodyFile and
 * ReadMelodyTextFile return an ImportReading that holds either the melody, with a list of what was
 * lost on the way, or the reason for refusing the file. The iMelody results are compared as notes
 * through NotesOf, so their spelling may differ from the expected melody, while text imports are
 * compared letter by letter.
 */
#include <gtest/gtest.h>

#include "core/rtttl_parser.h"

#include "formats/imelody.h"
#include "importers/importer.h"
#include "melody_notes.h"
#include "support/recording_dialogs.h"

namespace tv {
namespace {

using testing::NotesOf;

// Wraps the fields in a complete file; each field must bring its own line end, or END:IMELODY
// would join the last one.
std::string IMelody(const std::string& fields) {
  return "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\n" + fields + "END:IMELODY\r\n";
}

// Durations 0 to 5 are whole to 32nd, and an iMelody octave is one lower than the RTTTL one:
// unmarked notes are in octave 5, *5 gives 6 and *3 gives 4. The triplet d3; lasts two thirds of
// an eighth, 1/12 of a whole, and the dotted 16th at 3/32 is the closest to it. In the last row *8
// would be octave 9, so it drops to 7, and the endless repeat @0 is played once.
TEST(IMelodyImport, ReadsNotesMarksAndRepeats) {
  struct Case {
    std::string fields;
    const char* rtttl;
    std::vector<std::string> losses;
  } cases[] = {
      {"NAME:Tema\r\nBEAT:125\r\nMELODY:c2d3.#f1r2*5a4*3b0\r\n",
       "Tema:d=4,o=5,b=125:c,8d.,2f#,p,16a6,1b4", {}},
      // A flat is the sharp below it, across the octave's edge too.
      {"NAME:Bemoles\r\nMELODY:&e2&c2&a3\r\n", "Bemoles:d=4,o=5,b=120:d#,b4,8g#", {}},
      // Phone switches make no sound; a repeat plays its notes that many times.
      {"NAME:Vueltas\r\nMELODY:vibeonV+(c3d3@3)ledoffV7e2backoff\r\n",
       "Vueltas:d=8,o=5,b=120:c,d,c,d,c,d,4e", {}},
      // A long line folded onto the next one.
      {"NAME:Doblada\r\nMELODY:c2d2\r\n e2f2\r\n", "Doblada:d=4,o=5,b=120:c,d,e,f", {}},
      {"NAME:Raros\r\nMELODY:c2:d3;(e2@0)*8f2\r\n", "Raros:d=4,o=5,b=120:c.,16d.,e,f7",
       {"1 notas con doble puntillo se han escrito con uno solo.",
        "1 notas de tresillo se han escrito con la duración más cercana.",
        "1 notas fuera de las octavas de RTTTL (4 a 7) se han llevado a la octava más cercana.",
        "Una repetición sin fin se ha escrito una sola vez."}},
  };
  for (const Case& c : cases) {
    ImportReading reading = ReadIMelodyFile(IMelody(c.fields), "fichero", {});
    ASSERT_TRUE(reading.rtttl) << c.fields << ": " << reading.error;
    EXPECT_EQ(NotesOf(*reading.rtttl), NotesOf(c.rtttl)) << c.fields << " -> " << *reading.rtttl;
    EXPECT_EQ(reading.losses, c.losses) << c.fields;
  }
}

// The result is parsed again because a name the parser rejects would make the import useless. In
// these literals a hex escape takes in every hex digit after it, so a word that starts with a to f
// cannot follow \xA0 directly.
TEST(IMelodyImport, NoBreakSpacesInTheNameAreBlanks) {
  // Windows-1252 0xA0: a name of blanks alone takes the file's.
  const std::pair<const char*, const char*> cases[] = {
      {"NAME:\xA0\xA0\xA0\r\nMELODY:c2\r\n", "fichero:"},
      {"NAME:Dos\xA0tonos\r\nMELODY:c2\r\n", "Dos tonos:"},
  };
  for (const auto& [fields, start] : cases) {
    ImportReading reading = ReadIMelodyFile(IMelody(fields), "fichero", {});
    ASSERT_TRUE(reading.rtttl) << fields << ": " << reading.error;
    EXPECT_TRUE(reading.rtttl->starts_with(start)) << *reading.rtttl;
    MelodyRecord record;
    InitMelodyRecord(record, "");
    record.Rtttl = *reading.rtttl;
    EXPECT_EQ(ParseRtttl(record), 0) << *reading.rtttl;
  }
}

// The melody covers the six durations, a sharp, dots, a pause and octaves 5 and 6, so a mismatch
// between the writer's and the reader's tables shows up here.
TEST(IMelodyImport, OurIMelodyRowReadsBackIntoTheSameNotes) {
  const char* melody = "Ida:d=4,o=5,b=160:c,8d#.,16p,2g6,32a,1b,e.6";
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = melody;
  std::string messages;
  testing::RecordingDialogs dialogs;
  std::string text = ConvertIMelody(record, messages, 5, dialogs);
  ImportReading reading = ReadIMelodyFile(text, "fichero", {});
  ASSERT_TRUE(reading.rtttl) << text << ": " << reading.error;
  EXPECT_EQ(NotesOf(*reading.rtttl), NotesOf(melody)) << text;
}

// The first text skips the wrapper because the missing BEGIN line is what it checks. The others
// are complete files with one fault each, so the reason cannot come from a different check.
TEST(IMelodyImport, WhatIsNoIMelodyIsRefusedWithItsReason) {
  struct Case {
    std::string text;
    const char* reason;
  } cases[] = {
      {"MELODY:c2\r\n", "no empieza por BEGIN:IMELODY"},
      {IMelody("NAME:x\r\n"), "no tiene línea MELODY"},
      {IMelody("BEAT:rapido\r\nMELODY:c2\r\n"), "su tempo (BEAT) no es un número de 25 a 900"},
      {IMelody("MELODY:c2h2\r\n"), "su melodía tiene un símbolo que no se entiende: «h»"},
      {IMelody("MELODY:c\r\n"), "su melodía tiene una nota sin duración (de 0 a 5) tras «c»"},
      {IMelody("MELODY:(c2(d2@2)@2)\r\n"), "su melodía tiene una repetición dentro de otra"},
      {IMelody("MELODY:(c2d2\r\n"), "su melodía tiene una repetición sin «@»"},
      {IMelody("MELODY:vibeon\r\n"), "su melodía no tiene notas"},
  };
  for (const Case& c : cases) {
    ImportReading reading = ReadIMelodyFile(c.text, "x", {});
    EXPECT_FALSE(reading.rtttl) << c.text;
    EXPECT_EQ(reading.error, c.reason);
  }
}

// For RTTTL only the first line is used, a slash in the name becomes a blank, and a missing name
// is replaced by the file's. In composer notation octave 1 is RTTTL octave 5, so 8.#a2 becomes
// 8a#.6, and the tempo is 125 when the text gives none. Commas between notes are optional.
TEST(TextImport, AnRtttlLineIsKeptAndComposerNotationIsConverted) {
  struct Case {
    std::string text;
    const char* rtttl;
  } cases[] = {
      {"Tema:d=4,o=5,b=125:c,8d#\r\nsegunda línea", "Tema:d=4,o=5,b=125:c,8d#"},
      {"a/b c:d=4,o=5,b=100:e", "a b c:d=4,o=5,b=100:e"},
      {":d=4,o=5,b=100:e", "guardado:d=4,o=5,b=100:e"},
      {"Compuesta:Tempo=140:4c1, 8d1, 8.#a2", "Compuesta:d=4,o=5,b=140:c,8d,8a#.6"},
      {"4c1 8d1", "guardado:d=4,o=5,b=125:c,8d"},
  };
  for (const Case& c : cases) {
    ImportReading reading = ReadMelodyTextFile(c.text, "guardado", {});
    ASSERT_TRUE(reading.rtttl) << c.text << ": " << reading.error;
    EXPECT_EQ(*reading.rtttl, c.rtttl) << c.text;
  }
  // The colon after the tempo is missing, so the text fits neither form. The error is searched for
  // a fragment because it holds more than that sentence.
  ImportReading bad = ReadMelodyTextFile("Mal:Tempo=140 4c1", "x", {});
  EXPECT_FALSE(bad.rtttl);
  EXPECT_NE(bad.error.find("no se entiende como melodía del compositor Nokia"), std::string::npos);
}

}  // namespace
}  // namespace tv
