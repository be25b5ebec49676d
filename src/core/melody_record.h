#pragma once

#include <string>
#include <vector>

#include "core/note_record.h"
#include "core/number_text.h"

namespace tv {

// The last parse, for the next one (the converters parse what the octave
// window has just parsed): the rewritten Rtttl when parsing it again would
// leave it as it is, the defaults its notes were read with, and the result.
struct ParsedRtttl {
  std::string text;
  std::string duration;
  std::string octave;
  short code = 0;
  bool held = false;
  // The held text was read as it stands (the rewrite dropped nothing): the
  // record holds what parsing it again would give, name and defaults too.
  bool readAsItStands = false;
};

// The working melody that every feature shares.
struct MelodyRecord {
  std::string OutputFile;
  NumberText Instrument;
  std::string Credits;
  std::string VersionText;
  std::string Name;
  NumberText DefaultBeat;
  NumberText DefaultDuration;
  NumberText DefaultOctave;
  std::string Rtttl;
  std::string TempPath;
  std::vector<NoteRecord> Notes;
  ParsedRtttl Parsed;
};

inline constexpr int kMaxPieces = 5001;

// The melody every fresh record starts with.
extern const char* const kSampleMelody;

// Puts the record into its initial state, playing through the given
// temporary folder (with its trailing "/"; empty: no playback file can be
// written); OutputFile is left alone.
void InitMelodyRecord(MelodyRecord& record, std::string tempPath);

}  // namespace tv
