#include "core/octave_range.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/parse_check.h"
#include "core/rtttl_parser.h"

namespace tv {

const char* const kNotConvertibleMessage =
    "Esta melodía no se puede convertir: sus notas no indican octavas válidas (de 0 a 10).\r\n"
    "Comprueba que el RTTTL sea correcto";

namespace {

constexpr int kOctaves = 11;
// Octave 0 stays out of the ranking: only a window of all eleven reaches it.
constexpr int kRanked = kOctaves - 1;

// Counts the notes per octave; false when an octave cannot be counted.
bool CountOctaves(const MelodyRecord& record, std::array<int, kOctaves>& counts) {
  for (const NoteRecord& note : record.Notes) {
    if (note.Octave.IsEmpty()) continue;  // a note the parser could not read
    std::optional<long> octave = note.Octave.Number();
    if (!octave || *octave < 0 || *octave >= kOctaves) return false;
    ++counts[static_cast<std::size_t>(*octave)];
  }
  return true;
}

// The octaves of the window: octaves 1 to 10 ranked by count, the higher
// octave first among equal counts, taken from the top; the eleventh place is
// octave 0's. Only the used ones add to the sum.
struct WindowOctaves {
  int sum = 0;
  int unused = 0;  // places of the window that fell on unused octaves
};

WindowOctaves TopOctaves(const std::array<int, kOctaves>& counts, int rangeSpan) {
  // The used octaves' rank keys: the count, then the octave itself, so that
  // keys differ. Gathered without a branch on which octaves a melody uses.
  std::array<int, kRanked> keys{};
  int* const first = keys.data();
  int* last = first;
  for (int octave = 1; octave < kOctaves; ++octave) {
    *last = counts[octave] * 16 + octave;
    last += counts[octave] > 0 ? 1 : 0;
  }
  // The window holds every used octave but the lowest ranked, dropped one by
  // one: a melody rarely uses more than one octave beyond the window.
  const int places = std::clamp(rangeSpan, 0, kRanked);
  while (last - first > places) {
    int* const lowest = std::min_element(first, last);
    --last;
    std::iter_swap(lowest, last);
  }
  WindowOctaves window;
  for (const int* key = first; key != last; ++key) window.sum += *key % 16;
  window.unused = places - static_cast<int>(last - first);
  if (rangeSpan >= kOctaves && counts[0] == 0) ++window.unused;
  return window;
}

}  // namespace

std::optional<int> OctaveRange(MelodyRecord& record, int rangeSpan, Dialogs& dialogs) {
  CheckParseResult(ParseRtttl(record), dialogs);
  std::array<int, kOctaves> counts{};
  const bool countable = CountOctaves(record, counts);
  const WindowOctaves window = countable ? TopOctaves(counts, rangeSpan) : WindowOctaves{};
  const int used = rangeSpan - window.unused;
  if (!countable || used <= 0) {
    dialogs.Show(kNotConvertibleMessage, kProgramTitle, DialogIcon::Exclamation);
    return std::nullopt;
  }
  double x = static_cast<double>(window.sum) / used - static_cast<double>(rangeSpan) / 2;
  return static_cast<int>(std::ceil(x));
}

std::optional<int> mGetOctaveRange(MelodyRecord& record, int /*defaultOctave*/, int rangeSpan,
                                   Dialogs& dialogs) {
  return OctaveRange(record, rangeSpan, dialogs);
}

}  // namespace tv
