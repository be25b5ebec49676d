#include "core/octave_range.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/parse_check.h"
#include "core/rtttl_parser.h"

namespace tv {

const char* const kNotConvertibleMessage =
    "Esta melodía no se puede convertir: sus notas no indican octavas válidas (de 0 a 10).\r\n"
    "Comprueba que el RTTTL sea correcto";

namespace {

constexpr int kOctaves = 11;

struct OctaveCounts {
  std::array<int, kOctaves> count{};
  std::array<int, kOctaves> octave{};
};

// Counts the notes per octave; false when an octave cannot be counted.
bool CountOctaves(const MelodyRecord& record, OctaveCounts& counts) {
  for (int i = 0; i < kOctaves; ++i) counts.octave[i] = i;
  for (const NoteRecord& note : record.Notes) {
    if (note.Octave.IsEmpty()) continue;  // a note the parser could not read
    std::optional<long> octave = note.Octave.Number();
    if (!octave || *octave < 0 || *octave >= kOctaves) return false;
    ++counts.count[static_cast<std::size_t>(*octave)];
  }
  return true;
}

// Stable exchange sort of positions 1 to 10 by count, ascending; a pass that
// exchanges nothing ends it.
void SortByCount(OctaveCounts& counts) {
  for (int pass = 0; pass < 9; ++pass) {
    bool exchanged = false;
    for (std::size_t b = 1; b <= 9; ++b) {
      if (counts.count[b] > counts.count[b + 1]) {
        std::swap(counts.count[b], counts.count[b + 1]);
        std::swap(counts.octave[b], counts.octave[b + 1]);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

}  // namespace

std::optional<int> OctaveRange(MelodyRecord& record, int rangeSpan, Dialogs& dialogs) {
  CheckParseResult(ParseRtttl(record), dialogs);
  OctaveCounts counts;
  bool countable = CountOctaves(record, counts);
  int sum = 0;
  int used = rangeSpan;
  if (countable) {
    SortByCount(counts);
    for (int j = 0; j < rangeSpan && j < kOctaves; ++j) {
      std::size_t position = static_cast<std::size_t>(10 - j);
      if (counts.count[position] == 0) {
        --used;
      } else {
        sum += counts.octave[position];
      }
    }
  }
  if (!countable || used <= 0) {
    dialogs.Show(kNotConvertibleMessage, kProgramTitle, DialogIcon::Exclamation);
    return std::nullopt;
  }
  double x = static_cast<double>(sum) / used - static_cast<double>(rangeSpan) / 2;
  return static_cast<int>(std::ceil(x));
}

std::optional<int> mGetOctaveRange(MelodyRecord& record, int /*defaultOctave*/, int rangeSpan,
                                   Dialogs& dialogs) {
  return OctaveRange(record, rangeSpan, dialogs);
}

}  // namespace tv
