#pragma once

#include <optional>
#include <string>

#include "core/melody_record.h"
#include "formats/conversion.h"
#include "formats/text_converter.h"

namespace tv {

// The arguments of the octave window: (default octave, span); fromRecord
// stands for the record's own default octave.
struct OctaveWindowArgs {
  int defaultOctave = 0;
  int span = 0;
  bool fromRecord = false;
};

struct FormatRow;

// One conversion as a row's converter meets it; the record's Rtttl holds the
// melody text.
struct RowConversion {
  const FormatRow& row;
  MelodyRecord& record;
  const ConversionRequest& request;
  ConversionServices& services;
  ConversionView& view;

  // The row's octave window, as the analysis or the request's override gives
  // it; 0 for a row without one. Nothing when the analysis found none.
  std::optional<int> BaseOctave();
};

// Converts and fills the view: shows a text, or saves a file and says so.
using RowConverter = ConversionOutcome (*)(RowConversion& conversion);

// One format family, under the code the phone table gives its phones.
// Every member has a default, so that a row names only what it has.
struct FormatRow {
  std::string code{};
  // How the printed page names the row's phones; empty for none.
  std::string printedName{};
  // After "Melodia " and the entry in the caption.
  std::string captionEnding{};
  std::string instruction{};
  // The converter's lines follow the instruction.
  bool messagesAfterInstruction = false;
  std::optional<OctaveWindowArgs> window{};
  // The tempo box shows the melody's beat.
  bool tempoIsBeat = false;
  RowConverter convert = nullptr;
  // The extension the shown text is saved under.
  std::string textExtension = ".txt";
  // The extension of the file the converter saves where the user chooses
  // ("kws"); empty for the rows that show a text.
  std::string savesFile{};
};

// What a text row's converter does: runs convert with the row's window and
// shows caption, text, instructions and tempo.
ConversionOutcome ShowConvertedText(RowConversion& conversion, TextConverter convert);

// The row converter of a text converter.
template <TextConverter convert>
ConversionOutcome ShowsText(RowConversion& conversion) {
  return ShowConvertedText(conversion, convert);
}

}  // namespace tv
