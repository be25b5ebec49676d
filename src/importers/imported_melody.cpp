/*
 * Turns the notes an importer has read into one line of RTTTL text, and holds the length, octave
 * and name helpers that go with it. An importer fills an ImportedMelody, then calls FinishImport
 * and after it ToRtttl. That order matters, because ToRtttl writes octaves as it finds them. The
 * name goes unescaped in front of the first colon, so it has to pass through CleanMelodyName
 * beforehand.
 */
#include "importers/imported_melody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "core/text_encoding.h"
#include "core/text_replace.h"
#include "core/text_trim.h"

namespace tv {
namespace {

constexpr int kLowestRtttlOctave = 4;
constexpr int kHighestRtttlOctave = 7;
constexpr std::size_t kLongestName = 60;

template <typename Key>
Key MostUsed(const std::map<Key, int>& counts, Key fallback) {
  Key best = fallback;
  int most = 0;
  for (const auto& [key, count] : counts) {
    // Keys come in rising order and a tie does not replace the best, so the smallest key wins: {4:
    // 3, 8: 3} gives 4.
    if (count > most) {
      best = key;
      most = count;
    }
  }
  return best;
}

// With defaults 8 and 5, a dotted quarter c# in octave 6 becomes "4c#.6". A semitone that is not
// negative indexes kNames unchecked, so it must be 0 to 11.
std::string NoteText(const ImportedNote& note, int defaultDuration, int defaultOctave) {
  static constexpr std::array<const char*, 12> kNames = {"c",  "c#", "d",  "d#", "e",  "f",
                                                         "f#", "g",  "g#", "a",  "a#", "b"};
  std::string text;
  if (note.duration != defaultDuration) text += std::to_string(note.duration);
  text += note.semitone < 0 ? "p" : kNames[static_cast<std::size_t>(note.semitone)];
  if (note.dotted) text += ".";
  if (note.semitone >= 0 && note.octave != defaultOctave) text += std::to_string(note.octave);
  return text;
}

}  // namespace

std::string ToRtttl(const ImportedMelody& melody) {
  std::map<int, int> durations;
  std::map<int, int> octaves;
  for (const ImportedNote& note : melody.notes) {
    ++durations[note.duration];
    // A pause's octave is never written, so counting it could pick a default that suits no note.
    if (note.semitone >= 0) ++octaves[note.octave];
  }
  int duration = MostUsed(durations, 4);
  int octave = MostUsed(octaves, 5);
  std::string text = melody.name + ":d=" + std::to_string(duration) + ",o=" +
                     std::to_string(octave) + ",b=" + std::to_string(melody.beat) + ":";
  for (std::size_t i = 0; i < melody.notes.size(); ++i) {
    if (i > 0) text += ",";
    text += NoteText(melody.notes[i], duration, octave);
  }
  return text;
}

double Quarters(const ImportedNote& note) { return 4.0 / note.duration * (note.dotted ? 1.5 : 1.0); }

double NearestDuration(double quarters, ImportedNote& note) {
  struct Length {
    int duration;
    bool dotted;
    double logQuarters;
  };
  static const std::vector<Length> kLengths = [] {
    std::vector<Length> lengths;
    for (int duration : {1, 2, 4, 8, 16, 32}) {
      for (bool dotted : {false, true}) {
        lengths.push_back({duration, dotted, std::log(4.0 / duration * (dotted ? 1.5 : 1.0))});
      }
    }
    return lengths;
  }();
  // The length should be above zero. Zero gives minus infinity here, no distance is then below
  // INFINITY, and the note keeps the duration it came with.
  double logQuarters = std::log(quarters);
  double best = INFINITY;
  for (const Length& length : kLengths) {
    double distance = std::fabs(logQuarters - length.logQuarters);
    if (distance < best) {
      best = distance;
      note.duration = length.duration;
      note.dotted = length.dotted;
    }
  }
  return best;
}

void MakeTriplet(ImportedNote& note) {
  // A plain quarter becomes 0.667 quarters, which is nearer to a dotted eighth (0.75) than to a
  // plain one (0.5).
  NearestDuration(Quarters(note) * 2 / 3, note);
}

void FinishImport(ImportedMelody& melody, const CountedLosses& counted) {
  int moved = 0;
  for (ImportedNote& note : melody.notes) {
    int kept = std::clamp(note.octave, kLowestRtttlOctave, kHighestRtttlOctave);
    // Pauses are clamped too but not counted, since nothing audible changes.
    if (note.semitone >= 0 && kept != note.octave) ++moved;
    note.octave = kept;
  }
  auto tell = [&melody](int count, const char* what) {
    if (count > 0) melody.losses.push_back(std::to_string(count) + what);
  };
  tell(counted.doubleDotted, " notas con doble puntillo se han escrito con uno solo.");
  tell(counted.triplets, " notas de tresillo se han escrito con la duración más cercana.");
  tell(moved, " notas fuera de las octavas de RTTTL (4 a 7) se han llevado a la octava más "
              "cercana.");
}

std::string CleanMelodyName(const std::string& name, const std::string& fallback) {
  std::string clean;
  for (char c : name) {
    // Where char is signed, the bytes of an accented UTF-8 letter are negative and would pass for
    // control characters without this cast.
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::string_view(":,#()/\\").find(c) != std::string_view::npos) {
      clean += ' ';
    } else {
      clean += c;
    }
  }
  // A no-break space is a blank that the melody's text loses: a name of
  // nothing else would leave the melody without one.
  ReplaceEvery(clean, "\xC2\xA0", " ");
  const std::string_view kept = TrimTrailingBlanks(TrimLeadingBlanks(clean, " .-"));
  // The inner call gets an empty fallback, so the recursion ends after one step.
  if (kept.empty()) return fallback.empty() ? kImportedMelodyName : CleanMelodyName(fallback, "");
  // Long enough for any title, short enough for a file name.
  return std::string(LeadingCharacters(kept, kLongestName));
}

}  // namespace tv
