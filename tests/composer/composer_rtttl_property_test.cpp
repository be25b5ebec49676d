// The RTTTL built from any error-free composer melody must read back through
// the RTTTL parser, note for note.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "composer/composer_entry.h"
#include "core/melody_record.h"
#include "core/rtttl_parser.h"

namespace tv {
namespace {

// What the parser must report for one note, with the header's defaults already filled in.
struct ExpectedNote {
  long duration;
  std::string note;
  long octave;
  bool dotted;
};

struct GeneratedMelody {
  std::string text;
  std::vector<ExpectedNote> notes;
};

// Returns a reference into the list, so the list must outlive its use; the callers keep theirs
// static. An empty list is not allowed, as size() - 1 would wrap round.
template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& choices) {
  std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
  return choices[index(random)];
}

bool Chance(std::mt19937& random) { return std::bernoulli_distribution(0.5)(random); }

// One composer note the phone's notation allows, and what RTTTL must read from it.
std::string GenerateNote(std::mt19937& random, ExpectedNote& expected) {
  static const std::vector<std::string> lengths = {"", "1", "2", "4", "8", "16", "32"};
  static const std::vector<std::string> letters = {"c", "d", "e", "f", "g", "a", "b", "-"};
  // Composer octave beside the RTTTL octave it becomes. 4 and 8 are left out because the
  // conversion logs an error for them, and a missing octave counts as 5.
  static const std::vector<std::pair<std::string, long>> octaves = {
      {"", 5}, {"1", 5}, {"2", 6}, {"3", 7}, {"5", 1}, {"6", 2}, {"7", 3}};

  const std::string& length = Pick(random, lengths);
  const std::string& letter = Pick(random, letters);
  const bool rest = letter == "-";
  const bool dotted = Chance(random);
  const bool sharp = !rest && Chance(random);
  // A rest takes the first pair, with no octave text and octave 5.
  const auto& [octave, rtttlOctave] = rest ? octaves[0] : Pick(random, octaves);

  // For "8.#a2" this is duration 8, note "a#", octave 6, dotted. The sharp moves behind the
  // letter, and a missing length means a quarter.
  expected = {length.empty() ? 4 : std::stol(length), rest ? "p" : letter + (sharp ? "#" : ""),
              rtttlOctave, dotted};
  return length + (dotted ? "." : "") + (sharp ? "#" : "") + letter + octave;
}

GeneratedMelody GenerateMelody(std::mt19937& random) {
  static const std::vector<std::string> commaSeparators = {",", ", ", ",\r\n", ",  "};
  static const std::vector<std::string> spaceSeparators = {" ", "  "};
  static const std::vector<std::string> prefixes = {"", "Titulo:", "Titulo:Tempo=160:"};

  GeneratedMelody melody;
  melody.text = Pick(random, prefixes);
  // One family of separators serves the whole melody; commas and plain blanks are not mixed.
  const auto& separators = Chance(random) ? commaSeparators : spaceSeparators;
  const int count = std::uniform_int_distribution<int>(1, 60)(random);
  for (int i = 0; i < count; ++i) {
    if (i > 0) melody.text += Pick(random, separators);
    // Added first so that the generator can fill the new element in place through back().
    melody.notes.emplace_back();
    melody.text += GenerateNote(random, melody.notes.back());
  }
  return melody;
}

TEST(ComposerRtttlProperty, ErrorFreeMelodiesParseNoteForNote) {
  static const std::vector<std::string> names = {"Prueba", "Mi melodía", "Tono 3"};
  static const std::vector<std::string> tempos = {"40", "63", "100", "125", "225"};
  // The fixed seed repeats the same melodies on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(20240906);
  for (int round = 0; round < 400; ++round) {
    GeneratedMelody melody = GenerateMelody(random);
    ComposerOutcome outcome =
        RunComposerSteps(Pick(random, names), Pick(random, tempos), melody.text);
    ASSERT_FALSE(outcome.Refusal.has_value()) << melody.text << "\n" << outcome.Refusal->text;
    ASSERT_TRUE(outcome.PendingRtttl.has_value());

    MelodyRecord record;
    InitMelodyRecord(record, "");
    record.Rtttl = *outcome.PendingRtttl;
    ASSERT_EQ(ParseRtttl(record), 0) << *outcome.PendingRtttl;
    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(record.Notes.size(), melody.notes.size()) << *outcome.PendingRtttl;
    for (std::size_t i = 0; i < melody.notes.size(); ++i) {
      const ExpectedNote& want = melody.notes[i];
      const NoteRecord& got = record.Notes[i];
      EXPECT_EQ(got.Duration.Int(), want.duration) << i << " in " << *outcome.PendingRtttl;
      EXPECT_EQ(got.Note, want.note) << i << " in " << *outcome.PendingRtttl;
      EXPECT_EQ(got.Octave.Int(), want.octave) << i << " in " << *outcome.PendingRtttl;
      EXPECT_EQ(got.Dotted, want.dotted) << i << " in " << *outcome.PendingRtttl;
    }
  }
}

}  // namespace
}  // namespace tv
