// The RTTTL parser on any text: it never throws, and its code names a note
// of the melody or one of the two failures.
#include <cstdint>
#include <string>

#include "core/rtttl_parser.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  record.Rtttl.assign(reinterpret_cast<const char*>(data), size);
  const tv::ParseCode code = tv::ParseRtttl(record);
  const bool named_note = code >= 0 && static_cast<std::size_t>(code) <= record.Notes.size();
  if (!named_note && code != tv::kCodeEmptyName && code != tv::kCodeFailure) {
    tv::fuzz::Fail("the parse code names a note or a failure", std::to_string(code));
  }
  return 0;
}
