#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/dialogs.h"

namespace tv {

// The four controls a conversion fills.
struct ConversionView {
  std::string caption;
  std::string result;
  std::string instructions;
  std::string tempo;
  bool operator==(const ConversionView& other) const = default;
};

enum class ConversionOutcome {
  Converted,    // the view shows the converted melody or the saved file
  Failed,       // the melody could not be converted; the view says so
  NoModel,      // no row for the chosen model
  Cancelled,    // the save dialog was cancelled; the view is unchanged
  Unreadable,   // the melody file could not be read; the view is unchanged
  WriteFailed,  // the file could not be written; the view says so
};

struct ConversionRequest {
  std::string entryText;   // the selected list entry
  long number = 0;         // its MelodyNumber
  std::string selectedModel;
  std::string programFolder;
  // Replaces the window the octave analysis chose (the analysis still runs).
  std::optional<int> baseOctaveOverride;
};

class clsOpenSave;

struct ConversionServices {
  Dialogs& dialogs;
  // The program's one save dialog, made on first use; the file rows count a
  // missing one as a cancelled dialog.
  std::function<clsOpenSave&()> saveDialog = {};
};

}  // namespace tv
