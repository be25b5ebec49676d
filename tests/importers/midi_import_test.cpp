#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "importers/importer.h"
#include "melody_notes.h"
#include "midi/midi_events.h"
#include "midi/midi_file.h"
#include "support/run_program.h"

namespace tv {
namespace {

using testing::NotesOf;

struct Sounding {
  std::string note;  // with its octave; "p" for a pause
  double seconds;
};

// What a melody sounds like: each note and how long it lasts. Two texts may
// write the same sound with other durations at another tempo.
std::vector<Sounding> SoundOf(const std::string& rtttl) {
  std::optional<testing::PlainMelody> melody = NotesOf(rtttl);
  EXPECT_TRUE(melody) << rtttl;
  std::vector<Sounding> sound;
  if (!melody) return sound;
  for (const testing::PlainNote& n : melody->notes) {
    double seconds = 240.0 / static_cast<double>(n.duration) / static_cast<double>(melody->beat) * (n.dotted ? 1.5 : 1);
    sound.push_back({n.note == "p" ? "p" : n.note + std::to_string(n.octave), seconds});
  }
  // A melody that ends in a pause ends with its last note once written.
  while (!sound.empty() && sound.back().note == "p") sound.pop_back();
  return sound;
}

// What our writer put in the file: each note's ticks at the division it chose
// and its fixed tempo of five seconds a quarter.
std::vector<Sounding> SoundInFile(const MelodyRecord& record, const MidiBytes& bytes) {
  double division = static_cast<unsigned char>(bytes[12]) * 256 + static_cast<unsigned char>(bytes[13]);
  std::vector<Sounding> sound;
  for (const NoteRecord& n : record.Notes) {
    double seconds = static_cast<double>(NoteTicks(n.Duration, n.Dotted)) * 5 / division;
    sound.push_back({n.Note == "p" ? "p" : std::string(n.Note.Text()) + std::to_string(n.Octave.Int()), seconds});
  }
  while (!sound.empty() && sound.back().note == "p") sound.pop_back();
  return sound;
}

// The writer rounds a thirty-second note to whole ticks by up to a sixth and
// the nearest RTTTL duration is at most a sixth away again; neighbouring
// durations differ by a third or more.
void ExpectSameSound(const std::vector<Sounding>& got, const std::vector<Sounding>& expected,
                     const std::string& imported) {
  ASSERT_EQ(got.size(), expected.size()) << imported;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].note, expected[i].note) << "note " << i << " of " << imported;
    EXPECT_NEAR(got[i].seconds, expected[i].seconds, expected[i].seconds / 4)
        << "note " << i << " of " << imported;
  }
}

ImportReading ImportBytes(const std::string& bytes, std::optional<int> track = std::nullopt) {
  return ReadMidiFile(bytes, "fichero", {track});
}

// Our own writer's files come back note for note, each as long as it was.
TEST(MidiImport, OurMidiFilesReadBackIntoTheSameMelody) {
  const char* melodies[] = {
      "Tema:d=4,o=5,b=125:c,8d#.,16p,2g6,32a4,1b7,e.",
      "Lenta:d=8,o=6,b=63:c,d,4e.,p,2f#,16g,32a,1p,b",
      "Rapida:d=16,o=4,b=250:c,c#,d,8d#,4e.,f,32f#,p,g7",
      "Cien:d=4,o=5,b=100:a,a,8p,2a#,4c6",
      "Novecientos:d=8,o=5,b=900:c,d,e,f,4g",
  };
  for (const char* melody : melodies) {
    MelodyRecord record;
    InitMelodyRecord(record, "");
    record.Rtttl = melody;
    ASSERT_EQ(ParseRtttl(record), 0);
    std::optional<MidiBytes> bytes = MidiFileBytes(record);
    ASSERT_TRUE(bytes);
    ImportReading reading = ImportBytes(*bytes);
    ASSERT_TRUE(reading.rtttl) << reading.error;
    ExpectSameSound(SoundOf(*reading.rtttl), SoundInFile(record, *bytes), *reading.rtttl);
    EXPECT_TRUE(reading.losses.empty());
  }
}

class MidoFiles : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = tv::testing::MakeTempFolder("tv-midi-import"); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Written(const std::string& name) {
    std::string path = folder_ + "/" + name + ".mid";
    tv::testing::ProgramRun run = tv::testing::RunProgram(TV_PYTHON3, {TV_MAKE_MIDI, name, path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::string folder_;
};

TEST_F(MidoFiles, FilesOfAnotherWriterAreReadWithTheirReport) {
  struct Case {
    const char* file;
    std::optional<int> track;
    const char* rtttl;
    std::vector<std::string> losses;
  } cases[] = {
      {"plain", std::nullopt, "fichero:d=8,o=5,b=120:c,d,e,4g.,4p,2c6", {}},
      {"chords", std::nullopt, "fichero:d=8,o=5,b=120:c,d,e,4g.,4p,2c6",
       {"Acordes: en 1 momentos sonaba más de una nota; se ha tomado la más aguda."}},
      {"tempo-change", std::nullopt, "fichero:d=8,o=5,b=120:c,d,e,4g,p,4c6",
       {"Cambios de tempo: la melodía se ha escrito con un solo tempo (120)."}},
      {"outside", std::nullopt, "fichero:d=4,o=4,b=120:f#,d5,d7",
       {"2 notas fuera de las octavas de RTTTL (4 a 7) se han llevado a la octava más cercana."}},
      {"tracks", std::nullopt, "fichero:d=4,o=6,b=120:a,g,g5,p,2c",
       {"Acordes: en 1 momentos sonaba más de una nota; se ha tomado la más aguda.",
        "La percusión (canal 10) no se ha importado."}},
      {"tracks", 2, "fichero:d=4,o=6,b=120:a,g", {}},
  };
  for (const Case& c : cases) {
    ImportReading reading = ImportBytes(Written(c.file), c.track);
    ASSERT_TRUE(reading.rtttl) << c.file << ": " << reading.error;
    EXPECT_EQ(*reading.rtttl, c.rtttl) << c.file;
    EXPECT_EQ(reading.losses, c.losses) << c.file;
  }
}

TEST_F(MidoFiles, AMissingTrackOrABrokenFileIsRefused) {
  std::string tracks = Written("tracks");
  EXPECT_EQ(ImportBytes(tracks, 4).error, "el fichero no tiene la pista 4 (tiene 3)");
  EXPECT_EQ(ImportBytes(tracks, 3).error, "la pista elegida no tiene notas");
  EXPECT_EQ(ImportBytes("RIFF....").error, "no es un fichero MIDI");
  EXPECT_EQ(ImportBytes(tracks.substr(0, 30)).error, "el fichero MIDI está dañado o incompleto");
}

}  // namespace
}  // namespace tv
