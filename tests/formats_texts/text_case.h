#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/melody_record.h"
#include "formats/text_converter.h"
#include "support/recording_dialogs.h"

namespace tv::testing {

// What messages holds before each call, to tell the converters that empty it
// from those that leave it alone.
inline const std::string kEarlier = "linea anterior\r\n";

// One call of a converter on a fresh record and all it must leave behind.
struct TextCase {
  std::string name;
  std::string rtttl;
  int baseOctave;
  std::string result;
  std::string messages;  // after the call, kEarlier given
  std::vector<std::string> dialogs = {};
};

inline void ExpectConversion(TextConverter convert, const TextCase& c) {
  SCOPED_TRACE(c.name);
  MelodyRecord record;
  InitMelodyRecord(record);
  record.Rtttl = c.rtttl;
  std::string messages = kEarlier;
  RecordingDialogs dialogs;
  EXPECT_EQ(convert(record, messages, c.baseOctave, dialogs), c.result);
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(dialogs.Texts(), c.dialogs);
}

// header followed by count copies of one note text, separated by commas.
inline std::string Notes(const std::string& header, const std::string& note, int count) {
  std::string text = header;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : ",") + note;
  return text;
}

inline std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

}  // namespace tv::testing
