#pragma once

#include <map>
#include <string>

#include "core/settings_store.h"

namespace tv {

// The per-user settings file both programs share:
// $XDG_CONFIG_HOME/tonoverbena/ajustes.conf, else ~/.config/tonoverbena/ajustes.conf.
std::string DefaultSettingsPath();

// Settings kept in one text file, one "name=value" line each, with "\\",
// "\n", "\r" and NUL escaped so that any text reads back byte for byte. The
// file is read on every Get, so both programs see each other's changes, and
// replaced whole on every Set.
class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(std::string path);

  std::string Get(const std::string& name) const override;
  bool Set(const std::string& name, const std::string& value) override;

  const std::string& Path() const { return path_; }

 private:
  std::map<std::string, std::string> Load() const;

  std::string path_;
};

}  // namespace tv
