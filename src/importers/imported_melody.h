#pragma once

#include <string>
#include <vector>

namespace tv {

inline constexpr const char* kImportedMelodyName = "Melodía importada";

// One note as an importer read it, in RTTTL's terms.
struct ImportedNote {
  int semitone = -1;  // 0 c ... 11 b; -1 a pause
  int octave = 5;
  int duration = 4;   // 1, 2, 4, 8, 16 or 32
  bool dotted = false;
};

// What an old file held, ready to be written as RTTTL, and what of it could
// not be kept (Spanish sentences for the user).
struct ImportedMelody {
  std::string name;
  long beat = 63;
  std::vector<ImportedNote> notes;
  std::vector<std::string> losses;
};

// The melody as an RTTTL text: the most used duration and octave as the
// header's defaults, each note with only what differs from them.
std::string ToRtttl(const ImportedMelody& melody);

// What more than one kind of file loses the same way, counted while reading.
struct CountedLosses {
  int doubleDotted = 0;  // written with one dot
  int triplets = 0;      // written with the nearest plain duration
};

// A note of two thirds of its written length, as RTTTL can write it.
void MakeTriplet(ImportedNote& note);

// Moves notes outside RTTTL's octaves (4 to 7) into the nearest one and adds
// the sentences of what was lost to the melody's losses.
void FinishImport(ImportedMelody& melody, const CountedLosses& counted);

// A melody name that RTTTL, the melody folder and the repertoire list all
// take: no ":", ",", "#", brackets, control characters, "/" or "\", no
// leading "." or "-", blanks trimmed; the fallback, cleaned the same way,
// when nothing is left, and a fixed name when neither leaves anything.
// A note's length in quarter notes.
double Quarters(const ImportedNote& note);

// The RTTTL duration, dotted or not, nearest to a length in quarter notes
// (compared as ratios, so that short notes count as much as long ones); the
// distance, as the logarithm of the ratio.
double NearestDuration(double quarters, ImportedNote& note);

std::string CleanMelodyName(const std::string& name, const std::string& fallback);

}  // namespace tv
