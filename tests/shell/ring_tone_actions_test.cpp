// The repertoire's actions on files: exporting a ring tone through the save
// dialog, saving a text result, importing old files by the dialog and by a
// drop on the list, and the sound chosen in the options.
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "audio/sound.h"
#include "shell_rig.h"

namespace tv::testing {
namespace {

constexpr const char* kMelody = "tema:d=4,o=5,b=160:8c6,8d,e,p,8g\r\n";

QByteArray Head(const QString& path, int bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QByteArray IMelody(const QByteArray& fields) {
  return "BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\n" + fields + "END:IMELODY\r\n";
}

// The window on the repertoire with its first entry selected.
std::unique_ptr<MainWindow> OpenOnRepertoire(ShellRig& rig) {
  auto window = rig.OpenMainWindow();
  Click(*window, "cmdrepertorio");
  Control<QListWidget>(*window, "List1")->setCurrentRow(0);
  return window;
}

QString SelectedText(const QWidget& window) {
  QListWidgetItem* item = Control<QListWidget>(window, "List1")->currentItem();
  return item != nullptr ? item->text() : QString();
}

// Drags the files onto the list and lets them go, as a file manager does.
void DropFiles(QWidget& window, const QStringList& paths) {
  QWidget* target = Control<QListWidget>(window, "List1")->viewport();
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  const QPoint middle = target->rect().center();
  QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QVERIFY(drop.isAccepted());
}

}  // namespace

// Stands in for the desktop's file manager.
class FolderCatcher : public QObject {
  Q_OBJECT

 public slots:
  void Open(const QUrl& url) { urls << url; }

 public:
  QList<QUrl> urls;
};

class RingToneActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void ExportWritesTheFormatOfTheFilterOrTheTypedExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("magicAt");
    QTest::newRow("first filter") << "tono" << "" << "tono.ogg" << QByteArray("OggS") << 0;
    QTest::newRow("wav filter") << "tono" << "WAV" << "tono.wav" << QByteArray("WAVE") << 8;
    QTest::newRow("typed extension") << "tono.wav" << "" << "tono.wav" << QByteArray("WAVE") << 8;
    QTest::newRow("flac filter") << "tono" << "FLAC" << "tono.flac" << QByteArray("fLaC") << 0;
  }

  // Through the real dialog: the file lands with its format's container, the
  // message names it, and its button opens the folder in the file manager.
  void ExportWritesTheFormatOfTheFilterOrTheTypedExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    QFETCH(int, magicAt);
    ShellRig rig;
    rig.AddMelody("tema.3", kMelody);
    auto window = OpenOnRepertoire(rig);
    FolderCatcher files;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &files, "Open");
    {
      TypedDialog seen;
      TypeIntoNextFileDialog(rig.home.filePath(typed), seen, filter);
      Click(*window, "cmdexportar");
      QCOMPARE(seen.filters.size(), 5);
      QVERIFY2(seen.filters[1].contains(QStringLiteral("*.m4r")), qPrintable(seen.filters[1]));
    }
    auto* button = Control<QPushButton>(*window, "cmdexportar");
    QVERIFY(!button->isEnabled());
    // The message box waits in its own loop: it is answered from a timer.
    QString said;
    WhenReady([] { return OpenModal("mensajeExportar") != nullptr; }, [&said] {
      auto* box = qobject_cast<QMessageBox*>(OpenModal("mensajeExportar"));
      said = box->text();
      box->findChild<QPushButton*>(QStringLiteral("cmdabrircarpeta"))->click();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!files.urls.isEmpty(), 120000);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString path = rig.home.filePath(written);
    QVERIFY2(said.contains(path), qPrintable(said));
    QCOMPARE(Head(path, magicAt + 4).mid(magicAt), magic);
    QCOMPARE(files.urls, QList<QUrl>{QUrl::fromLocalFile(rig.home.path())});
    QVERIFY(button->isEnabled());
    QVERIFY(rig.dialogs.shown.empty());
  }

  // A melody without a note that sounds is refused, in Spanish, and writes nothing.
  void ExportOfASilentMelodySaysWhy() {
    ShellRig rig;
    rig.AddMelody("silencio.1", "silencio:d=4,o=5,b=125:p,2p\r\n");
    auto window = OpenOnRepertoire(rig);
    {
      TypedDialog seen;
      TypeIntoNextFileDialog(rig.home.filePath(QStringLiteral("silencio")), seen);
      Click(*window, "cmdexportar");
    }
    QTRY_VERIFY_WITH_TIMEOUT(!rig.dialogs.shown.empty(), 60000);
    QVERIFY(Control<QPushButton>(*window, "cmdexportar")->isEnabled());
    QVERIFY(!QFile::exists(rig.home.filePath(QStringLiteral("silencio.ogg"))));
    QCOMPARE(rig.dialogs.shown[0].icon, DialogIcon::Exclamation);
  }

  // Guardar follows the shown row: an iMelody result is saved with ".imy";
  // before a conversion, and after one to a file row, there is nothing to save.
  void SaveWritesTheShownTextWithItsExtension() {
    ShellRig rig;
    rig.AddMelody("tema.3", kMelody);
    auto window = OpenOnRepertoire(rig);
    auto* save = Control<QPushButton>(*window, "cmdguardar");
    QVERIFY(!save->isEnabled());
    rig.app->SetSelectedModel(" IMelody");
    Click(*window, "picconvertir");
    QVERIFY(save->isEnabled());
    {
      TypedDialog seen;
      TypeIntoNextFileDialog(rig.home.filePath(QStringLiteral("mitono")), seen);
      Click(*window, "cmdguardar");
    }
    const QString path = rig.home.filePath(QStringLiteral("mitono.imy"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.startsWith("BEGIN:IMELODY"), saved.constData());
    QCOMPARE(QString::fromUtf8(saved).remove(QLatin1Char('\r')),
             Control<QPlainTextEdit>(*window, "textresultado")->toPlainText());
    QCOMPARE(rig.dialogs.Texts(), std::vector<std::string>{"Melodía guardada en:\r\n" +
                                                           path.toStdString()});

    rig.app->SetSelectedModel("MIDI (cable)");
    AnswerNextFileDialog(rig.home.filePath(QStringLiteral("tema.mid")));
    Click(*window, "picconvertir");
    QVERIFY(!save->isEnabled());
  }

  // The dialog offers every kind together and each importer's own; the
  // imported melody is listed and selected at once.
  void ImportByTheDialogListsAndSelectsTheMelody() {
    ShellRig rig;
    rig.AddMelody("tema.3", kMelody);
    auto window = OpenOnRepertoire(rig);
    const QString file = rig.home.filePath(QStringLiteral("viejo.imy"));
    WriteFile(file, IMelody("NAME:Viejo\r\nBEAT:125\r\nMELODY:c2d3e2\r\n"));
    FileDialogSeen seen;
    AnswerNextFileDialog(file, &seen);
    Click(*window, "cmdimportar");
    QCOMPARE(seen.filters.size(), 5);
    QVERIFY2(seen.filters[0].startsWith(QStringLiteral("Todos los tonos (*.ott *.mid")),
             qPrintable(seen.filters[0]));
    QCOMPARE(SelectedText(*window), QStringLiteral("Viejo"));
    QVERIFY(rig.dialogs.shown.empty());
  }

  // Several files dropped at once: the readable ones land (the last one
  // selected), what one lost and why another was refused in one message.
  void DroppedFilesAreImportedAndTheirLossesAndRefusalsShown() {
    ShellRig rig;
    rig.AddMelody("tema.3", kMelody);
    auto window = OpenOnRepertoire(rig);
    const QString lossy = rig.home.filePath(QStringLiteral("raro.imy"));
    WriteFile(lossy, IMelody("NAME:Raros\r\nMELODY:c2:d3;(e2@0)*8f2\r\n"));
    const QString broken = rig.home.filePath(QStringLiteral("roto.mid"));
    WriteFile(broken, "esto no es un MIDI");
    const QString text = rig.home.filePath(QStringLiteral("guardado.txt"));
    WriteFile(text, "Guardado:d=4,o=5,b=125:c,d,e\r\n");
    DropFiles(*window, {lossy, broken, text});
    QCOMPARE(SelectedText(*window), QStringLiteral("Guardado"));
    auto* list = Control<QListWidget>(*window, "List1");
    QCOMPARE(list->findItems(QStringLiteral("Raros"), Qt::MatchExactly).size(), 1);
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    const std::string& said = rig.dialogs.shown[0].text;
    QVERIFY2(said.find("«raro.imy» se ha importado como «Raros»") != std::string::npos, said.c_str());
    QVERIFY2(said.find("doble puntillo") != std::string::npos, said.c_str());
    QVERIFY2(said.find("No se ha importado «" + broken.toStdString() + "»") != std::string::npos,
             said.c_str());
    QCOMPARE(rig.dialogs.shown[0].icon, DialogIcon::Exclamation);
  }

  // The choice is stored, handed to the synthesizer and shown again.
  void SoundChoiceIsStoredAndShownAgain() {
    ShellRig rig;
    std::vector<Sound> used;
    rig.context->useSound = [&used](Sound sound) { used.push_back(sound); };
    {
      auto window = rig.OpenMainWindow();
      Click(*window, "cmdopciones");
      auto* sound = Control<QComboBox>(*window, "cmbsonido");
      QCOMPARE(sound->currentText(), QString::fromUtf8(SoundLabel(Sound::Instrument)));
      sound->setFocus();
      QTest::keyClick(sound, Qt::Key_Down);
      QCOMPARE(rig.settings.Get(kSoundSetting), std::string("movil"));
      QCOMPARE(used, std::vector<Sound>{Sound::PhoneBuzzer});
    }
    SettingsFile reread(rig.home.filePath(QStringLiteral("config/tonoverbena/ajustes.conf")).toStdString());
    QCOMPARE(StoredSound(reread), Sound::PhoneBuzzer);
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdopciones");
    QCOMPARE(Control<QComboBox>(*window, "cmbsonido")->currentText(),
             QString::fromUtf8(SoundLabel(Sound::PhoneBuzzer)));
  }
};

}  // namespace tv::testing

TV_SHELL_TEST_MAIN(tv::testing::RingToneActionsTest)
#include "ring_tone_actions_test.moc"
