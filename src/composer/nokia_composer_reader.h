#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "composer/composer_module.h"
#include "composer/composer_notes.h"

namespace tv {

// Reads a melody typed in Nokia composer notation ("Name:Tempo=140:4c1, 8d1")
// into a note list. Each use goes Clear, SetOriginalText, Convert, then reads
// the notes; the conversion's failures are in Module().GetErrors().
class CNokia {
 private:
  // First, so that Notes can be bound to it.
  modNOK module_;

 public:
  CNokia() = default;
  CNokia(const CNokia&) = delete;
  CNokia& operator=(const CNokia&) = delete;

  std::string FilePath;  // the program folder; kept for the caller, not read here
  std::int32_t SourceType = kNokiaComposerSource;
  std::int16_t Tempo = 100;
  CNotes Notes{module_};

  const std::string& OriginalText() const { return originalText_; }
  void SetOriginalText(std::string_view text) { originalText_ = text; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_ = name; }
  const std::string& RingToneName() const { return ringToneName_; }
  void SetRingToneName(std::string_view name) { ringToneName_ = name; }

  // Parses OriginalText into Notes, appending to the notes already there.
  void Convert();
  std::int16_t NoteCount() const;
  // The notes joined in the form ShowType names.
  std::string ShowScreen() const { return Notes.GetNotes(showType_); }
  // Back to the state before any conversion; the keypress state is left, as
  // Convert resets it.
  void Clear();
  std::int16_t ShowType() const { return showType_; }
  void SetShowType(std::int16_t type) { showType_ = type; }

  // The defaults, keypress state and error log of the conversions.
  modNOK& Module() { return module_; }
  const modNOK& Module() const { return module_; }

 private:
  // Name and tempo parts, read off the front; returns the note part.
  std::string ReadNameAndTempo();
  void AddNotes(std::string_view notePart);

  std::string originalText_;
  std::string fileName_;
  std::string ringToneName_;
  std::int16_t showType_ = kShowRtttlNotes;
};

}  // namespace tv
