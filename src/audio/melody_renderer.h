#pragma once

#include <string>

namespace tv {

// A synthesizer that renders a melody offline, as fast as it can.
class MelodyRenderer {
 public:
  virtual ~MelodyRenderer() = default;
  // Makes the synthesizer ready; an empty text, else why not, in Spanish.
  virtual std::string Prepare() = 0;
  virtual int SampleRate() const = 0;
  virtual int Channels() const = 0;
  // Starts the MIDI file from its beginning at the current sample; notes of
  // an earlier start ring on. False when the file cannot be played.
  virtual bool StartMelody(const std::string& midiBytes) = 0;
  // The next frames, interleaved over the channels.
  virtual void Render(float* interleaved, long frames) = 0;
  // Silences everything, for the next rendering.
  virtual void Stop() = 0;
};

}  // namespace tv
