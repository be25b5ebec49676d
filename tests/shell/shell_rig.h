#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app/application.h"
#include "platform/curl_http_client.h"
#include "platform/settings_file.h"
#include "shell/background_http_client.h"
#include "shell/main_window.h"
#include "shell/qt_file_dialog.h"
#include "shell/qt_translations.h"
#include "shell/shell_context.h"
#include "support/recording_dialogs.h"
#include "support/running_catalogue.h"

namespace tv::testing {

// The real catalogue seeded with the starter catalogue.
class SeededCatalogue : public RunningCatalogue {
 public:
  SeededCatalogue();
};

// Remembers what playback asked of the sequencer.
class RecordingPlayer : public Player {
 public:
  std::string Open(const std::string& path, const std::string& alias) override;
  std::string Play(const std::string& alias) override;
  void Close(const std::string& alias) override;
  void WaitUntilEnded(const std::string& /*alias*/) override {}
  PlaybackProgress Progress(const std::string& /*alias*/) override { return progress; }
  std::vector<std::string> calls;
  // What the player says of the melody; by default it has ended.
  PlaybackProgress progress;
};

// The windows' services over a temporary home: a program folder prepared from
// the data folder, a settings file, recorded message boxes and sound.
class ShellRig {
 public:
  // An address where nothing answers, for tests that need no catalogue.
  static constexpr const char* kNoCatalogue = "http://127.0.0.1:9";

  explicit ShellRig(const std::string& catalogueUrl = kNoCatalogue);

  std::string ProgramFolder() const;
  // The run's private temporary folder, with its trailing "/".
  std::string TempFolder() const;
  // Where XDG_CONFIG_HOME would point for the command line to share the settings.
  std::string ConfigHome() const;
  // Writes a melody file into the program folder's "melodias".
  void AddMelody(const std::string& fileName, const std::string& content) const;

  // Form1 as the splash's tick opens it.
  std::unique_ptr<MainWindow> OpenMainWindow();

  QTemporaryDir home;
  SettingsFile settings;
  RecordingDialogs dialogs;
  std::unique_ptr<Application> app;
  CurlHttpClient curl;
  BackgroundHttpClient http;
  RecordingPlayer player;
  QtFileDialog fileDialog;
  std::unique_ptr<ShellContext> context;
};

// A control of a window by its name; the test fails on a missing one.
template <typename Widget = QWidget>
Widget* Control(const QWidget& window, const char* name) {
  auto* control = window.findChild<Widget*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("No control %s", name);
  return control;
}

// A left click in the middle of a control, as the user makes it.
void Click(const QWidget& window, const char* name);

// What a file dialog showed when it opened.
struct FileDialogSeen {
  QString title;
  QString selected;  // the folder and the file name it proposed
  QStringList filters;
};

// Answers the next file dialog the program opens with a path, or cancels it
// when the path is empty.
void AnswerNextFileDialog(const QString& path, FileDialogSeen* seen = nullptr);

struct TypedDialog {
  QWidget* owner = nullptr;
  QString saveText;
  QString question;  // the overwrite question, when one was asked
  QStringList filters;
  QObject watch;
};

// Types a name into the next file dialog's name field and presses Enter, as
// a user does (a path: after going to its folder), after picking the filter that starts with `filter` (when
// given) with the arrow keys; an overwrite question is answered yes. It
// watches for as long as seen lives.
void TypeIntoNextFileDialog(const QString& name, TypedDialog& seen, const QString& filter = {});

// Runs `act` once `ready` holds, checking from the event loop: the way to act
// while the program waits in a modal box or for a catalogue reply.
void WhenReady(std::function<bool()> ready, std::function<void()> act);

// The modal window with this name, when one is open.
QWidget* OpenModal(const char* name);

// Before the QApplication: Qt WebEngine's needs, and a screen of its own
// when the test runs without a display.
void PrepareShellTest();

}  // namespace tv::testing

// A QtTest main for the windows' suites.
#define TV_SHELL_TEST_MAIN(TestClass)              \
  int main(int argc, char** argv) {                \
    tv::testing::PrepareShellTest();               \
    QApplication application(argc, argv);          \
    tv::UseSpanishQtTexts(application);            \
    TestClass test;                                \
    return QTest::qExec(&test, argc, argv);        \
  }
