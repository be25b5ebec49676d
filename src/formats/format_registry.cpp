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
  const std::string code = row.code;
  if (!rows_.try_emplace(code, std::move(row)).second) {
    throw std::logic_error("format code registered twice: " + code);
  }
}

void FormatRegistry::AddPhone(PhoneModel phone) {
  codeOfModel_.try_emplace(phone.model, phone.code);
  phones_.push_back(std::move(phone));
}

const FormatRow* FormatRegistry::RowOfCode(const std::string& code) const {
  auto found = rows_.find(code);
  return found == rows_.end() ? nullptr : &found->second;
}

const FormatRow* FormatRegistry::RowOfModel(const std::string& model) const {
  auto found = codeOfModel_.find(model);
  return found == codeOfModel_.end() ? nullptr : RowOfCode(found->second);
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
      registry.Register(std::move(row));
    }
    for (const PhoneModel& phone : PhoneTable()) registry.AddPhone(phone);
    return registry;
  }();
  return formats;
}

}  // namespace tv
