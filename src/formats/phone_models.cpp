/*
 * Holds the list of phones and answers lookups between brands and models. BuildPhoneModelTable
 * flattens a registry's phones into text rows and ModelsOfBrand splits those rows again, so the
 * two must agree on the ^ separator and the three fields. BrandOfModel searches the registry
 * itself instead of the rows, and BrandIndex works on the separate brand list.
 */
#include "formats/phone_models.h"

#include <algorithm>

#include "core/text_split.h"

namespace tv {

// The leading space in texts such as " Pulsaciones" is part of the model, and a comparison of
// whole texts like BrandOfModel's needs it.
const std::vector<PhoneModel>& PhoneTable() {
  static const std::vector<PhoneModel> phones = {
      {"Nokia", " RTTTL (cable)", "NRTLNOMOD"},
      {"Nokia", " RTTTL (cable-Tempo125)", "NRTL"},
      {"Nokia", " Compositor", "NCOM"},
      {"Nokia", "3210,3310,3330,3390,8250", "NCOM"},
      {"Nokia", " Pulsaciones", "NKEY"},
      {"EMS", " EMelody", "EMSE"},
      {"EMS", " IMelody", "EMSI"},
      {"Ericsson", "R520,R600", "EMSE"},
      {"Ericsson", "T20e,T29,T39,T66,T68m", "EMSE"},
      {"Ericsson", "T65,T68u,T68i,T300", "EMSI"},
      {"Kyocera", " KWS", "KKWS"},
      {"Kyocera", "2119,2135,2255,2235,3035", "KKWS"},
      {"Samsung", " Pulsaciones tipo 1", "SAM1"},
      {"Samsung", "R220,R225,N105,N400", "SAM1"},
      {"Samsung", "A200,A288,Q300", "SAM1"},
      {"Samsung", "S100,T100,V100", "SAM1"},
      {"Samsung", " Pulsaciones tipo 2", "SAM2"},
      {"Samsung", "A300,A308,A400,A408", "SAM2"},
      {"Samsung", "Q100,Q105,Q200", "SAM2"},
      {"Motorola", " Motorola por SMS", "MOTS"},
      {"Motorola", " Motorola Pulsaciones Tipo 1", "MOTK"},
      {"Motorola", " Motorola iMelody", "MOTI"},
      {"Motorola", "v100,v50,T193,T191", "MOTS"},
      {"Motorola", "p280,v60,v66,v120c", "MOTK"},
      {"Motorola", "120e,120t,T720", "MOTI"},
      {"Motorola", "C300,C331,C332,C333", "MOTI"},
      {"Motorola", "v60i, v60t, v120t", "MOTI"},
      {"Mitsubishi Trium", "MDY (cable)", "mdy"},
      {"Siemens", "MIDI (cable)", "midi"},
      {"Nokia", " OTT (Smart Messaging)", "NOTT"},
  };
  return phones;
}

PhoneModelTable BuildPhoneModelTable(const FormatRegistry& formats) {
  PhoneModelTable table;
  const std::vector<PhoneModel>& phones = formats.Phones();
  // A row reads like Nokia^ Compositor^NCOM. Phones past the last slot are left out.
  for (std::size_t i = 0; i < phones.size() && i < table.size(); ++i) {
    table[i] = phones[i].brand + "^" + phones[i].model + "^" + phones[i].code;
  }
  return table;
}

// A brand added to the phones needs an entry here as well, or BrandIndex gives nothing for it.
const std::vector<std::string>& PhoneBrands() {
  static const std::vector<std::string> brands = {
      "Nokia", "Kyocera", "Samsung", "EMS", "Motorola", "Ericsson", "Mitsubishi Trium", "Siemens"};
  return brands;
}

std::vector<std::string> ModelsOfBrand(const PhoneModelTable& table, const std::string& brand) {
  std::vector<std::string> models;
  for (const std::string& row : table) {
    if (row.empty()) continue;
    std::vector<std::string> fields = SplitText('^', row);
    // A ^ inside a brand or model would give more than three fields, and the row would drop out of
    // the list.
    if (fields.size() == 3 && fields[0] == brand) models.push_back(fields[1]);
  }
  return models;
}

// The first phone in order wins when two share a model text.
std::optional<std::string> BrandOfModel(const std::string& model, const FormatRegistry& formats) {
  for (const PhoneModel& phone : formats.Phones()) {
    if (phone.model == model) return phone.brand;
  }
  return std::nullopt;
}

std::optional<std::size_t> BrandIndex(const std::string& brand) {
  const auto& brands = PhoneBrands();
  auto found = std::find(brands.begin(), brands.end(), brand);
  if (found == brands.end()) return std::nullopt;
  return static_cast<std::size_t>(found - brands.begin());
}

}  // namespace tv
