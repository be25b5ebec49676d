#pragma once

#include <optional>
#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/format_row.h"

namespace tv {

// An MDY text and the lowest and highest octave its melody met (10 and 1
// when it has no notes).
struct MdyText {
  std::string text;
  long lowestOctave = 10;
  long highestOctave = 1;
};

// The MDY text of an RTTTL text, read with the format's own simple reader,
// every octave lowered by shift. Shows the "Kann nicht konvertieren!" box
// when the melody reaches below 4 + shift and above 5 + shift. Nothing when
// a tempo, duration or octave the melody needs is not a usable number.
std::optional<MdyText> BuildMdy(const std::string& rtttl, int shift, Dialogs& dialogs);

// Writes the MDY text of melody.Rtttl into result, with the octave shift
// that suits the melody, and returns an empty text; messages and baseOctave
// are not used. A header without usable numbers leaves result empty and
// says why in a box.
std::string ConvertTriumMdy(MelodyRecord& melody, std::string& messages, int baseOctave,
                            Dialogs& dialogs, std::string& result);

// The MDY row of the format table.
FormatRow TriumMdyFormat();

}  // namespace tv
