#pragma once

#include <cstddef>
#include <string>

#include "core/dialogs.h"
#include "core/melody_record.h"
#include "formats/dispatcher.h"

namespace tv::bench {

// Converts melodies for one model the way "Visualizar melodía" does (octave
// window, then the model's converter), counting what came out.
class DispatchedConversion {
 public:
  explicit DispatchedConversion(const std::string& model);

  ConversionOutcome Convert(const std::string& melody);

  std::size_t failures = 0;
  std::size_t resultBytes = 0;
  long messages() const { return dialogs_.shown; }

 private:
  // Counts the boxes instead of showing them.
  class CountingDialogs : public Dialogs {
   public:
    void ShowMessage(const DialogMessage&) override { ++shown; }
    long shown = 0;
  };

  MelodyRecord record_;
  CountingDialogs dialogs_;
  ConversionServices services_{dialogs_};
  ConversionRequest request_;
  ConversionView view_;
};

}  // namespace tv::bench
