// Any melody text that parses and makes a ring tone reads back from that
// ring tone with as many notes as it wrote.
#include <cstdint>
#include <string>

#include "core/rtttl_parser.h"
#include "core/semitone.h"
#include "formats/smart_messaging.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record, "");
  record.Rtttl.assign(reinterpret_cast<const char*>(data), size);
  if (tv::ParseRtttl(record) != 0) return 0;
  int moved = 0;
  const std::optional<std::string> bytes = tv::EncodeOtt(record, moved);
  if (!bytes) return 0;
  std::size_t written = 0;
  for (const tv::NoteRecord& note : record.Notes) {
    if (note.Note == "p" || tv::SemitoneOf(note.Note.Text())) ++written;
  }
  const tv::OttReading reading = tv::DecodeOtt(*bytes);
  if (written == 0) return 0;
  if (!reading.song || reading.song->notes.size() != written) {
    tv::fuzz::Fail("a ring tone we write reads back whole", reading.error);
  }
  return 0;
}
