// The search and upload views against a real tonoverbena-catalogo: search,
// random list, download into the repertoire, and both halves of the upload.
#include <fstream>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWebEngineView>

#include "catalogue/download.h"
#include "catalogue/list_entry.h"
#include "catalogue/upload.h"
#include "catalogue/request_failure.h"
#include "core/melody_file.h"
#include "scripted_http_server.h"
#include "shell_rig.h"

namespace tv::testing {
namespace {

// Gives the texts of List1 in row order, so comparing the result with a QStringList checks the
// number and order of the rows as well as their wording.
QStringList ListTexts(const QWidget& window) {
  auto* list = Control<QListWidget>(window, "List1");
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// Looks the row up by its whole text and returns the number kept in its UserRole data. Of several
// equal rows the first counts. A missing row gives -1, while a row without a number gives 0,
// because toInt falls back to 0.
int NumberOf(const QWidget& window, const QString& text) {
  auto* list = Control<QListWidget>(window, "List1");
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? -1 : found.first()->data(Qt::UserRole).toInt();
}

// Makes the first row with exactly this text the current one. When there is no such row the old
// selection stays and nothing is reported, so a wrong text here only shows in the checks that
// follow.
void Select(const QWidget& window, const QString& text) {
  auto* list = Control<QListWidget>(window, "List1");
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  if (!found.isEmpty()) list->setCurrentItem(found.first());
}

// Types the words as a user would and presses Return. The tests read the list straight after this
// call, so the search has to end within the key press. With a catalogue that never answers, the
// call therefore blocks until the request is cancelled.
void Search(const QWidget& window, const QString& words) {
  auto* box = Control<QLineEdit>(window, "txtbuscar");
  box->clear();
  QTest::keyClicks(box, words);
  QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

// Most tests here share one seeded catalogue but build their own ShellRig, so dialogs and windows
// do not carry over from one test to the next, while uploads stay in the catalogue. A new upload
// test therefore needs a melody that no other test has sent. The tests of failures replace the
// catalogue with a silent or refusing server, or give the rig no address.
class CatalogueViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this first and skips the test functions if it fails, so a catalogue that has no
  // address is reported once, here.
  void initTestCase() { QVERIFY(!catalogue_.BaseUrl().empty()); }

  // Enter in the words box searches; a title that differs from its name shows both.
  void SearchListsTheCatalogueMelodies() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    Search(*window, QStringLiteral("marcha turca"));
    QCOMPARE(ListTexts(*window), QStringList{QStringLiteral("Marcha turca (marcha_turca)")});
    QCOMPARE(NumberOf(*window, QStringLiteral("Marcha turca (marcha_turca)")), 168);

    // The words are still in the box, so the button repeats the same search. Again exactly one row
    // is expected: new results replace the old ones and are not added below them.
    Click(*window, "picabuscar");
    QCOMPARE(ListTexts(*window), QStringList{QStringLiteral("Marcha turca (marcha_turca)")});
  }

  void SearchWithoutResultsSaysSo() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    Search(*window, QStringLiteral("zzzz ninguna"));
    QCOMPARE(ListTexts(*window), QStringList({QString::fromUtf8(kNoMelodyFound),
                                              QString::fromUtf8(kTryFewerWords)}));
    // The hint is a list row like the others and can become the current one. Downloading it must
    // do nothing, not even show a message.
    Select(*window, QString::fromUtf8(kNoMelodyFound));
    Click(*window, "picdescargar");
    QVERIFY(rig.dialogs.shown.empty());
  }

  void RandomListShowsTitlesWithNames() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    Click(*window, "picazar");
    const QStringList texts = ListTexts(*window);
    QVERIFY(!texts.isEmpty());
    // The choice is random, so only the shape of a row can be checked, as in "Marcha turca
    // (marcha_turca)": a space and an opening bracket somewhere, and a closing bracket at the end.
    for (const QString& text : texts) QVERIFY2(text.endsWith(')') && text.contains(" ("), qPrintable(text));
  }

  // The downloaded melody is stored with its sharps escaped and listed the
  // next time the repertoire view is entered.
  void DownloadStoresTheMelodyInTheRepertoire() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    Search(*window, QStringLiteral("marcha turca"));
    Click(*window, "picdescargar");  // nothing selected
    QVERIFY(rig.dialogs.shown.empty());
    Select(*window, QStringLiteral("Marcha turca (marcha_turca)"));
    Click(*window, "picdescargar");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0].text, std::string(kDownloadedMessage));
    QCOMPARE(rig.dialogs.shown[0].icon, DialogIcon::Information);

    // The file is called after the melody's name and its catalogue number: marcha_turca and 168
    // give marcha_turca.168.
    std::optional<std::string> line = ReadFirstLine(rig.ProgramFolder() + "/melodias/marcha_turca.168");
    QVERIFY(line.has_value());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The sharp of the third note is stored as "nez6vrn".
    QVERIFY(line->rfind("Marcha turca:d=16,o=5,b=125:b,a,gnez6vrn,a", 0) == 0);

    Click(*window, "cmdrepertorio");
    // The repertoire shows the title without its space, so "Marcha turca" is looked up as
    // "Marchaturca". The number is the one in the file's extension.
    QCOMPARE(NumberOf(*window, QStringLiteral("Marchaturca (marcha_turca)")), 168);
  }

  // The RTTTL half sends the text as typed; the catalogue refuses a copy.
  void RtttlUploadReachesTheCatalogueOnce() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    Control<QPlainTextEdit>(*window, "txtrtttlsube")
        ->setPlainText(QStringLiteral("Subida:d=4,o=5,b=125:8c#6,8d"));
    Click(*window, "cmdsubirmelortttl");
    QCOMPARE(rig.dialogs.Texts(), std::vector<std::string>{kUploadedMessage});
    // The pending text holds the escaped form although the box holds a plain "#": 8c#6 becomes
    // 8cnez6vrn6, and 8d is unchanged.
    QCOMPARE(window->PendingRtttl(), std::string("Subida:d=4,o=5,b=125:8cnez6vrn6,8d"));
    // The box still holds the same text, so this second click sends a copy. The recorded dialogs
    // pile up, which is why the next check looks at the last one.
    Click(*window, "cmdsubirmelortttl");
    QCOMPARE(rig.dialogs.Texts().back(), std::string(kAlreadyThereMessage));

    Click(*window, "cmdbuscar");
    Search(*window, QStringLiteral("Subida"));
    // The title and the name are the same here, so the row reads "Subida" with no name in
    // brackets.
    QCOMPARE(NumberOf(*window, QStringLiteral("Subida")), 28);
  }

  void RtttlUploadRefusesAnInvalidMelody() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    // Unlike the accepted melodies, this one gives no b= value. The message names it "nada", the
    // part before the first colon.
    Control<QPlainTextEdit>(*window, "txtrtttlsube")->setPlainText(QStringLiteral("nada:d=4,o=5:c"));
    Click(*window, "cmdsubirmelortttl");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0].text, NotRtttlMessage("nada"));
    QCOMPARE(rig.dialogs.shown[0].icon, DialogIcon::Exclamation);
  }

  // The composer half uploads the RTTTL it builds, under the name box's text.
  void ComposerUploadSendsTheBuiltRtttl() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    QTest::keyClicks(Control<QLineEdit>(*window, "txtcomponombremelodia"), QStringLiteral("Compuesta"));
    QTest::keyClicks(Control<QComboBox>(*window, "txtcompoTempo")->lineEdit(), QStringLiteral("140"));
    Control<QPlainTextEdit>(*window, "txtmelodiacompo")->setPlainText(QStringLiteral("4f1, 8a1, 8.#a2"));
    Click(*window, "cmdsubecompo");
    QCOMPARE(rig.dialogs.Texts(), std::vector<std::string>{kUploadedMessage});
    // With the defaults d=4 and o=5, 4f1 shrinks to f, since composer octave 1 is octave 5 here.
    // 8a1 keeps only its length, 8a. In 8.#a2 the sharp and the dot move behind the note and
    // octave 2 becomes 6, which gives 8a, the escaped sharp, then ".6".
    QCOMPARE(window->PendingRtttl(), std::string("Compuesta:d=4,o=5,b=140:f,8a,8anez6vrn.6"));
  }

  void ComposerUploadRefusesBracketsInTheName() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    QTest::keyClicks(Control<QLineEdit>(*window, "txtcomponombremelodia"), QStringLiteral("Mal (nombre)"));
    QTest::keyClicks(Control<QComboBox>(*window, "txtcompoTempo")->lineEdit(), QStringLiteral("140"));
    // The melody box is still empty at this point, yet the name is the only complaint expected,
    // and no RTTTL may be left pending.
    Click(*window, "cmdsubecompo");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0].title, std::string("Nombre no válido"));
    QVERIFY(window->PendingRtttl().empty());
  }

  // A catalogue that cannot be reached is no empty result: the user is told,
  // in the words of the download and upload failures, and the list stays empty.
  void UnreachableCatalogueSaysSo_data() {
    QTest::addColumn<QString>("words");  // empty: the random list
    QTest::newRow("search") << QStringLiteral("marcha");
    QTest::newRow("random") << QString();
  }
  void UnreachableCatalogueSaysSo() {
    QFETCH(QString, words);
    ShellRig rig;
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    if (words.isEmpty()) {
      Click(*window, "picazar");
    } else {
      Search(*window, words);
    }
    QVERIFY(ListTexts(*window).isEmpty());
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0],
             (DialogMessage{kProgramTitle, kCatalogueUnreachableMessage, DialogIcon::Exclamation}));
  }

  // A catalogue that takes the connection and never answers: the window
  // shows the request running, the views still switch, the search actions
  // wait, and "Cancelar" ends the wait with a message that says so.
  void HangingSearchCanBeCancelledWhileTheViewsSwitch() {
    // Declared before the rig so that it is destroyed after it: the window and its requests are
    // gone before the listener closes.
    SilentListener silent;
    ShellRig rig(silent.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    auto* activity = Control(*window, "actividadCatalogo");
    QVERIFY(activity->isHidden());
    bool checked = false;
    // Has to be set up before the search, because Search does not return while the request runs.
    // The callback fires from the event loop inside that wait. A QVERIFY that fails in it leaves
    // only the lambda, so "checked" stays false and the outer test sees that the steps were not
    // completed.
    WhenReady([activity] { return activity->isVisible(); }, [&] {
      QVERIFY(!Control(*window, "picabuscar")->isEnabled());
      QVERIFY(!Control(*window, "picdescargar")->isEnabled());
      Click(*window, "cmdrepertorio");
      QCOMPARE(window->CurrentView(), int(kRepertoireView));
      Click(*window, "cmdbuscar");
      QCOMPARE(window->CurrentView(), int(kSearchView));
      QVERIFY(rig.dialogs.shown.empty());
      Click(*window, "cmdcancelar");
      checked = true;
    });
    Search(*window, QStringLiteral("tema"));
    QVERIFY(checked);
    // Comparing the whole list of texts also proves that a cancelled request is not reported a
    // second time as an unreachable catalogue.
    QCOMPARE(rig.dialogs.Texts(), std::vector<std::string>{kRequestCancelledMessage});
    QVERIFY(ListTexts(*window).isEmpty());
    QVERIFY(activity->isHidden());
    QVERIFY(Control(*window, "picabuscar")->isEnabled());
  }

  // An upload the catalogue turns down shows its reason, not the advice to
  // try again later.
  void RefusedUploadShowsTheCatalogueReason() {
    const std::string reason = "No se ha guardado la melodía: el catálogo no la quiere.";
    // Only the upload address is refused, matched by its start so that anything may follow the
    // path. Every other request gets an empty 200. The lambda holds the reason by reference, so
    // the string must outlive the server.
    ScriptedHttpServer refusing([&reason](const std::string& target) {
      if (target.starts_with("/uploadertonos.php")) return ScriptedReply{400, reason};
      return ScriptedReply{200, ""};
    });
    ShellRig rig(refusing.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    Control<QPlainTextEdit>(*window, "txtrtttlsube")
        ->setPlainText(QStringLiteral("Rechazada:d=4,o=5,b=125:c"));
    Click(*window, "cmdsubirmelortttl");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0], (DialogMessage{kProgramTitle, reason, DialogIcon::Exclamation}));
  }

  // Without a catalogue the start page, the banner and page 906 show our
  // own page, never the browser engine's error page.
  void PagesWithoutTheCatalogueShowOurOwnPage() {
    const QString offline = QStringLiteral("Sin conexión con el catálogo");
    ShellRig rig;
    auto window = rig.OpenMainWindow();
    auto* browser = Control<QWebEngineView>(*window, "WebBrowser1");
    // Pages load asynchronously, so the title is polled for up to 20 seconds instead of being read
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(browser->title(), offline, 20000);
    Click(*window, "cmdbuscar");
    QTRY_COMPARE_WITH_TIMEOUT(Control<QWebEngineView>(*window, "navbanner")->title(), offline, 20000);
    // The start page has already left the offline title in this browser. Without another title in
    // between, the last check would pass even if the button for page 906 did nothing.
    browser->setHtml(QStringLiteral("<title>otra</title>"));
    QTRY_COMPARE_WITH_TIMEOUT(browser->title(), QStringLiteral("otra"), 20000);
    Click(*window, "cmd906");
    QTRY_COMPARE_WITH_TIMEOUT(browser->title(), offline, 20000);
  }

 private:
  SeededCatalogue catalogue_;
};

}  // namespace tv::testing

TV_SHELL_TEST_MAIN(tv::testing::CatalogueViewsTest)
#include "catalogue_views_test.moc"
