#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "audio/sound.h"

namespace tv {

// --sound, checked against the sounds' names.
void AddSoundOption(CLI::App& command, std::optional<std::string>& sound);

// The sound --sound names, else the one kept in the settings.
Sound ChosenSound(const std::optional<std::string>& option, const SettingsStore& settings);

}  // namespace tv
