#pragma once

#include <string>

#include "core/melody_record.h"
#include "core/rtttl_parser.h"

namespace tv::testing {

// A fresh record holding the parse of rtttl, for the writers that take one.
inline MelodyRecord Parsed(const std::string& rtttl) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = rtttl;
  ParseRtttl(record);
  return record;
}

}  // namespace tv::testing
