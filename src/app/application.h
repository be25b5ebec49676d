#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/dialogs.h"
#include "core/file_dialog.h"
#include "core/melody_record.h"
#include "core/open_save.h"
#include "core/settings_store.h"
#include "formats/dispatcher.h"

namespace tv {

// The state one run of the program owns, shared by the desktop program and
// the command line: the working melody, the chosen phone and the folders.
class Application {
 public:
  // tempFolder: the private temporary folder with its trailing "/" (empty
  // when there is none), where playback writes its file.
  Application(std::string programFolder, std::string tempFolder, Dialogs& dialogs,
              SettingsStore& settings);

  MelodyRecord& Record() { return record_; }
  // Puts the working melody back into its initial state.
  void ResetRecord() { InitMelodyRecord(record_, tempFolder_); }
  Dialogs& dialogs() { return dialogs_; }
  SettingsStore& settings() { return settings_; }
  const std::string& ProgramFolder() const { return programFolder_; }

  // The phone model, read from the settings at start.
  const std::string& SelectedModel() const { return selectedModel_; }
  // Uses a model for this run only.
  void SetSelectedModel(const std::string& model) { selectedModel_ = model; }
  // Uses a model and keeps it for later runs, as leaving the options view
  // does; false when the settings could not keep it.
  bool StoreSelectedModel(const std::string& model);

  // "Visualizar melodía" on a list entry.
  ConversionOutcome ConvertEntry(const std::string& entryText, long number, ConversionView& view,
                                 std::optional<int> baseOctaveOverride = std::nullopt);
  // The same on a melody text already read.
  ConversionOutcome ConvertText(const std::string& entryText, const std::string& melodyText,
                                ConversionView& view,
                                std::optional<int> baseOctaveOverride = std::nullopt);

  // The file-name dialog the save dialog object shows; set it before the
  // first save. Without one, every save counts as cancelled.
  void SetFileDialog(FileDialog& dialog) { fileDialog_ = &dialog; }
  // The dialog given above; none in a program without one.
  FileDialog* fileDialog() const { return fileDialog_; }

 private:
  // The program's one save dialog object, made at the first save.
  clsOpenSave& OpenSave();
  ConversionServices Services();
  ConversionRequest Request(const std::string& entryText, long number,
                            std::optional<int> baseOctaveOverride) const;

  std::string programFolder_;
  std::string tempFolder_;
  Dialogs& dialogs_;
  SettingsStore& settings_;
  MelodyRecord record_;
  FileDialog* fileDialog_ = nullptr;
  std::unique_ptr<clsOpenSave> openSave_;
  std::string selectedModel_;
};

}  // namespace tv
