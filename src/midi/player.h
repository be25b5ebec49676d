#pragma once

#include <chrono>
#include <string>

namespace tv {

// How far the melody open under an alias has played, and how long it is.
struct PlaybackProgress {
  std::chrono::milliseconds elapsed{0};
  std::chrono::milliseconds length{0};
  bool ended = true;
};

// The MIDI sequencer that playback drives: it opens a MIDI file by path under
// an alias (at most one open file per alias), starts it without blocking the
// caller, and stops and releases it on close. Failures come back as the
// reason in Spanish, for the user; an empty text means it worked.
class Player {
 public:
  virtual ~Player() = default;
  virtual std::string Open(const std::string& path, const std::string& alias) = 0;
  virtual std::string Play(const std::string& alias) = 0;
  // Stops and releases what is open under the alias; harmless when nothing is.
  virtual void Close(const std::string& alias) = 0;
  // Returns once what plays under the alias has ended (at once if nothing plays).
  virtual void WaitUntilEnded(const std::string& alias) = 0;
  // A player that cannot tell, such as one whose Play returns once all is
  // rendered, says the melody has ended.
  virtual PlaybackProgress Progress(const std::string& /*alias*/) { return {}; }
};

}  // namespace tv
