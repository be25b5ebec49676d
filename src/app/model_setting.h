#pragma once

#include <string>

#include "core/settings_store.h"

namespace tv {

// The stored choice of phone, kept under the name "modelo".
inline constexpr const char* kModelSetting = "modelo";
std::string GetRegString(const SettingsStore& store, const std::string& name);
// False when the value could not be stored.
bool SetRegString(SettingsStore& store, const std::string& name, const std::string& text);

}  // namespace tv
