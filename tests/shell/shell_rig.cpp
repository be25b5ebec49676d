#include "shell_rig.h"

#include <fstream>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include "app/program_folder.h"
#include "catalogue/catalogue_settings.h"
#include "shell/web_engine_setup.h"

namespace tv::testing {

SeededCatalogue::SeededCatalogue()
    : RunningCatalogue({"--seed", std::string(TV_SOURCE_DATA_DIR) + "/catalogo"}) {}

std::string RecordingPlayer::Open(const std::string& path, const std::string& alias) {
  calls.push_back("open " + path + " " + alias);
  return "";
}

std::string RecordingPlayer::Play(const std::string& alias) {
  calls.push_back("play " + alias);
  return "";
}

void RecordingPlayer::Close(const std::string& alias) { calls.push_back("close " + alias); }

void Click(const QWidget& window, const char* name) {
  QTest::mouseClick(Control(window, name), Qt::LeftButton);
}

void AnswerNextFileDialog(const QString& path, FileDialogSeen* seen) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, path, seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    if (seen != nullptr) {
      *seen = {dialog->windowTitle(), dialog->selectedFiles().value(0), dialog->nameFilters()};
    }
    if (path.isEmpty()) {
      dialog->reject();
      return;
    }
    // Typed into the name box, as a user does: selectFile leaves that box
    // alone whenever it has the focus, and the dialog would then save under
    // the name it proposed.
    Control<QLineEdit>(*dialog, "fileNameEdit")->setText(path);
    // A name typed without an extension gets the dialog's own.
    QString expected = path;
    if (QFileInfo(path).suffix().isEmpty() && !dialog->defaultSuffix().isEmpty()) {
      expected += "." + dialog->defaultSuffix();
    }
    if (dialog->selectedFiles().value(0) != expected) qFatal("The save dialog did not take the chosen file");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  poll->start(20);
}

void WhenReady(std::function<bool()> ready, std::function<void()> act) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, ready = std::move(ready), act = std::move(act)] {
    if (!ready()) return;
    poll->stop();
    poll->deleteLater();
    act();
  });
  poll->start(20);
}

QWidget* OpenModal(const char* name) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal->objectName() == QLatin1String(name) ? modal : nullptr;
}

void PrepareShellTest() {
  PrepareWebEngine();
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

ShellRig::ShellRig(const std::string& catalogueUrl)
    : settings(home.filePath(QStringLiteral("config/tonoverbena/ajustes.conf")).toStdString()),
      curl(std::chrono::seconds(2), std::chrono::seconds(10)),
      http(curl) {
  PrepareProgramFolder(ProgramFolder(), FindDataDir());
  settings.Set(kCatalogueSetting, catalogueUrl);
  app = std::make_unique<Application>(ProgramFolder(), dialogs, settings);
  app->SetFileDialog(fileDialog);
  context = std::make_unique<ShellContext>(
      ShellContext{*app, {http, ReadCatalogueSettings(settings, "").baseUrl}, player, "", http});
}

std::string ShellRig::ProgramFolder() const {
  return home.filePath(QStringLiteral("programa")).toStdString();
}

std::string ShellRig::ConfigHome() const {
  return home.filePath(QStringLiteral("config")).toStdString();
}

void ShellRig::AddMelody(const std::string& fileName, const std::string& content) const {
  std::ofstream(ProgramFolder() + "/melodias/" + fileName, std::ios::binary) << content;
}

std::unique_ptr<MainWindow> ShellRig::OpenMainWindow() {
  auto window = std::make_unique<MainWindow>(*context);
  fileDialog.SetOwner(window.get());
  window->show();
  return window;
}

}  // namespace tv::testing
