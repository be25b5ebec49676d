/*
 * Converts a decoded OTT song to RTTTL text. The notes go through ToImportedNote, which counts in
 * CountedLosses the lengths that cannot be written exactly; FinishImport turns those counts into
 * sentences, so it has to run after the last note.
 */
#include "formats/smart_messaging.h"
#include "importers/imported_melody.h"
#include "importers/importer.h"

namespace tv {
namespace {

constexpr int kDotted = 1;
constexpr int kDoubleDotted = 2;
constexpr int kTwoThirds = 3;

ImportedNote ToImportedNote(const OttNote& note, CountedLosses& counted) {
  ImportedNote imported;
  // Notes count from 1 for c, so 0 becomes -1, the pause.
  imported.semitone = note.note - 1;
  imported.octave = note.scale + kOttLowestOctave;
  // The stored duration is an exponent: 0 is a whole note, 3 an eighth.
  imported.duration = 1 << note.duration;
  imported.dotted = note.specifier == kDotted || note.specifier == kDoubleDotted;
  if (note.specifier == kDoubleDotted) ++counted.doubleDotted;
  if (note.specifier == kTwoThirds) {
    ++counted.triplets;
    // Works on the duration set above: an eighth becomes a dotted sixteenth, 0.375 quarters for
    // 0.333.
    MakeTriplet(imported);
  }
  return imported;
}

}  // namespace

ImportReading ReadOttFile(const std::string& bytes, const std::string& fileStem,
                          const ImportOptions&) {
  OttReading reading = DecodeOtt(bytes);
  if (!reading.song) return ImportReading::Refused(reading.error);
  ImportedMelody melody;
  melody.name = CleanMelodyName(reading.song->title, fileStem);
  melody.beat = reading.song->tempo;
  CountedLosses counted;
  for (const OttNote& note : reading.song->notes) {
    melody.notes.push_back(ToImportedNote(note, counted));
  }
  FinishImport(melody, counted);
  if (reading.song->tempoChanged) {
    melody.losses.push_back("Los cambios de tempo no se conservan: se ha usado el primer tempo (" +
                            std::to_string(melody.beat) + ").");
  }
  return {ToRtttl(melody), melody.losses, ""};
}

}  // namespace tv
