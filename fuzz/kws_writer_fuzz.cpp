// The Kyocera KWS file of any melody text, in memory, from every base
// octave the octave window can give (the first byte picks it).
#include <cstdint>

#include "core/rtttl_parser.h"
#include "formats/kyocera_kws.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  record.Rtttl.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  tv::ParseRtttl(record);
  tv::KwsFileBytes(record, data[0] % 10);
  return 0;
}
