#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "formats/smart_messaging.h"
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
constexpr std::size_t kMostCandidates = 8;
constexpr double kGoodFit = 0.05;  // mean distance of the lengths from their durations, as log ratio
constexpr double kSameFit = 0.01;
constexpr double kClearlyNearer = 0.05;
// Farther than this from every duration (as log ratio) is beyond RTTTL's
// shortest or longest note; within their range no length is this far.
constexpr double kMisfit = 0.25;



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

// How well a quarter note writes the pieces: how many fall outside RTTTL's
// durations altogether, and how far the rest are from theirs on average.
struct Fit {
  int misfits = 0;
  double error = 0;
  int dotted = 0;
  double worst = 0;

  // Fewer misfits, a clearly nearer average, fewer dots (a reading where
  // plain notes all turn dotted is a tempo off by half), a clearly nearer
  // worst piece; nothing when the two are as good (Q and 2Q write the same
  // notes away from the ends of the durations).
  std::optional<bool> BetterThan(const Fit& other) const {
    if (misfits != other.misfits) return misfits < other.misfits;
    if (std::fabs(error - other.error) > kSameFit) return error < other.error;
    if (dotted != other.dotted) return dotted < other.dotted;
    if (std::fabs(worst - other.worst) > kClearlyNearer) return worst < other.worst;
    return std::nullopt;
  }
};

Fit FitOf(const std::vector<Piece>& pieces, double quarter) {
  Fit fit;
  for (const Piece& piece : pieces) {
    ImportedNote note;
    double distance = NearestDuration((piece.end - piece.start) / quarter, note);
    if (distance > kMisfit) ++fit.misfits;
    fit.worst = std::max(fit.worst, distance);
    if (note.dotted) ++fit.dotted;
    fit.error += distance;
  }
  fit.error /= static_cast<double>(pieces.size());
  return fit;
}

bool BeatInRange(double quarter) {
  double beat = 60 / quarter;
  return beat >= static_cast<double>(kSlowestBeat) && beat <= static_cast<double>(kFastestBeat);
}

// The quarter note that fits the notes best when the file's own does not: a
// common length read as each plain duration; among equal fits, the tempo
// nearest to 120.
double FittedQuarter(const std::vector<Piece>& pieces) {
  std::map<long, int> lengths;  // in microseconds
  for (const Piece& piece : pieces) ++lengths[std::lround((piece.end - piece.start) * 1e6)];
  std::vector<std::pair<int, long>> common;
  for (const auto& [length, count] : lengths) common.emplace_back(count, length);
  std::sort(common.rbegin(), common.rend());
  if (common.size() > kMostCandidates) common.resize(kMostCandidates);
  double best = 0.5;
  Fit bestFit{static_cast<int>(pieces.size()) + 1, INFINITY, 0, INFINITY};
  for (const auto& [count, length] : common) {
    for (int duration : {1, 2, 4, 8, 16, 32}) {
      double quarter = static_cast<double>(length) / 1e6 * duration / 4;
      if (!BeatInRange(quarter)) continue;
      Fit fit = FitOf(pieces, quarter);
      std::optional<bool> better = fit.BetterThan(bestFit);
      bool nearer120 = std::fabs(std::log(quarter / 0.5)) < std::fabs(std::log(best / 0.5));
      if (better.value_or(nearer120)) {
        best = quarter;
        bestFit = fit;
      }
    }
  }
  // The whole melody's length over its written length evens out rounding.
  double seconds = 0;
  double quarters = 0;
  for (const Piece& piece : pieces) {
    ImportedNote note;
    NearestDuration((piece.end - piece.start) / best, note);
    seconds += piece.end - piece.start;
    quarters += Quarters(note);
  }
  return seconds / quarters;
}

// The file's own tempo when its notes fit it; else the fitted one, on one of
// the usual tempos (the ones a ring tone can carry) when one is near.
long ChooseBeat(const std::vector<Piece>& pieces, double fileQuarter) {
  if (BeatInRange(fileQuarter) && FitOf(pieces, fileQuarter).error < kGoodFit) {
    return std::lround(60 / fileQuarter);
  }
  double beat = 60 / FittedQuarter(pieces);
  for (long usual : OttTempos()) {
    if (std::fabs(beat - static_cast<double>(usual)) <= static_cast<double>(usual) * 0.05) {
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

}  // namespace

ImportReading ReadMidiFile(const std::string& bytes, const std::string& fileStem,
                           const ImportOptions& options) {
  MidiReading reading = ReadMidiContents(bytes);
  if (!reading.contents) return ImportReading::Refused(reading.error);
  const MidiContents& contents = *reading.contents;
  int tracks = contents.tracks;
  if (options.track && (*options.track < 1 || *options.track > tracks)) {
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
  // Track names are mostly instruments ("Piano"): the file's own name says more.
  melody.name = CleanMelodyName(fileStem, "");
  melody.beat = ChooseBeat(pieces, contents.firstQuarterSeconds);
  double quarter = 60.0 / static_cast<double>(melody.beat);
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
