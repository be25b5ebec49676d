/*
 * Puts a melody record back to the built-in sample, with header defaults and cleared parse
 * results.
 */
#include "core/melody_record.h"

namespace tv {

const char* const kSampleMelody =
    "Verbena:d=4,o=5,b=225:8g,8g,8a,8g,c6,b,p,8g,8g,8a,8g,d6,c6,p,8g,8g,8g6,8e6,"
    "8c6,8b,a,p,8f6,8f6,8e6,8c6,d6,2c6";

namespace {
const char* const kCredits =
    "Melodía creada con TonoVerbena\r\n"
    "Tonos libres para tu móvil\r\n"
    "Motor de tonos TonoVerbena";
}

void InitMelodyRecord(MelodyRecord& record, std::string tempPath) {
  record.Instrument = NumberText(99L);
  record.Credits = kCredits;
  record.VersionText = "MIDI by Cantoral v";
  record.Name = "Verbena";
  record.DefaultBeat = NumberText(63L);
  record.DefaultDuration = NumberText(4L);
  record.DefaultOctave = NumberText(5L);
  record.Rtttl = kSampleMelody;
  record.TempPath = std::move(tempPath);
  // Overwrites reused slots too, so no note of an earlier melody survives; ReadNotes later resizes
  // this to the real count.
  record.Notes.assign(kMaxPieces, NoteRecord{});
  // Clears held, so the next ParseRtttl cannot return the earlier melody's code.
  record.Parsed = ParsedRtttl{};
}

}  // namespace tv
