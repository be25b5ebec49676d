#pragma once

// The notes of an RTTTL text as plain values, for comparing what an import
// gives with the melody it came from.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/rtttl_parser.h"

namespace tv::testing {

struct PlainNote {
  std::string note;
  long octave;
  long duration;
  bool dotted;
  bool operator==(const PlainNote&) const = default;
};

struct PlainMelody {
  std::string name;
  long beat;
  std::vector<PlainNote> notes;
  bool operator==(const PlainMelody&) const = default;
};

// Nothing when the text does not parse. A pause's octave is not compared.
inline std::optional<PlainMelody> NotesOf(const std::string& rtttl) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = rtttl;
  if (ParseRtttl(record) != 0) return std::nullopt;
  PlainMelody melody{record.Name, record.DefaultBeat.Int(), {}};
  for (const NoteRecord& n : record.Notes) {
    melody.notes.push_back(
        {std::string(n.Note.Text()), n.Note == "p" ? 0 : n.Octave.Int(), n.Duration.Int(), n.Dotted});
  }
  return melody;
}

inline void PrintTo(const PlainMelody& m, std::ostream* os) {
  *os << m.name << " b=" << m.beat << ":";
  for (const PlainNote& n : m.notes) {
    *os << " " << n.duration << n.note << (n.dotted ? "." : "") << n.octave;
  }
}

}  // namespace tv::testing
