#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "composer/composer_module.h"
#include "composer/composer_note.h"

namespace tv {

// The forms in which a note list can be joined (GetNotes, ShowType).
inline constexpr std::int16_t kShowKeypresses = 0;
inline constexpr std::int16_t kShowComposerText = 1;
inline constexpr std::int16_t kShowRtttlNotes = 2;

// The notes of one melody in the order they were added, numbered from 1.
class CNotes {
 public:
  // Notes are parsed against, and failures logged into, this module state.
  explicit CNotes(modNOK& module) : module_(&module) {}

  // Appends a note of that source type parsed from the text; nullptr when it
  // could not be added (the failure is logged). Valid until the list changes.
  cNote* Add(std::string_view strNoteBatch, std::int32_t sSourceType);
  std::int32_t Count() const { return onlyRtttl_ ? rtttlCount_ : static_cast<std::int32_t>(notes_.size()); }

  // From now on keeps of each added note only its RTTTL text, for GetNotes
  // of type 2, and its count: a long melody then costs its text, not a note
  // object per note.
  void KeepOnlyRtttl() { onlyRtttl_ = true; }
  // Removes the note at a 1-based position; false when there is none.
  bool Delete(std::int32_t index);
  // The note at a 1-based position, or nullptr.
  const cNote* Item(std::int32_t index) const;

  auto begin() const { return notes_.begin(); }
  auto end() const { return notes_.end(); }

  // The notes joined: 0 keypresses with ", ", 1 composer text with spaces,
  // 2 RTTTL with ","; any other type gives empty text.
  std::string GetNotes(std::int16_t iType) const;

 private:
  bool IsPosition(std::int32_t index) const {
    return index >= 1 && static_cast<std::size_t>(index) <= notes_.size();
  }

  modNOK* module_;
  std::vector<cNote> notes_;
  bool onlyRtttl_ = false;
  cNote scratch_;
  std::int32_t rtttlCount_ = 0;
  std::string rtttlNotes_;  // each note's RTTTL text and ","
};

}  // namespace tv
