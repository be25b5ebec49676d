#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/melody_record.h"
#include "formats/dispatcher.h"
#include "formats/text_converter.h"
#include "support/recording_dialogs.h"

namespace tv::testing {

// What a converter had already in its messages before the call, to tell
// converters that append from those that empty them.
inline const std::string kEarlierLine = "linea anterior\r\n";

// One call of a converter on a fresh record and what it must leave behind.
struct ConverterCase {
  std::string name;
  std::string rtttl;
  int baseOctave;
  std::string result;
  std::string messages;  // after the call, kEarlierLine given
  std::vector<std::string> dialogs = {};
};

inline void ExpectConversion(TextConverter convert, const ConverterCase& c) {
  SCOPED_TRACE(c.name);
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = c.rtttl;
  std::string messages = kEarlierLine;
  RecordingDialogs dialogs;
  EXPECT_EQ(convert(record, messages, c.baseOctave, dialogs), c.result);
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(dialogs.Texts(), c.dialogs);
}

// What the dispatcher left after converting a melody text for one model.
struct RowRun {
  ConversionOutcome outcome;
  ConversionView view;
  std::vector<std::string> dialogs;
};

// Converts melody for model as "Visualizar melodía" does for an entry "Tema".
inline RowRun Convert(const std::string& model, const std::string& melody,
                      std::optional<int> baseOctave = std::nullopt) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  RecordingDialogs dialogs;
  ConversionServices services{dialogs};
  ConversionRequest request{"Tema", 0, model, "/nonexistent", baseOctave};
  RowRun run;
  run.outcome = ConvertMelodyText(record, melody, request, services, run.view);
  run.dialogs = dialogs.Texts();
  return run;
}

// A melody of count copies of one note text.
inline std::string RepeatedNotes(const std::string& header, const std::string& note, int count) {
  std::string text = header;
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + note;
  return text;
}

inline std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

}  // namespace tv::testing
