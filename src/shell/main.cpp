// tonoverbena: the desktop program.
#include <memory>

#include <QApplication>

#include "app/program_folder.h"
#include "catalogue/catalogue_settings.h"
#include "platform/curl_http_client.h"
#include "platform/fluid_synth_player.h"
#include "platform/settings_file.h"
#include "shell/busy_cursor.h"
#include "shell/main_window.h"
#include "shell/qt_dialogs.h"
#include "shell/qt_file_dialog.h"
#include "shell/splash_window.h"
#include "shell/web_engine_setup.h"

int main(int argc, char** argv) {
  tv::PrepareWebEngine();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TonoVerbena"));
  QApplication::setDesktopFileName(QStringLiteral("tonoverbena"));

  tv::QtDialogs dialogs;
  tv::SettingsFile settings(tv::DefaultSettingsPath());
  const std::string folder = tv::ResolveProgramFolder("");
  if (!tv::PrepareProgramFolder(folder, tv::FindDataDir())) {
    dialogs.Show("No se ha podido crear la carpeta del programa:\r\n" + folder, tv::kProgramTitle,
                 tv::DialogIcon::Exclamation);
  }
  tv::Application app(folder, dialogs, settings);
  tv::QtFileDialog fileDialog;
  app.SetFileDialog(fileDialog);

  const tv::CatalogueSettings catalogue = tv::ReadCatalogueSettings(settings, "");
  tv::CurlHttpClient curl(catalogue.connectTimeout, catalogue.totalTimeout);
  tv::BusyCursorHttpClient http(curl);
  tv::FluidSynthEngine synthesizer(settings.Get(tv::kSoundFontSetting));
  tv::FluidSynthPlayer player(synthesizer);
  tv::ShellContext context{app, {http, catalogue.baseUrl}, player, ""};

  std::unique_ptr<tv::MainWindow> mainWindow;
  tv::SplashWindow splash(context, [&] {
    mainWindow = std::make_unique<tv::MainWindow>(context);
    mainWindow->show();
  });
  splash.show();
  return application.exec();
}
