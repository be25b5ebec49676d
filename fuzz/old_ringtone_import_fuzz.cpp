// Any bytes read as each kind of old ring-tone file: a reader either refuses
// them with a reason or gives an RTTTL text that the program's own parser
// reads without a fault, in valid UTF-8, with at least one note.
#include <cstdint>
#include <string>

#include "core/rtttl_parser.h"
#include "fuzz_input.h"
#include "importers/importer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static constexpr tv::ImportReader kReaders[] = {tv::ReadOttFile, tv::ReadMidiFile,
                                                  tv::ReadIMelodyFile};
  const tv::ImportReader read = kReaders[data[0] % 3];
  const tv::ImportOptions options{data[0] >= 128 ? std::optional<int>(data[0] % 4 + 1) : std::nullopt};
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const tv::ImportReading reading = read(bytes, "fichero", options);
  if (!reading.rtttl) {
    if (reading.error.empty()) tv::fuzz::Fail("a refusal says why");
    return 0;
  }
  tv::fuzz::RequireUtf8(*reading.rtttl, "an imported melody is valid UTF-8");
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  record.Rtttl = *reading.rtttl;
  if (tv::ParseRtttl(record) != 0 || record.Notes.empty()) {
    tv::fuzz::Fail("an imported melody parses", *reading.rtttl);
  }
  return 0;
}
