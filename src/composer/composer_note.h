#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "composer/composer_module.h"

namespace tv {

// The note texts the reader understands.
inline constexpr std::int32_t kNokiaComposerSource = 1;

// One note of a melody, held as composer text, RTTTL text and the keypad
// presses that enter it on the phone.
class cNote {
 public:
  std::int32_t SourceType = 0;
  std::string Duration_Part;
  std::string Dotted_Part;
  std::string Sharp_Part;
  std::string Note_Part;
  std::string Octave_Part;
  std::string RDuration_Part;
  std::string RDotted_Part;
  std::string RSharp_Part;
  std::string RNote_Part;
  std::string ROctave_Part;
  std::string Keypresses;

  const std::string& NoteBatch() const { return noteBatch_; }
  // Stores the note text and parses it by SourceType (set that first). The
  // parse reads the module's defaults, moves its keypress state on and logs
  // into it; a failure is logged there and keeps the fields filled so far.
  void SetNoteBatch(std::string_view noteBatch, modNOK& module);

  std::string Full_ComposerNote() const;
  std::string Full_RTTTLNote() const;

 private:
  void ParseComposerNote(modNOK& module);
  std::string BuildKeypresses(const modNOK& module) const;

  std::string noteBatch_;
};

}  // namespace tv
