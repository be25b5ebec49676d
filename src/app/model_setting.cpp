#include "app/model_setting.h"

namespace tv {

std::string GetRegString(const SettingsStore& store, const std::string& name) {
  std::string value = store.Get(name);
  // A value stored with a terminating zero reads up to it.
  std::size_t zero = value.find('\0');
  return zero == std::string::npos ? value : value.substr(0, zero);
}

bool SetRegString(SettingsStore& store, const std::string& name, const std::string& text) {
  return store.Set(name, text);
}

}  // namespace tv
