#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/text_converter.h"

namespace tv {

enum class RowKind {
  MelodyAsRead,  // the melody text itself
  Tempo125,      // rewritten at 125 beats per minute
  Text,          // a text converter
  TriumMdy,      // a converter that writes its text into the result itself
  KwsFile,       // a Kyocera file, saved where the user chooses
  MidiFile,      // a standard MIDI file, saved where the user chooses
  OttFile,       // a Nokia Smart Messaging ring tone, saved where the user chooses
};

// The arguments of the octave window: (default octave, span); fromRecord
// stands for the record's own default octave.
struct OctaveWindowArgs {
  int defaultOctave = 0;
  int span = 0;
  bool fromRecord = false;
};

struct DispatchRow {
  std::vector<std::string> models;
  RowKind kind;
  std::optional<OctaveWindowArgs> window;
  std::string captionEnding;
  std::string instruction;
  bool messagesAfterInstruction = false;
  bool tempoIsBeat = false;
  TextConverter convert = nullptr;
  ResultWritingConverter convertIntoResult = nullptr;
};

// Every row, in the order models are looked up.
const std::vector<DispatchRow>& DispatchTable();

// The row for a model text (exact comparison), or nothing when the model has
// no row or its conversion is not available.
const DispatchRow* FindDispatchRow(const std::string& selectedModel);

}  // namespace tv
