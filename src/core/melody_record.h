#pragma once

#include <string>
#include <vector>

#include "core/value.h"

namespace tv {

// One parsed note.
struct NoteRecord {
  Value Duration;
  std::string Note;  // "a".."g" with an optional "#", "p" for a pause, empty when unreadable
  Value Octave;
  bool Dotted = false;
};

// The working melody that every feature shares.
struct MelodyRecord {
  std::string OutputFile;
  Value Instrument;
  std::string Credits;
  std::string VersionText;
  std::string Name;
  Value DefaultBeat;
  Value DefaultDuration;
  Value DefaultOctave;
  std::string Rtttl;
  std::string TempPath;
  std::vector<NoteRecord> Notes;
};

inline constexpr int kMaxPieces = 5001;

// The melody every fresh record starts with.
extern const char* const kSampleMelody;

// Puts the record into its initial state, playing through the given
// temporary folder (with its trailing "/"; empty: no playback file can be
// written); OutputFile is left alone.
void InitMelodyRecord(MelodyRecord& record, std::string tempPath);

}  // namespace tv
