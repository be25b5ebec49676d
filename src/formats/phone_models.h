#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/settings_store.h"

namespace tv {

inline constexpr std::size_t kPhoneModelSlots = 501;
using PhoneModelTable = std::array<std::string, kPhoneModelSlots>;

// The brand^model^code rows, slots 0 to 29 filled, the rest empty.
PhoneModelTable BuildPhoneModelTable();

// The brands in the order the brand list shows them.
const std::vector<std::string>& PhoneBrands();

// The models of one brand in slot order (the rows that split into exactly
// three fields), as the model list is filled.
std::vector<std::string> ModelsOfBrand(const PhoneModelTable& table, const std::string& brand);

// The brand of the table row whose model text is exactly model.
std::optional<std::string> BrandOfModel(const std::string& model);

// Index of a brand in PhoneBrands().
std::optional<std::size_t> BrandIndex(const std::string& brand);

// The stored choice of phone, kept under the name "modelo".
inline constexpr const char* kModelSetting = "modelo";
std::string GetRegString(const SettingsStore& store, const std::string& name);
// False when the value could not be stored.
bool SetRegString(SettingsStore& store, const std::string& name, const std::string& text);

}  // namespace tv
