#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/format_registry.h"

namespace tv {

inline constexpr std::size_t kPhoneModelSlots = 501;
using PhoneModelTable = std::array<std::string, kPhoneModelSlots>;

// The program's phones: brand, model text and format code, in slot order.
const std::vector<PhoneModel>& PhoneTable();

// The brand^model^code rows of the phones, from slot 0 on, the rest empty.
PhoneModelTable BuildPhoneModelTable(const FormatRegistry& formats = ProgramFormats());

// The brands in the order the brand list shows them.
const std::vector<std::string>& PhoneBrands();

// The models of one brand in slot order (the rows that split into exactly
// three fields), as the model list is filled.
std::vector<std::string> ModelsOfBrand(const PhoneModelTable& table, const std::string& brand);

// The brand of the phone whose model text is exactly model.
std::optional<std::string> BrandOfModel(const std::string& model,
                                        const FormatRegistry& formats = ProgramFormats());

// Index of a brand in PhoneBrands().
std::optional<std::size_t> BrandIndex(const std::string& brand);

}  // namespace tv
