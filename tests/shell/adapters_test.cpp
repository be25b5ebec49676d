// The splash, and the Qt adapters the engine is handed: message boxes, the
// save dialog behind clsOpenSave.
#include <filesystem>
#include <fstream>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/model_setting.h"
#include "shell/program_version.h"
#include "shell/qt_dialogs.h"
#include "shell/splash_window.h"
#include "shell_rig.h"

namespace tv::testing {
namespace {

// What a message box showed, copied out while it was open, since the box itself may be gone by the
// time the test compares.
struct SeenDialog {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* owner = nullptr;
  QString okText;
};

// Closes the next message box with OK and keeps what it showed.
void AnswerNextMessageBox(SeenDialog& seen) {
  // Must be called before the box is shown: a modal box holds its caller in an event loop of its
  // own, and only a timer set beforehand can still run there. The timer keeps a reference, so seen
  // has to outlive it.
  QTimer::singleShot(50, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    // Everything is read before the click, which closes the box and lets the waiting caller go on.
    seen = {box->windowTitle(), box->text(), box->icon(), box->parentWidget(),
            box->button(QMessageBox::Ok)->text()};
    box->button(QMessageBox::Ok)->click();
  });
}

// Binary mode keeps line ends as given, so a test can write the "\r\n" of a Windows text file on
// any platform.
void WriteVersionFile(const ShellRig& rig, const char* content) {
  std::ofstream(rig.ProgramFolder() + "/ver.dat", std::ios::binary) << content;
}

}  // namespace

// Qt Test runs each private slot as a test. As the class is declared in a .cpp file, its generated
// moc code has to be included at the end.
class AdaptersTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this with the test of the same name and runs that once per row. Blanks around a
  // field are dropped, and quotes protect a comma: "Beta, 0.8",x gives Beta, 0.8 and not Beta.
  void VersionIsTheFirstFieldOfVerDat_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("version");
    QTest::newRow("plain") << "Beta 0.8" << "Beta 0.8";
    QTest::newRow("more fields") << "Beta 0.8,extra" << "Beta 0.8";
    QTest::newRow("blanks") << "  Beta 0.8 \t, x" << "Beta 0.8";
    QTest::newRow("quoted") << "\"Beta, 0.8\",x" << "Beta, 0.8";
    QTest::newRow("empty") << "" << "";
  }

  void VersionIsTheFirstFieldOfVerDat() {
    QFETCH(QString, line);
    QFETCH(QString, version);
    QCOMPARE(QString::fromStdString(FirstVersionField(line.toStdString())), version);
  }

  // The splash shows the version, stays on top, advises a first-time user,
  // and opens the main window once, on its one tick.
  void SplashOpensTheMainWindowOnce() {
    ShellRig rig;
    // Set before the splash is built, which takes its timer's interval from the context.
    rig.context->splashMilliseconds = 100;
    WriteVersionFile(rig, "Beta 0.8,extra\r\n");
    int opened = 0;
    SplashWindow splash(*rig.context, [&opened] { ++opened; });
    splash.show();
    QCOMPARE(Control<QLabel>(splash, "Label1")->text(), QStringLiteral("Beta 0.8"));
    QCOMPARE(rig.context->programVersion, std::string("Beta 0.8"));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // No model is stored in this rig's settings, so the frame with the first-run advice stays in
    // view.
    QVERIFY(!Control(splash, "Frame1")->isHidden());
    QCOMPARE(Control<QTimer>(splash, "Timer1")->interval(), 100);
    QTRY_COMPARE(opened, 1);
    QVERIFY(splash.isHidden());
    // Waits three more intervals: a timer that kept repeating would have opened the window again
    // by then.
    QTest::qWait(300);
    QCOMPARE(opened, 1);
  }

  void SplashWithAStoredModelHasNoFirstRunAdvice() {
    ShellRig rig;
    // With no version file the label stays empty and the splash still comes up.
    std::filesystem::remove(rig.ProgramFolder() + "/ver.dat");
    rig.settings.Set(kModelSetting, " Compositor");
    SplashWindow splash(*rig.context, [] {});
    QVERIFY(Control(splash, "Frame1")->isHidden());
    QCOMPARE(Control<QLabel>(splash, "Label1")->text(), QString());
    // The stored model reaches the engine with its leading blank, which is part of the model's
    // name.
    QCOMPARE(rig.app->SelectedModel(), std::string(" Compositor"));
  }

  void MessageBoxesUseTheTitleTextAndIcon() {
    QtDialogs dialogs;
    SeenDialog seen;
    AnswerNextMessageBox(seen);
    // The engine's texts break lines with "\r\n"; the box must receive a plain "\n".
    dialogs.Show("Primera línea\r\nSegunda", "Reproduciendo", DialogIcon::Information);
    QCOMPARE(seen.title, QStringLiteral("Reproduciendo"));
    QCOMPARE(seen.text, QStringLiteral("Primera línea\nSegunda"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    AnswerNextMessageBox(seen);
    dialogs.Show("No", kProgramTitle, DialogIcon::Exclamation);
    QCOMPARE(seen.title, QStringLiteral("TonoVerbena"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
  }

  // Owned by the main window even when no window is active, and Spanish to
  // the button.
  void MessageBoxesBelongToTheMainWindow() {
    QtDialogs dialogs;
    QWidget owner;
    // The owner is never shown, so the box can't have found it as the active window.
    dialogs.SetOwner(&owner);
    SeenDialog seen;
    AnswerNextMessageBox(seen);
    dialogs.Show("Hola", kProgramTitle, DialogIcon::Information);
    QCOMPARE(seen.owner, &owner);
    QCOMPARE(seen.okText, QStringLiteral("Aceptar"));
  }

  // A name typed without extension into the real dialog gets the row's one,
  // so the KWS and the MIDI file of one name are two files; the dialog
  // belongs to the main window and speaks Spanish.
  void TypedNamesGetTheirExtension() {
    ShellRig rig;
    rig.AddMelody("tema.12", "tema:d=4,o=5,b=125:8c6,8d\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    Control<QListWidget>(*window, "List1")->setCurrentRow(0);
    const QString folder = QString::fromStdString(rig.ProgramFolder());
    // Both rounds type the same bare name, so only the added extension keeps the second file from
    // replacing the first.
    for (const char* model : {" KWS", "MIDI (cable)"}) {
      rig.app->SetSelectedModel(model);
      TypedDialog seen;
      TypeIntoNextFileDialog(QStringLiteral("mitono"), seen);
      Click(*window, "picconvertir");
      QCOMPARE(seen.owner, window.get());
      QCOMPARE(seen.saveText, QStringLiteral("&Guardar"));
      // A question here would mean that the dialog found a file of that name already, as it would
      // if both models saved to one path.
      QVERIFY2(seen.question.isEmpty(), qPrintable(seen.question));
    }
    QFile kws(folder + "/mitono.kws");
    QFile midi(folder + "/mitono.mid");
    QVERIFY(kws.open(QIODevice::ReadOnly) && midi.open(QIODevice::ReadOnly));
    // "MThd" opens every standard MIDI file, so its absence here and presence in the other file
    // show that each model wrote its own format.
    QVERIFY(!kws.readAll().startsWith("MThd"));
    QVERIFY(midi.readAll().startsWith("MThd"));

    // Saving again under the same name asks, in Spanish, before replacing.
    TypedDialog again;
    // The model is still MIDI from the loop's last round, hence the question about mitono.mid.
    TypeIntoNextFileDialog(QStringLiteral("mitono"), again);
    Click(*window, "picconvertir");
    QVERIFY(again.question.contains(QStringLiteral("mitono.mid")));
    QVERIFY2(again.question.contains(QStringLiteral("¿")), qPrintable(again.question));
  }

  // Patterns split by ";" become blank-separated, as Qt expects. A label already ending in its
  // pattern is kept as it is, while one with nothing before the bracket gets a name: " (*.kws)"
  // becomes "Ficheros *.kws (*.kws)".
  void FilterPairsBecomeQtNameFilters() {
    const std::pair<std::vector<FileFilter>, QStringList> cases[] = {
        {{{" (*.kws)", "*.kws"}}, {"Ficheros *.kws (*.kws)"}},
        {{{"All Files (*.*)", "*.*"}}, {"All Files (*.*)"}},
        {{{"Texto", "*.txt;*.text"}, {"MIDI", "*.mid"}}, {"Texto (*.txt *.text)", "MIDI (*.mid)"}},
    };
    for (const auto& [pairs, filters] : cases) QCOMPARE(QtNameFilters(pairs), filters);
  }

  // "MIDI (cable)": the save dialog opens in the program folder with the
  // entry's name, and the file lands where the user chose.
  void MidiConversionSavesWhereTheUserChooses() {
    ShellRig rig;
    rig.app->SetSelectedModel("MIDI (cable)");
    rig.AddMelody("tema.12", "tema:d=4,o=5,b=125:8c6,8d\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    Control<QListWidget>(*window, "List1")->setCurrentRow(0);

    // Lies outside the path the dialog proposes, so the file can be found here only if the user's
    // choice was followed.
    const QString chosen = rig.home.filePath(QStringLiteral("tema.mid"));
    FileDialogSeen seen;
    AnswerNextFileDialog(chosen, &seen);
    Click(*window, "picconvertir");
    QCOMPARE(seen.title, QStringLiteral("Grabar MIDI"));
    QCOMPARE(seen.selected, QString::fromStdString(rig.ProgramFolder() + "/tema.mid"));
    QCOMPARE(seen.filters, QStringList{"Ficheros *.mid (*.mid)"});
    QVERIFY(QFile::exists(chosen));
    // The rig records the engine's messages instead of opening boxes, so the text still has its
    // "\r\n", and comparing the whole list proves that nothing else was said.
    QCOMPARE(rig.dialogs.Texts(), std::vector<std::string>{"MIDI Grabado a:\r\n" + chosen.toStdString()});
    QCOMPARE(Control<QLabel>(*window, "lbltextresult")->text(),
             QStringLiteral("Melodía tema para Siemens en formato midi (No puede ser mostrada)"));
  }

  void CancelledSaveLeavesTheViewAlone() {
    ShellRig rig;
    rig.app->SetSelectedModel(" KWS");
    rig.AddMelody("tema.12", "tema:d=4,o=5,b=125:8c6,8d\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    Control<QListWidget>(*window, "List1")->setCurrentRow(0);
    const QString before = Control<QPlainTextEdit>(*window, "textresultado")->toPlainText();
    FileDialogSeen seen;
    // An empty path stands for the user cancelling the dialog.
    AnswerNextFileDialog(QString(), &seen);
    Click(*window, "picconvertir");
    QCOMPARE(seen.title, QStringLiteral("Grabar Melodía kws"));
    // Cancelling is not silent: one message is still shown, under the Kyocera title, while the
    // result text keeps what it held before the click.
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0].title, std::string("TonoVerbena-Kyocera"));
    QCOMPARE(Control<QPlainTextEdit>(*window, "textresultado")->toPlainText(), before);
    QVERIFY(QDir(rig.home.path()).entryList({"*.kws"}).isEmpty());
  }
};

}  // namespace tv::testing

TV_SHELL_TEST_MAIN(tv::testing::AdaptersTest)
#include "adapters_test.moc"
