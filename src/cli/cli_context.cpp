/*
 * Creates the program's shared objects on first request and writes a command's answer. App draws
 * on ConsoleBoxes and Settings, and each object is kept once made, so json and homeOption have to
 * be set before the first call that uses them.
 */
#include "cli/cli_context.h"

#include <iostream>

#include "app/program_folder.h"
#include "core/temp_folder.h"

namespace tv {

ConsoleDialogs& CliContext::ConsoleBoxes() {
  if (!dialogs_) dialogs_ = std::make_unique<ConsoleDialogs>(json);
  return *dialogs_;
}

SettingsStore& CliContext::Settings() {
  if (!settings_) settings_ = std::make_unique<SettingsFile>(DefaultSettingsPath());
  return *settings_;
}

Application& CliContext::App() {
  if (!app_) {
    std::string folder = ResolveProgramFolder(homeOption);
    // A failure here does not stop the build: the application is still made, and
    // ProgramFolderReady tells the caller.
    programFolderReady_ = PrepareProgramFolder(folder, FindDataDir());
    if (!programFolderReady_) {
      std::cerr << "No se ha podido crear la carpeta del programa: " << folder << "\n";
    }
    app_ = std::make_unique<Application>(folder, GetTempFolder(), ConsoleBoxes(), Settings());
    app_->SetFileDialog(fileDialog_);
  }
  return *app_;
}

void CliContext::Answer(nlohmann::json object, const std::string& text) {
  if (json) {
    // Boxes shown after this point are missing from the JSON answer.
    object["dialogs"] = ConsoleBoxes().ToJson();
    // A file name from an older installation may not be UTF-8: never fail on it.
    std::cout << object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  } else if (!text.empty()) {
    std::cout << text << "\n";
  }
}

}  // namespace tv
