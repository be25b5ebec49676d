#pragma once

#include <functional>
#include <memory>

#include "app/application.h"
#include "catalogue/catalogue_settings.h"
#include "platform/curl_http_client.h"
#include "platform/fluid_synth_player.h"
#include "platform/settings_file.h"
#include "shell/background_http_client.h"
#include "shell/qt_dialogs.h"
#include "shell/qt_file_dialog.h"
#include "shell/shell_context.h"

namespace tv {

class MainWindow;
class SplashWindow;

// What the one starting the program may choose of its start.
struct StartOptions {
  int splashMilliseconds = kSplashMilliseconds;
};

// The desktop program for one run: the real services (settings file, message
// boxes, save dialog, catalogue transfer, sound) under the splash and the
// main window it opens. Needs a running QApplication.
class DesktopProgram {
 public:
  explicit DesktopProgram(const StartOptions& options = {});
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // Shows the splash; its tick opens the main window and calls opened with it.
  void Start(std::function<void(MainWindow&)> opened = {});

 private:
  QtDialogs dialogs_;
  SettingsFile settings_;
  CatalogueSettings catalogue_;
  Application app_;
  QtFileDialog fileDialog_;
  CurlHttpClient curl_;
  BackgroundHttpClient http_;
  FluidSynthEngine synthesizer_;
  FluidSynthPlayer player_;
  ShellContext context_;
  std::unique_ptr<SplashWindow> splash_;
  std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace tv
