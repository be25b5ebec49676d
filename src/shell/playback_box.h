#pragma once

#include "midi/playback.h"
#include "shell/shell_context.h"

namespace tv {

inline constexpr int kPlaybackPollMilliseconds = 100;
// How long the box stays once the melody has ended.
inline constexpr int kCloseAfterEndMilliseconds = 1000;

// The desktop's "Reproduciendo" box: modal, with the melody's elapsed and total
// time on a progress bar and "Detener"; it closes itself a moment after the
// melody ends. Closing it stops the sound (PlayMelody closes the player).
class QtPlaybackBox : public PlaybackBox {
 public:
  explicit QtPlaybackBox(Player& player) : player_(player) {}
  void Show(const DialogMessage& message) override;

 private:
  Player& player_;
};

// Plays the record's Rtttl as the views' listen buttons do, in that box.
PlaybackOutcome PlayInBox(MelodyRecord& record, ShellContext& context);

}  // namespace tv
