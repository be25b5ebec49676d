#pragma once

#include <string>

namespace tv {

// The per-user settings that survive restarts, shared by both programs.
// A value reads back byte for byte; an absent value reads as an empty text.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string Get(const std::string& name) const = 0;
  // False when the value could not be stored; the old value then stays.
  virtual bool Set(const std::string& name, const std::string& value) = 0;
};

}  // namespace tv
