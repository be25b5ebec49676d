#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/text_encoding.h"
#include "importers/imported_melody.h"
#include "importers/importer.h"
#include "importers/midi_reader.h"

namespace tv {
namespace {

constexpr long kSlowestBeat = 25;
constexpr long kFastestBeat = 900;
// Notes and rests shorter than this share of a thirty-second note are timing
// noise of a played performance, not music.
constexpr double kShortestPiece = 0.5;

struct Piece {
  double start;
  double end;
  int pitch;  // -1 a rest
};

// The highest sounding note at each moment; chords counts the moments where
// more than one note sounded.
std::vector<Piece> MelodyLine(const std::vector<MidiNote>& notes, int& chords) {
  struct Edge {
    double time;
    bool on;
    std::size_t note;
  };
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    edges.push_back({notes[i].start, true, i});
    edges.push_back({notes[i].end, false, i});
  }
  // Offs before ons at the same time, so that a repeated note is struck again.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
    return a.time != b.time ? a.time < b.time : (!a.on && b.on);
  });
  std::set<std::pair<int, std::size_t>> sounding;  // (pitch, note), highest last
  std::vector<Piece> pieces;
  std::size_t current = notes.size();
  bool inChord = false;
  for (std::size_t e = 0; e < edges.size();) {
    double time = edges[e].time;
    for (; e < edges.size() && edges[e].time == time; ++e) {
      std::pair<int, std::size_t> key{notes[edges[e].note].pitch, edges[e].note};
      if (edges[e].on) sounding.insert(key); else sounding.erase(key);
    }
    std::size_t top = sounding.empty() ? notes.size() : sounding.rbegin()->second;
    if (sounding.size() > 1 && !inChord) ++chords;
    inChord = sounding.size() > 1;
    if (top == current) continue;
    if (!pieces.empty()) pieces.back().end = time;
    if (top != notes.size()) pieces.push_back({time, time, notes[top].pitch});
    else pieces.push_back({time, time, -1});
    current = top;
  }
  while (!pieces.empty() && pieces.back().pitch < 0) pieces.pop_back();
  return pieces;
}

double FitError(const std::vector<Piece>& pieces, double quarter) {
  double error = 0;
  for (const Piece& piece : pieces) {
    ImportedNote note;
    double quarters = (piece.end - piece.start) / quarter;
    NearestDuration(quarters, note);
    double length = 4.0 / note.duration * (note.dotted ? 1.5 : 1.0);
    error += std::fabs(std::log(quarters / length));
  }
  return error / static_cast<double>(pieces.size());
}

// The quarter note that writes the pieces best: the file's own when its notes
// fit it, else the most common length read as a quarter, an eighth or a half.
double ChooseQuarter(const std::vector<Piece>& pieces, double fileQuarter) {
  std::map<long, int> lengths;  // in milliseconds
  for (const Piece& piece : pieces) {
    if (piece.pitch >= 0) ++lengths[std::lround((piece.end - piece.start) * 1000)];
  }
  long common = std::max_element(lengths.begin(), lengths.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
                })->first;
  std::vector<double> candidates{fileQuarter};
  for (double share : {1.0, 2.0, 0.5}) {
    candidates.push_back(static_cast<double>(common) / 1000.0 / share);
  }
  double best = candidates[1];
  double bestError = INFINITY;
  for (double quarter : candidates) {
    double beat = 60 / quarter;
    if (beat < kSlowestBeat || beat > kFastestBeat) continue;
    double error = FitError(pieces, quarter);
    if (error < bestError - 0.01) {
      best = quarter;
      bestError = error;
    }
  }
  return best;
}

// Whole beats, on a tempo of the usual RTTTL list when one is within 2 %.
long BeatOf(double quarter) {
  static constexpr long kUsual[] = {25,  28,  31,  35,  40,  45,  50,  56,  63,  70,  80,
                                    90,  100, 112, 125, 140, 160, 180, 200, 225, 250, 285,
                                    320, 355, 400, 450, 500, 565, 635, 715, 800, 900};
  double beat = 60 / quarter;
  for (long usual : kUsual) {
    if (std::fabs(beat - static_cast<double>(usual)) <= static_cast<double>(usual) * 0.02) {
      return usual;
    }
  }
  return std::clamp(std::lround(beat), kSlowestBeat, kFastestBeat);
}

std::vector<MidiNote> ChosenNotes(const MidiContents& contents, const ImportOptions& options,
                                  bool& percussion) {
  std::vector<MidiNote> chosen;
  for (const MidiNote& note : contents.notes) {
    if (options.track && note.track != *options.track - 1) continue;
    if (IsPercussion(note)) {
      percussion = true;
      continue;
    }
    chosen.push_back(note);
  }
  return chosen;
}

std::string TrackName(const MidiContents& contents, const ImportOptions& options) {
  if (options.track) return contents.trackNames[static_cast<std::size_t>(*options.track - 1)];
  for (const std::string& name : contents.trackNames) {
    if (!name.empty()) return name;
  }
  return "";
}

}  // namespace

ImportReading ReadMidiFile(const std::string& bytes, const std::string& fileStem,
                           const ImportOptions& options) {
  MidiReading reading = ReadMidiContents(bytes);
  if (!reading.contents) return ImportReading::Refused(reading.error);
  const MidiContents& contents = *reading.contents;
  std::size_t tracks = contents.trackNames.size();
  if (options.track && (*options.track < 1 || static_cast<std::size_t>(*options.track) > tracks)) {
    return ImportReading::Refused("el fichero no tiene la pista " + std::to_string(*options.track) +
                                  " (tiene " + std::to_string(tracks) + ")");
  }
  bool percussion = false;
  int chords = 0;
  std::vector<Piece> pieces = MelodyLine(ChosenNotes(contents, options, percussion), chords);
  if (pieces.empty()) {
    return ImportReading::Refused(options.track ? "la pista elegida no tiene notas"
                                                : "el fichero no tiene notas de melodía");
  }

  ImportedMelody melody;
  melody.name = CleanMelodyName(ToUtf8(TrackName(contents, options)), fileStem);
  double quarter = ChooseQuarter(pieces, contents.firstQuarterSeconds);
  melody.beat = BeatOf(quarter);
  quarter = 60.0 / static_cast<double>(melody.beat);
  for (const Piece& piece : pieces) {
    double quarters = (piece.end - piece.start) / quarter;
    if (quarters < kShortestPiece / 8 && !melody.notes.empty()) continue;
    ImportedNote note;
    NearestDuration(quarters, note);
    if (piece.pitch >= 0) {
      note.semitone = piece.pitch % 12;
      note.octave = piece.pitch / 12;
    }
    melody.notes.push_back(note);
  }

  FinishImport(melody, {});
  if (chords > 0) {
    melody.losses.push_back("Acordes: en " + std::to_string(chords) +
                            " momentos sonaba más de una nota; se ha tomado la más aguda.");
  }
  if (contents.tempoChanged) {
    melody.losses.push_back("Cambios de tempo: la melodía se ha escrito con un solo tempo (" +
                            std::to_string(melody.beat) + ").");
  }
  if (percussion) melody.losses.push_back("La percusión (canal 10) no se ha importado.");
  return {ToRtttl(melody), melody.losses, ""};
}

}  // namespace tv
