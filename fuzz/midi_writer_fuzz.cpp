// The MIDI file of any melody text, in memory: whatever the parse left, the
// writer builds a file or declines, and a file it builds reads as a
// format 0 Standard MIDI File whose one track fills it exactly.
#include <cstdint>
#include <string>

#include "core/rtttl_parser.h"
#include "fuzz_input.h"
#include "midi/midi_file.h"

namespace {

std::uint32_t BigEndian32(const tv::MidiBytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  record.Rtttl.assign(reinterpret_cast<const char*>(data), size);
  tv::ParseRtttl(record);
  const std::optional<tv::MidiBytes> file = tv::MidiFileBytes(record);
  if (!file) return 0;
  if (file->size() < 22 || file->compare(0, 4, "MThd") != 0 || BigEndian32(*file, 4) != 6) {
    tv::fuzz::Fail("the file starts with a MIDI header");
  }
  if (file->compare(14, 4, "MTrk") != 0 ||
      BigEndian32(*file, 18) != file->size() - 22) {
    tv::fuzz::Fail("one track fills the rest of the file");
  }
  return 0;
}
