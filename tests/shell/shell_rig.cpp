/*
 * Builds a complete shell in a folder of its own and drives it the way a user would. The rig
 * prepares the folders and settings, then the application, then the context that each main window
 * is opened on. Dialogs block the code that opens them, so the helpers that answer them start a 20
 * ms timer and return at once. They must therefore be called before the click that opens the
 * dialog, and they act from inside that dialog's event loop.
 */
#include "shell_rig.h"

#include <fstream>

#include <QDir>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "app/program_folder.h"
#include "catalogue/catalogue_settings.h"
#include "shell/web_engine_setup.h"

namespace tv::testing {

SeededCatalogue::SeededCatalogue()
    : RunningCatalogue({"--seed", std::string(TV_SOURCE_DATA_DIR) + "/catalogo"}) {}

// Nothing is played: the three methods add their calls to one list, so a test can check their
// order across them.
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
    // Stopped before acting, so that an event loop started below cannot fire it again. It is
    // deleted later because this code still runs from its own signal.
    poll->stop();
    poll->deleteLater();
    if (seen != nullptr) {
      *seen = {dialog->windowTitle(), dialog->selectedFiles().value(0), dialog->nameFilters()};
    }
    // An empty path stands for a user who cancels.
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
    // For example, "tono" with the default suffix "ogg" is expected as "tono.ogg", while
    // "tono.wav" stays as typed.
    if (QFileInfo(path).suffix().isEmpty() && !dialog->defaultSuffix().isEmpty()) {
      expected += "." + dialog->defaultSuffix();
    }
    if (dialog->selectedFiles().value(0) != expected) qFatal("The save dialog did not take the chosen file");
    // QFileDialog keeps accept protected, but a slot can still be invoked by name.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  poll->start(20);
}

void TypeIntoNextFileDialog(const QString& name, TypedDialog& seen, const QString& filter) {
  // The timer belongs to "seen", which must stay in scope until the dialog is finished. It keeps
  // running after the name is typed, so that it can answer Yes to a question raised by the save.
  auto* poll = new QTimer(&seen.watch);
  QObject::connect(poll, &QTimer::timeout, [name, filter, &seen] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* question = qobject_cast<QMessageBox*>(modal)) {
      if (QAbstractButton* yes = question->button(QMessageBox::Yes)) {
        seen.question = question->text();
        yes->click();
      }
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    // A filled saveText also marks the dialog as handled, so later ticks do not type the name
    // again.
    if (dialog == nullptr || !seen.saveText.isEmpty()) return;
    seen.owner = dialog->parentWidget();
    seen.filters = dialog->nameFilters();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) seen.saveText = button->text();
    }
    if (!filter.isEmpty()) {
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      types->setFocus();
      QTest::keyClick(types, Qt::Key_Home);
      // Goes down from the first entry until one starts with the filter. The count bounds the
      // search, so an unknown filter ends on the last entry.
      for (int i = 0; i < types->count() && !types->currentText().startsWith(filter); ++i) {
        QTest::keyClick(types, Qt::Key_Down);
      }
    }
    // A path is the user going to its folder first, then typing its name.
    const QFileInfo typed(name);
    if (typed.isAbsolute()) dialog->setDirectory(typed.absolutePath());
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    field->selectAll();
    QTest::keyClicks(field, typed.isAbsolute() ? typed.fileName() : name);
    // Pressed from the event loop: a question it raises is answered above.
    QTimer::singleShot(0, field, [field] { QTest::keyClick(field, Qt::Key_Return); });
  });
  poll->start(20);
}

// Runs "act" once, at the first tick on which "ready" holds. Until then the timer lives on with
// the application, so whatever the two functions hold by reference must last that long.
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
  // Falls back to running without a screen only when neither a display nor a platform was chosen.
  // Qt reads this variable when the application object is created, so it must be set before that.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

ShellRig::ShellRig(const std::string& catalogueUrl)
    : settings(home.filePath(QStringLiteral("config/tonoverbena/ajustes.conf")).toStdString()),
      curl(std::chrono::seconds(2), std::chrono::seconds(10)),
      http(curl) {
  PrepareProgramFolder(ProgramFolder(), FindDataDir());
  QDir().mkpath(QString::fromStdString(TempFolder()));
  // Must come before the context is built, which reads the address back from these settings.
  settings.Set(kCatalogueSetting, catalogueUrl);
  app = std::make_unique<Application>(ProgramFolder(), TempFolder(), dialogs, settings);
  app->SetFileDialog(fileDialog);
  context = std::make_unique<ShellContext>(
      ShellContext{*app, {http, ReadCatalogueSettings(settings, "").baseUrl}, player, "", http});
}

std::string ShellRig::ProgramFolder() const {
  return home.filePath(QStringLiteral("programa")).toStdString();
}

// Ends in a slash, unlike ProgramFolder, to which callers add their own.
std::string ShellRig::TempFolder() const {
  return home.filePath(QStringLiteral("temporal")).toStdString() + "/";
}

std::string ShellRig::ConfigHome() const {
  return home.filePath(QStringLiteral("config")).toStdString();
}

void ShellRig::AddMelody(const std::string& fileName, const std::string& content) const {
  // Binary mode keeps the "\r\n" of the melodies exactly as given.
  std::ofstream(ProgramFolder() + "/melodias/" + fileName, std::ios::binary) << content;
}

std::unique_ptr<MainWindow> ShellRig::OpenMainWindow() {
  auto window = std::make_unique<MainWindow>(*context);
  // The file dialog is handed a plain pointer, and opening another window moves it to that one.
  // The window uses the rig's context, so it must be destroyed before the rig.
  fileDialog.SetOwner(window.get());
  window->show();
  return window;
}

}  // namespace tv::testing
