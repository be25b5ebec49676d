/*
 * Checks how a melody text becomes a MelodyRecord: ParseNote on single notes, ParseRtttl on whole
 * melodies, and SemitoneOf on note names. ParseRtttl returns a code, fills the name, the defaults
 * and the notes, and rewrites Rtttl without its blanks. Because the rewriting happens in place, a
 * second parse of the same record can read different text from the first, and several tests here
 * depend on that.
 */
#include "core/rtttl_parser.h"

#include <gtest/gtest.h>

#include "core/semitone.h"

namespace tv {
namespace {

// The expected duration and octave are the texts once the record's defaults, 8 and 6, have been
// filled in. An empty string therefore means the field holds nothing at all, not that the note
// fell back to a default.
struct NoteCase {
  std::string text;
  std::string duration;
  std::string note;
  std::string octave;
  bool dotted;
};

class ParseNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ParseNoteTest, ReadsTheNoteText) {
  MelodyRecord record;
  record.DefaultDuration = NumberText("8");
  record.DefaultOctave = NumberText("6");
  const NoteCase& c = GetParam();
  NoteRecord note = ParseNote(record, c.text);
  EXPECT_EQ(note.Duration.Text(record.DefaultDuration), c.duration) << c.text;
  EXPECT_EQ(note.Note.Text(), c.note) << c.text;
  EXPECT_EQ(note.Octave.Text(record.DefaultOctave), c.octave) << c.text;
  EXPECT_EQ(note.Dotted, c.dotted) << c.text;
}

// The order of signs inside a note matters. A dot counts on either side of the sharp, so "8d#.6"
// and "8d.#6" read alike, but not before the letter, so "4.c6" is undotted. The letter h is read
// as b. A text starting with "#" or "." gives empty fields, while an empty text still takes both
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNoteTest,
    ::testing::Values(NoteCase{"16c", "16", "c", "6", false}, NoteCase{"2e7", "2", "e", "7", false},
                      NoteCase{"8d#.6", "8", "d#", "6", true}, NoteCase{"8d.#6", "8", "d#", "6", true},
                      NoteCase{"8d#.", "8", "d#", "6", true}, NoteCase{"32g#8", "32", "g#", "8", false},
                      NoteCase{"p", "8", "p", "6", false}, NoteCase{"8h5", "8", "b", "5", false},
                      NoteCase{"8c6.", "8", "c", "6", true}, NoteCase{"8c#6.", "8", "c", "6", true},
                      NoteCase{"4.c6", "4", "c", "6", false}, NoteCase{"8#c", "8", "##", "6", false},
                      NoteCase{"#c", "", "", "", false}, NoteCase{".6", "", "", "", false},
                      NoteCase{"", "8", "", "6", false},
                      // 0 and 9 are not duration or octave digits
                      NoteCase{"9c0", "8", "9", "6", false},
                      // a letter outside ASCII is one character, read whole
                      NoteCase{"4é5", "4", "é", "5", false}, NoteCase{"8é#", "8", "é#", "6", false},
                      NoteCase{"4.é6", "4", "é", "6", false}, NoteCase{"#é", "", "", "", false}));

TEST(ParseNoteTest, DefaultsAreCopiedAsTheRecordHoldsThem) {
  MelodyRecord record;
  // A leading zero tells text and value apart: the note must give back "04" as text and 4 as a
  // number, and still report that the duration is not its own.
  record.DefaultDuration = NumberText("04");
  record.DefaultOctave = NumberText(5L);
  NoteRecord note = ParseNote(record, "c");
  EXPECT_EQ(note.Duration.Text(record.DefaultDuration), "04");
  EXPECT_TRUE(note.Duration.IsDefault());
  EXPECT_EQ(note.Duration.Int(), 4);
  EXPECT_EQ(note.Octave.Number(), 5);
}

MelodyRecord Parsed(const std::string& rtttl, ParseCode& code) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = rtttl;
  code = ParseRtttl(record);
  return record;
}

// Notes in a melody are read from the words of text around them (or, at its
// end, from a copy); read alone, they take the general way. Both must agree
// on every short note text, wherever it stands.
TEST(ParseRtttlTest, NotesInAMelodyReadAsTheyDoAlone) {
  const std::vector<std::string> pieces = {"8", "1", "6", "c", "H", "p", "#", ".", "x", "\xC3\xA9"};
  std::vector<std::string> texts = {""};
  // Builds every text of up to four pieces. Each round extends only the texts the round before
  // added, those from begin to end, so none is made twice: 1 + 10 + 100 + 1000 + 10,000 gives
  // 11,111 texts.
  for (std::size_t length = 0, begin = 0; length < 4; ++length) {
    // Fixed before the inner loops because push_back grows texts while they run; i is an index
    // since growth can move the strings.
    const std::size_t end = texts.size();
    for (std::size_t i = begin; i < end; ++i) {
      for (const std::string& piece : pieces) texts.push_back(texts[i] + piece);
    }
    begin = end;
  }
  // Notes longer than a word of eight bytes.
  for (const char* longer : {"16c#.6xyz", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "32.c#####6"}) {
    texts.push_back(longer);
  }
  // These defaults must equal the d=8 and o=6 of the melodies below, or notes without digits would
  // differ for that reason alone.
  MelodyRecord alone;
  alone.DefaultDuration = NumberText("8");
  alone.DefaultOctave = NumberText("6");
  MelodyRecord r;
  InitMelodyRecord(r, "");
  for (const std::string& text : texts) {
    // An empty text fits neither place: at the end its comma would be dropped and leave four
    // notes, and at the start it would be an empty note that cuts the split short.
    if (text.empty()) continue;
    const NoteRecord expected = ParseNote(alone, text);
    for (bool last : {false, true}) {
      r.Rtttl = last ? "T:d=8,o=6,b=63:c,c,c,c," + text : "T:d=8,o=6,b=63:" + text + ",c,c,c,c";
      // The code is ignored, since a text such as "#c" makes the parse report a bad note; the five
      // notes must be there all the same.
      ParseRtttl(r);
      ASSERT_EQ(r.Notes.size(), 5u) << text;
      const NoteRecord& got = r.Notes[last ? 4 : 0];
      EXPECT_EQ(got.Note.Text(), expected.Note.Text()) << text;
      EXPECT_EQ(got.Duration.Text(r.DefaultDuration), expected.Duration.Text(alone.DefaultDuration))
          << text;
      EXPECT_EQ(got.Duration.Number(), expected.Duration.Number()) << text;
      EXPECT_EQ(got.Octave.Text(r.DefaultOctave), expected.Octave.Text(alone.DefaultOctave)) << text;
      EXPECT_EQ(got.Octave.Number(), expected.Octave.Number()) << text;
      EXPECT_EQ(got.Octave.IsEmpty(), expected.Octave.IsEmpty()) << text;
      EXPECT_EQ(got.Dotted, expected.Dotted) << text;
    }
  }
}

TEST(ParseRtttlTest, ReadsNameHeaderAndNotes) {
  ParseCode code;
  MelodyRecord r = Parsed("Tema Uno:d=8,o=6,b=140:16c,2e7,p,", code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(r.Name, "Tema Uno");
  EXPECT_EQ(r.DefaultDuration.Text(), "8");
  EXPECT_EQ(r.DefaultOctave.Text(), "6");
  EXPECT_EQ(r.DefaultBeat.Text(), "140");
  EXPECT_EQ(r.Rtttl, "TemaUno:d=8,o=6,b=140:16c,2e7,p");
  ASSERT_EQ(r.Notes.size(), 3u);
  EXPECT_EQ(r.Notes[1].Note.Text(), "e");
  EXPECT_EQ(r.Notes[2].Note.Text(), "p");
}

struct CodeCase {
  std::string rtttl;
  ParseCode code;
};

class ParseCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ParseCodeTest, GivesTheCode) {
  ParseCode code;
  Parsed(GetParam().rtttl, code);
  EXPECT_EQ(code, GetParam().code) << GetParam().rtttl;
}

// The small codes here match the place, counted from 1, of the last note without a name: "c,#c,d"
// gives 2. In "8c,8d,,8e" the doubled comma also empties the last piece, hence 4. 6666 goes with
// an empty name or header, 9999 with a text of fewer than two colons.
INSTANTIATE_TEST_SUITE_P(
    Codes, ParseCodeTest,
    ::testing::Values(CodeCase{"a:d=4,o=5,b=125:c,d,e,", 0},
                      // a comma and a blank at the end leave an empty last note
                      CodeCase{"a:d=4,o=5,b=125:c,d, ", 3}, CodeCase{"a:d=4,o=5,b=125:", 1},
                      CodeCase{"a:d=4:8c,8d,,8e", 4}, CodeCase{"a:d=4:c,#c,d", 2},
                      CodeCase{":d=4,o=5,b=125:c", 6666}, CodeCase{"a:d=4::c", 6666},
                      CodeCase{"sin dos puntos", 9999}, CodeCase{"uno:solo", 9999},
                      CodeCase{"a:b:c:d=4:8C#6", 0}));

TEST(ParseRtttlTest, EmptyNameLeavesOneEmptyNote) {
  ParseCode code;
  MelodyRecord r = Parsed(":d=4,o=5,b=125:c,d", code);
  EXPECT_EQ(code, 6666);
  ASSERT_EQ(r.Notes.size(), 1u);
  EXPECT_EQ(r.Notes[0].Note.Text(), "");
}

TEST(ParseRtttlTest, TooManyNotesFailWith9999AndKeepEarlierNotes) {
  MelodyRecord r;
  InitMelodyRecord(r, "");
  r.Rtttl = "a:d=4:c,d";
  ASSERT_EQ(ParseRtttl(r), 0);
  std::string notes;
  // 5002 commas and the closing c make 5003 notes, more than the 5001 pieces SplitText allows. The
  // record must then still hold the two notes of the parse before it.
  for (int i = 0; i < 5002; ++i) notes += "c,";
  r.Rtttl = "b:d=4:" + notes + "c";
  EXPECT_EQ(ParseRtttl(r), 9999);
  EXPECT_EQ(r.Notes.size(), 2u);
}

TEST(ParseRtttlTest, HeaderValuesStayAsWrittenAndBlankHidesAnItem) {
  ParseCode code;
  MelodyRecord r = Parsed("x:d=04, o=7,b=x:c", code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(r.DefaultDuration.Text(), "04");
  EXPECT_EQ(r.DefaultOctave.Text(), "5");  // " o=7" is not recognised on the first pass
  // Header values are kept as text and not checked as numbers, so a tempo of "x" still gives code
  // 0.
  EXPECT_EQ(r.DefaultBeat.Text(), "x");
  EXPECT_EQ(ParseRtttl(r), 0);  // the rewritten text no longer has the blank
  EXPECT_EQ(r.DefaultOctave.Text(), "7");
  EXPECT_EQ(r.Notes[0].Octave.Text(r.DefaultOctave), "7");  // and the notes are read with it
}

TEST(ParseRtttlTest, ParsingTheRewrittenTextAgainReadsItsName) {
  ParseCode code;
  MelodyRecord r = Parsed("Tema Uno:d=8,o=6,b=140:16c,2e7,p", code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(ParseRtttl(r), 0);
  EXPECT_EQ(r.Name, "TemaUno");
  ASSERT_EQ(r.Notes.size(), 3u);
  EXPECT_EQ(r.Notes[1].Octave.Digits(), "7");
  // Read as it now stands, it gives the same once more.
  EXPECT_EQ(ParseRtttl(r), 0);
  EXPECT_EQ(r.Name, "TemaUno");
  EXPECT_EQ(r.DefaultOctave.Text(), "6");
  ASSERT_EQ(r.Notes.size(), 3u);
}

TEST(ParseRtttlTest, AFreshRecordIsReadAgain) {
  MelodyRecord r;
  InitMelodyRecord(r, "");
  ASSERT_EQ(ParseRtttl(r), 0);
  const std::size_t notes = r.Notes.size();
  InitMelodyRecord(r, "");  // the same sample text, with 5001 empty notes and tempo 63
  // The parser has already read this text, but the other fields are back at their starting values.
  // A parse that skipped text it had seen before would leave tempo 63 and the empty notes.
  EXPECT_EQ(ParseRtttl(r), 0);
  EXPECT_EQ(r.Notes.size(), notes);
  EXPECT_EQ(r.DefaultBeat.Text(), "225");
}

TEST(ParseRtttlTest, ANoBreakSpaceIsABlank) {
  ParseCode code;
  // The literal is split before "8d" because a hex escape takes in every hex digit that follows
  // it, and 8 and d are both hex digits.
  MelodyRecord r = Parsed("Dos\xC2\xA0tonos:d=4,o=5,b=125:c,\xC2\xA0" "8d", code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(r.Name, "Dos\xC2\xA0tonos");
  EXPECT_EQ(r.Rtttl, "Dostonos:d=4,o=5,b=125:c,8d");
  ASSERT_EQ(r.Notes.size(), 2u);
  EXPECT_EQ(r.Notes[1].Duration.Digits(), "8");
  EXPECT_EQ(r.Notes[1].Note.Text(), "d");
}

TEST(ParseRtttlTest, NamesKeepTheirCharactersAndPositionsCountThem) {
  ParseCode code;
  MelodyRecord r = Parsed("Canción é:d=4,o=5,b=125:c", code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(r.Name, "Canción é");
  EXPECT_EQ(r.Rtttl, "Cancióné:d=4,o=5,b=125:c");
  std::string name;
  for (int i = 0; i < 20000; ++i) name += "é";  // 40,000 bytes, 20,000 characters
  r = Parsed(name + ":d=4,o=5,b=125:c", code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(r.Name, name);
  // The doubled name has 40,000 characters, which puts its colon past position 32767, the last one
  // a search may reach. Counted in bytes, the single name would already have failed.
  Parsed(name + name + ":d=4,o=5,b=125:c", code);  // a colon at character 40,001
  EXPECT_EQ(code, 9999);
}

TEST(ParseRtttlTest, CapitalHeaderIgnoredCapitalNotesRead) {
  ParseCode code;
  MelodyRecord r = Parsed("x:D=8,o=6:8C#6", code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(r.DefaultDuration.Text(), "4");
  EXPECT_EQ(r.Notes[0].Note.Text(), "c#");
}

TEST(ParseRtttlTest, SecondPassRemovesOneMoreFinalComma) {
  ParseCode code;
  // One parse removes one final comma. "c,d,," becomes "c,d,", whose third note is empty, hence
  // code 3; the next parse starts from that text, removes the comma left over and finds just c and
  // d.
  MelodyRecord r = Parsed("x:d=4:c,d,,", code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(r.Rtttl, "x:d=4:c,d,");
  EXPECT_EQ(ParseRtttl(r), 0);
}

// Texts whose colons or blanks do not come as usual: what is read, and
// what the text becomes.
struct MelodyShapeCase {
  std::string rtttl;
  ParseCode code;
  std::string rewritten;
  std::string notes;  // the notes' names one after another, "." for none
};

TEST(ParseRtttlTest, ColonsAndBlanksWhereverTheySit) {
  const MelodyShapeCase cases[] = {
      {"a:d=4:c:d,e", 0, "a:d=4:c:d,e", "de"},          // a third colon: the notes follow the last
      {"a::c", kCodeEmptyName, "a::c", "."},             // an empty header ends the walk
      {"a:d=4:", 1, "a:d=4:", "."},                       // no notes: one empty
      {"a:d=4:c,,d", 3, "a:d=4:c,,d", "..."},             // a doubled comma empties the notes
      {"Uno dos tres cuatro:d=4:c, d ,e", 0, "Unodostrescuatro:d=4:c,d,e", "cde"},
      {"U n:d=4:c,d,e,f,g,a,b,c,d,e,f,g, a", 0, "Un:d=4:c,d,e,f,g,a,b,c,d,e,f,g,a", "cdefgabcdefga"},
      {"Dos  espacios:d=4:c,        d, e,  f ,   g,a  ,b, c#,  d, e", 0,
       "Dosespacios:d=4:c,d,e,f,g,a,b,c#,d,e", "cdefgabc#de"},
  };
  for (const MelodyShapeCase& c : cases) {
    MelodyRecord r;
    InitMelodyRecord(r, "");
    r.Rtttl = c.rtttl;
    EXPECT_EQ(ParseRtttl(r), c.code) << c.rtttl;
    EXPECT_EQ(r.Rtttl, c.rewritten) << c.rtttl;
    std::string names;
    for (const NoteRecord& note : r.Notes) names += note.Note.empty() ? "." : note.Note.Text();
    EXPECT_EQ(names, c.notes) << c.rtttl;
  }
}

TEST(SemitoneTest, TheTwelveNamesAndNothingElse) {
  const char* names[] = {"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
  for (int s = 0; s < 12; ++s) EXPECT_EQ(SemitoneOf(names[s]), s) << names[s];
  // "h" is refused although ParseNote accepts it, because the parser has turned it into "b" by the
  // time a note has a name.
  for (const char* other : {"", "p", "h", "e#", "b#", "C", "c##", "#", "é", "c#5"}) {
    EXPECT_EQ(SemitoneOf(other), std::nullopt) << other;
  }
}

}  // namespace
}  // namespace tv
