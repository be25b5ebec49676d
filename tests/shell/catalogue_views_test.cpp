// The search and upload views against a real tonoverbena-catalogo: search,
// random list, download into the repertoire, and both halves of the upload.
#include <fstream>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "catalogue/download.h"
#include "catalogue/list_entry.h"
#include "catalogue/upload.h"
#include "core/melody_file.h"
#include "shell_rig.h"

namespace tv::testing {
namespace {

// Keeps the order of the list on screen, so comparisons check order as well as content.
QStringList ListTexts(const QWidget& window) {
  auto* list = Control<QListWidget>(window, "List1");
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// The number travels with the entry as user data rather than in its text. It is the one that ends
// the melody's file name, 168 for marcha_turca.168, and -1 means that no entry has exactly this
// text.
int NumberOf(const QWidget& window, const QString& text) {
  auto* list = Control<QListWidget>(window, "List1");
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? -1 : found.first()->data(Qt::UserRole).toInt();
}

// Without an exact match the selection stays as it was.
void Select(const QWidget& window, const QString& text) {
  auto* list = Control<QListWidget>(window, "List1");
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  if (!found.isEmpty()) list->setCurrentItem(found.first());
}

// Clears the box first, because keyClicks adds to what is there, and searches through real key
// events so that the handling of Enter is tested too.
void Search(const QWidget& window, const QString& words) {
  auto* box = Control<QLineEdit>(window, "txtbuscar");
  box->clear();
  QTest::keyClicks(box, words);
  QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

// One server serves all the tests, while each test has its own rig with a separate repertoire and
// settings. Uploads therefore stay in the catalogue for the tests that follow, and a new upload
// test needs a melody name that no other test uses.
class CatalogueViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this first and skips the other tests if it fails, so a server that did not start
  // gives one clear failure.
  void initTestCase() { QVERIFY(!catalogue_.BaseUrl().empty()); }

  // Enter in the words box searches; a title that differs from its name shows both.
  void SearchListsTheCatalogueMelodies() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    Search(*window, QStringLiteral("marcha turca"));
    QCOMPARE(ListTexts(*window), QStringList{QStringLiteral("Marcha turca (marcha_turca)")});
    QCOMPARE(NumberOf(*window, QStringLiteral("Marcha turca (marcha_turca)")), 168);

    // The button must give the same single entry, which also shows that a new search replaces the
    // list instead of adding to it.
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
    // The two notices are ordinary list entries that can be selected, but they stand for no
    // melody, so downloading one must do nothing.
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
    // Here the name in brackets is expected on every entry, unlike in the search list, which shows
    // a title equal to its name alone.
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
    // With nothing selected the button must be silent, which also leaves the message count at zero
    // for the check below.
    QVERIFY(rig.dialogs.shown.empty());
    Select(*window, QStringLiteral("Marcha turca (marcha_turca)"));
    Click(*window, "picdescargar");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0].text, std::string(kDownloadedMessage));
    QCOMPARE(rig.dialogs.shown[0].icon, DialogIcon::Information);

    // The repertoire file is named after the entry: name, dot, number.
    std::optional<std::string> line = ReadFirstLine(rig.ProgramFolder() + "/melodias/marcha_turca.168");
    QVERIFY(line.has_value());
    // rfind with position 0 tests the beginning only; the rest of the melody is left open.
    QVERIFY(line->rfind("Marcha turca:d=16,o=5,b=125:b,a,gnez6vrn,a", 0) == 0);

    // Entering the view is what rereads the folder. The repertoire shows the title without blanks,
    // hence Marchaturca where the search list has Marcha turca.
    Click(*window, "cmdrepertorio");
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
    // The pending text holds the sharp escaped although it was typed as #.
    QCOMPARE(window->PendingRtttl(), std::string("Subida:d=4,o=5,b=125:8cnez6vrn6,8d"));
    // The box still holds the same text, so this second click sends a copy.
    Click(*window, "cmdsubirmelortttl");
    QCOMPARE(rig.dialogs.Texts().back(), std::string(kAlreadyThereMessage));

    Click(*window, "cmdbuscar");
    Search(*window, QStringLiteral("Subida"));
    // The 28 is the length with the sharp as one character: 21 up to and including the second
    // colon, plus 7 for 8c#6,8d.
    QCOMPARE(NumberOf(*window, QStringLiteral("Subida")), 28);
  }

  void RtttlUploadRefusesAnInvalidMelody() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    // The header lacks its tempo, and the message names the melody by the text before the first
    // colon.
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
    // The keys go to the line edit inside the combo box, where the tempo is typed.
    QTest::keyClicks(Control<QComboBox>(*window, "txtcompoTempo")->lineEdit(), QStringLiteral("140"));
    Control<QPlainTextEdit>(*window, "txtmelodiacompo")->setPlainText(QStringLiteral("4f1, 8a1, 8.#a2"));
    Click(*window, "cmdsubecompo");
    QCOMPARE(rig.dialogs.Texts(), std::vector<std::string>{kUploadedMessage});
    // The header takes d=4 and o=5 as defaults, and composer octave 1 is RTTTL octave 5. So 4f1
    // becomes a bare f, 8a1 becomes 8a, and 8.#a2 becomes 8a with an escaped sharp, then the dot,
    // then octave 6.
    QCOMPARE(window->PendingRtttl(), std::string("Compuesta:d=4,o=5,b=140:f,8a,8anez6vrn.6"));
  }

  void ComposerUploadRefusesBracketsInTheName() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    QTest::keyClicks(Control<QLineEdit>(*window, "txtcomponombremelodia"), QStringLiteral("Mal (nombre)"));
    QTest::keyClicks(Control<QComboBox>(*window, "txtcompoTempo")->lineEdit(), QStringLiteral("140"));
    // The melody box is left untouched, yet the complaint is about the name, so the name is
    // checked first.
    Click(*window, "cmdsubecompo");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0].title, std::string("Nombre no válido"));
    // Nothing may be left pending after a refusal.
    QVERIFY(window->PendingRtttl().empty());
  }

  // A catalogue that does not answer gives the no-result entries and no box.
  void UnreachableCatalogueListsNoResults() {
    // Built without the seeded catalogue's address, although that server is running.
    ShellRig rig;
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    Search(*window, QStringLiteral("marcha"));
    QCOMPARE(ListTexts(*window), QStringList({QString::fromUtf8(kNoMelodyFound),
                                              QString::fromUtf8(kTryFewerWords)}));
    QVERIFY(rig.dialogs.shown.empty());
  }

 private:
  // Lives as long as the test object, so the server is started once and stopped after the last
  // test.
  SeededCatalogue catalogue_;
};

}  // namespace tv::testing

TV_SHELL_TEST_MAIN(tv::testing::CatalogueViewsTest)
#include "catalogue_views_test.moc"
