/*
 * Stores format rows by code and resolves a phone's model text to its row. Rows and phones can be
 * added in either order, because each side fills in the link when the other is already there.
 * ProgramFormats builds the shared registry once, on first use.
 */
#include "formats/format_registry.h"

#include <stdexcept>

#include "formats/emelody.h"
#include "formats/file_rows.h"
#include "formats/imelody.h"
#include "formats/motorola_keys.h"
#include "formats/motorola_sms.h"
#include "formats/nokia_composer.h"
#include "formats/nokia_keys.h"
#include "formats/phone_models.h"
#include "formats/rtttl_cable.h"
#include "formats/samsung_keys.h"
#include "formats/trium_mdy.h"

namespace tv {

void FormatRegistry::Register(FormatRow row) {
  const std::size_t place = rows_.size();
  // try_emplace leaves a known code alone, so a duplicate throws before any row or phone link has
  // changed.
  if (!rowOfCode_.try_emplace(row.code, place).second) {
    throw std::logic_error("format code registered twice: " + row.code);
  }
  // Links phones that were added before their format and still have kNoRow.
  for (auto& [model, modelRow] : rowOfModel_) {
    if (modelRow.code == row.code) modelRow.row = place;
  }
  rows_.push_back(std::move(row));
}

void FormatRegistry::AddPhone(PhoneModel phone) {
  auto found = rowOfCode_.find(phone.code);
  // The first phone with a model text decides its code; a later one with the same text is still
  // listed in phones_.
  rowOfModel_.try_emplace(phone.model,
                          ModelRow{phone.code, found == rowOfCode_.end() ? kNoRow : found->second});
  phones_.push_back(std::move(phone));
}

const FormatRow* FormatRegistry::RowOfCode(const std::string& code) const {
  auto found = rowOfCode_.find(code);
  // Points into rows_, so a later Register may invalidate it when the vector grows.
  return found == rowOfCode_.end() ? nullptr : &rows_[found->second];
}

const FormatRow* FormatRegistry::RowOfModel(const std::string& model) const {
  auto found = rowOfModel_.find(model);
  if (found == rowOfModel_.end() || found->second.row == kNoRow) return nullptr;
  return &rows_[found->second.row];
}

const FormatRegistry& ProgramFormats() {
  static const FormatRegistry formats = [] {
    FormatRegistry registry;
    // One line per family; the phone table names the phones of each code.
    for (FormatRow row : {
             RtttlAsReadFormat(),
             RtttlTempo125Format(),
             NokiaComposerFormat(),
             NokiaKeysFormat(),
             EMelodyFormat(),
             IMelodyFormat(),
             KwsFormat(),
             SamsungKeys1Format(),
             SamsungKeys2Format(),
             TriumMdyFormat(),
             MidiFormat(),
             OttFormat(),
             MotorolaSmsFormat(),
             MotorolaKeysFormat(),
             MotorolaIMelodyFormat(),
         }) {
      // The list's elements are const, so row is a copy and may be moved from.
      registry.Register(std::move(row));
    }
    for (const PhoneModel& phone : PhoneTable()) registry.AddPhone(phone);
    return registry;
  }();
  return formats;
}

}  // namespace tv
