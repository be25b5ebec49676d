#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "cli/console_dialogs.h"
#include "cli/option_file_dialog.h"
#include "platform/settings_file.h"

namespace tv {

// Exit statuses of the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// What every command shares: the global options and, once a command runs,
// the application with its folders, settings and message boxes.
class CliContext {
 public:
  std::string homeOption;
  std::string serverOption;
  bool json = false;
  int exitCode = kExitDone;

  // Builds the application on first use (after the options are parsed).
  Application& App();
  // False when the program folder could not be made (the user was told).
  bool ProgramFolderReady() const { return programFolderReady_; }
  ConsoleDialogs& ConsoleBoxes();
  SettingsStore& Settings();
  // The answer the save dialog gets (convert --out).
  OptionFileDialog& SaveAnswer() { return fileDialog_; }

  // Writes a command's answer: the JSON object (with the dialogs added) when
  // --json was given, else the text, if any, on standard output.
  void Answer(nlohmann::json object, const std::string& text);

 private:
  OptionFileDialog fileDialog_;
  bool programFolderReady_ = true;
  std::unique_ptr<ConsoleDialogs> dialogs_;
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Application> app_;
};

}  // namespace tv
