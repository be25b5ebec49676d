/*
 * Builds the objects that live as long as the desktop program and opens its windows. The
 * constructor reads the settings, prepares the program folder and gathers catalogue, synthesizer
 * and player in context_, which is passed to both windows. Start shows the splash window, whose
 * callback creates the main window.
 */
#include "shell/desktop_program.h"

#include "app/program_folder.h"
#include "core/temp_folder.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"

namespace tv {
namespace {

// The program folder, made on first use; the user hears when it cannot be.
std::string PreparedProgramFolder(Dialogs& dialogs) {
  std::string folder = ResolveProgramFolder("");
  if (!PrepareProgramFolder(folder, FindDataDir())) {
    dialogs.Show("No se ha podido crear la carpeta del programa:\r\n" + folder, kProgramTitle,
                 DialogIcon::Exclamation);
  }
  // Returned even when it could not be made, so the program still starts after the message.
  return folder;
}

}  // namespace

// Members are built in the order the class declares them, not the order here: settings_ must
// precede the members that read it, and dialogs_ must precede app_, whose folder step may show a
// message.
DesktopProgram::DesktopProgram(const StartOptions& options)
    : settings_(DefaultSettingsPath()),
      catalogue_(ReadCatalogueSettings(settings_, "")),
      app_(PreparedProgramFolder(dialogs_), GetTempFolder(), dialogs_, settings_),
      curl_(catalogue_.connectTimeout, catalogue_.totalTimeout),
      http_(curl_),
      synthesizer_(settings_.Get(kSoundFontSetting), StoredSound(settings_)),
      player_(synthesizer_),
      context_{app_, {http_, catalogue_.baseUrl}, player_, "", http_,
               [this](Sound sound) { synthesizer_.SetSound(sound); }, options.splashMilliseconds} {
  app_.SetFileDialog(fileDialog_);
}

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::Start(std::function<void(MainWindow&)> opened) {
  splash_ = std::make_unique<SplashWindow>(context_, [this, opened] {
    mainWindow_ = std::make_unique<MainWindow>(context_);
    // Set before opened runs, so that dialogs it shows already belong to the main window.
    dialogs_.SetOwner(mainWindow_.get());
    fileDialog_.SetOwner(mainWindow_.get());
    if (opened) opened(*mainWindow_);
    mainWindow_->show();
  });
  splash_->show();
}

}  // namespace tv
