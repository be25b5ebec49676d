#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "midi/player.h"

namespace tv {

// The alias the melody is played under, and the MIDI file playback writes in
// the record's TempPath (overwritten every time, never deleted).
inline constexpr const char* kPlayerAlias = "mR2M";
inline constexpr const char* kPlaybackFileName = "rtlTmpFile.mid";

// How long the "Reproduciendo" box stays: the desktop program's box is modal
// and the melody stops when the user closes it; the command line has no one
// to close it, so it waits for the melody to end.
enum class PlaybackWait { UntilBoxClosed, UntilMelodyEnds };

// A "Reproduciendo" box that shows how far the melody has played; Show
// returns once the box is closed.
class PlaybackBox {
 public:
  virtual ~PlaybackBox() = default;
  virtual void Show(const DialogMessage& message) = 0;
};

enum class PlaybackOutcome {
  Played,
  PlayedAfterParseError,  // the checker complained; what the parse left was played
  TempFileFailed,         // the temporary MIDI file could not be written
  PlayerFailed,           // the sequencer could not open or play it; the user was told why
};

// Plays the RTTTL text in the record's Rtttl: parses it, reports a failed
// parse and goes on, writes the temporary MIDI file, plays it and shows the
// "Reproduciendo" box (the given box in place of a plain message box) until
// it is closed.
PlaybackOutcome PlayMelody(MelodyRecord& record, Dialogs& dialogs, Player& player,
                           PlaybackWait wait, PlaybackBox* box = nullptr);

// Opens the record's OutputFile under the alias and starts it; the reason it
// could not, or an empty text.
std::string MciOpenAndPlay(const MelodyRecord& record, Player& player);

// Stops and releases the melody, if one is open.
void MciClose(Player& player);

}  // namespace tv
