// The main window's views: switching, what each shows and hides, the
// repertoire list, a conversion, the options view and the upload view's keys.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>
#include <QWebEngineView>

#include "app/model_setting.h"
#include "shell/splash_window.h"
#include "shell_rig.h"
#include "support/run_program.h"

namespace tv::testing {
namespace {

// Each set names exactly the controls one view leaves unhidden. The tests compare whole sets, so a
// control added to a view must be added here too, or that view's comparisons fail.
const std::set<std::string> kSearchControls = {"txtbuscar", "List1", "picabuscar", "picazar",
                                               "picdescargar", "navbanner"};
// "List1" is also in the search set: both views show the same list widget, so its entries have to
// change with the view and not just its visibility.
const std::set<std::string> kRepertoireControls = {
    "List1",   "lbltextresult", "Label1",        "textresultado", "Textavisos", "Label2",
    "texttempo", "picreproducir", "picconvertir", "picimprimir",  "navbanner"};
const std::set<std::string> kOptionsControls = {"Label4", "cmbmarcas", "Label3", "cmbformatos",
                                                "navbanner"};
const std::set<std::string> kUploadControls = {
    "lbltitulocompo", "lblformatocompo",   "lblporfacomprueba", "lblMsg",
    "lblnombremelodiasube", "txtcomponombremelodia", "lbltemposube", "txtcompoTempo",
    "txtmelodiacompo", "cmdscuchacumpo",   "cmdsubecompo",      "lbltitulortttl",
    "labelformatortttl", "txtrtttlsube",   "cmdscuchartttl",    "cmdsubirmelortttl",
    "navbanner"};
// The start page and page 906 both show the browser alone. This set can't tell them apart, so
// tests of either also compare CurrentView().
const std::set<std::string> kPageControls = {"WebBrowser1"};

// Every control a view may show, whether shown now or not.
std::set<std::string> AllViewControls() {
  // The union of the five sets. Controls shared by several views, such as "navbanner", are kept
  // once.
  std::set<std::string> all;
  for (const auto* set : {&kSearchControls, &kRepertoireControls, &kOptionsControls,
                          &kUploadControls, &kPageControls}) {
    all.insert(set->begin(), set->end());
  }
  // "rtf" belongs to no view's set. Listing it here makes a view that shows it fail its
  // comparison.
  all.insert("rtf");
  return all;
}

// Asks isHidden() and not !isVisible(): a child of a window that isn't on screen is invisible
// without being hidden, so the result reflects what the view chose. A name that no control carries
// ends the run through Control's qFatal.
std::set<std::string> ShownControls(const QWidget& window) {
  std::set<std::string> shown;
  for (const std::string& name : AllViewControls()) {
    if (!Control(window, name.c_str())->isHidden()) shown.insert(name);
  }
  return shown;
}

// Reads the settings file object, not the model the Application holds, so it tells when a choice
// was really stored. An empty result means that none was.
QString ModelSetting(ShellRig& rig) { return QString::fromStdString(rig.settings.Get(kModelSetting)); }

// Keeps the order and the leading blanks of the entries, so a comparison checks both.
QStringList Items(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

// Maps each entry's text to the number kept under Qt::UserRole. The map sorts by text, so
// comparisons ignore the order of the rows, and two rows with the same text would count as one.
std::map<QString, int> ListEntries(const QWidget& window) {
  auto* list = Control<QListWidget>(window, "List1");
  std::map<QString, int> entries;
  for (int i = 0; i < list->count(); ++i) {
    entries[list->item(i)->text()] = list->item(i)->data(Qt::UserRole).toInt();
  }
  return entries;
}

// Takes the whole text as listed, for example "Titulo (abc)", not the file's name. A failing
// QVERIFY marks the test as failed but returns only from this helper; the calling test goes on.
void SelectEntry(const QWidget& window, const QString& text) {
  auto* list = Control<QListWidget>(window, "List1");
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY(!found.isEmpty());
  list->setCurrentItem(found.first());
}

}  // namespace

// Stands in for the user's web browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public slots:
  // QDesktopServices finds this slot by its name at run time, so the name must match the string
  // given to setUrlHandler and the slot must take a single QUrl.
  void Open(const QUrl& url) { urls << url; }

 public:
  QList<QUrl> urls;
};

// QtTest runs each private slot as a test, once per row when a slot of the same name with "_data"
// exists. The tests share one catalogue, but each builds its own ShellRig, so settings, melody
// files and recorded calls don't pass from one to the next.
class ViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before the other slots and runs none of them if it fails, so a catalogue
  // without an address stops the suite here instead of failing test by test.
  void initTestCase() { QVERIFY(!catalogue_.BaseUrl().empty()); }

  void LoadingShowsTheStartPageOnly() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    // CurrentView() is compared as an int, and QCOMPARE wants the same type on both sides, hence
    // the cast of the view's constant.
    QCOMPARE(window->CurrentView(), int(kStartPageView));
    QCOMPARE(window->WindowReady(), 1);
    QCOMPARE(ShownControls(*window), kPageControls);
    QCOMPARE(window->windowTitle(), QStringLiteral("TonoVerbena"));
  }

  // One row per area button: the button to click, the view number it must lead to and the controls
  // expected there. The row is named after the button, so a failure tells which area broke.
  void EachViewShowsItsControlsAndHidesTheOthers_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("expected");
    // Joins the control names into one string because a test column needs a type known to Qt's
    // meta-type system. The test splits it again at the commas, which no control name contains.
    auto row = [](const char* area, int view, const std::set<std::string>& controls) {
      QStringList names;
      for (const auto& name : controls) names << QString::fromStdString(name);
      QTest::newRow(area) << QString::fromLatin1(area) << view << names.join(',');
    };
    row("cmdbuscar", kSearchView, kSearchControls);
    row("cmdrepertorio", kRepertoireView, kRepertoireControls);
    row("cmdopciones", kOptionsView, kOptionsControls);
    row("cmdinicio", kUploadView, kUploadControls);
    row("cmd906", kPage906View, kPageControls);
  }

  // From every view to every other one: the entered view's controls only.
  void EachViewShowsItsControlsAndHidesTheOthers() {
    QFETCH(QString, area);
    QFETCH(int, view);
    QFETCH(QString, expected);
    std::set<std::string> controls;
    for (const QString& name : expected.split(',')) controls.insert(name.toStdString());
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    // With five rows and five starting areas this covers 25 moves. Five of them click the same
    // area twice, and that second click must leave the view as it was.
    for (const char* from : {"cmdbuscar", "cmdrepertorio", "cmdopciones", "cmdinicio", "cmd906"}) {
      Click(*window, from);
      Click(*window, area.toLatin1().constData());
      QCOMPARE(window->CurrentView(), view);
      QCOMPARE(ShownControls(*window), controls);
    }
  }

  void HideCurrentViewHidesTheViewButKeepsItsNumber() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    for (const char* area : {"cmdbuscar", "cmdrepertorio", "cmdopciones", "cmdinicio", "cmd906"}) {
      Click(*window, area);
      // The number is read before hiding, so the comparison below shows that HideCurrentView()
      // changes only what is seen.
      const int view = window->CurrentView();
      window->HideCurrentView();
      QCOMPARE(window->CurrentView(), view);
      std::set<std::string> shown = ShownControls(*window);
      // The banner is left out of the check: it may stay shown or be hidden, but each of the
      // view's other controls must be gone.
      shown.erase("navbanner");
      QVERIFY2(shown.empty(), area);
    }
  }

  // From the start page the same browser shows page 906: nothing is hidden,
  // the banner stays hidden, and a second click loads nothing.
  void Page906ReusesTheStartPageBrowser() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    auto* browser = Control<QWebEngineView>(*window, "WebBrowser1");
    // The spy is set up before the click so that the end of the load can't be missed. The 30
    // seconds further down are only an upper limit; the wait returns as soon as the signal comes.
    QSignalSpy finished(browser, &QWebEngineView::loadFinished);
    Click(*window, "cmd906");
    QCOMPARE(window->CurrentView(), int(kPage906View));
    QCOMPARE(ShownControls(*window), kPageControls);
    QCOMPARE(browser->page()->requestedUrl().path(), QStringLiteral("/mini906.php"));
    QVERIFY(finished.wait(30000));
    // Created only after the first load has finished, so a start seen here can come only from the
    // second click. The test passes when wait() runs out its half second without one.
    QSignalSpy loads(browser, &QWebEngineView::loadStarted);
    Click(*window, "cmd906");
    QVERIFY(!loads.wait(500));
  }

  // The query must carry the text of ver.dat up to the first comma, without the line end and with
  // the blank encoded: "Beta 0.8,extra" gives "version=Beta%200.8".
  void StartPageCarriesTheVersion_data() {
    QTest::addColumn<QByteArray>("verDat");
    QTest::addColumn<QString>("query");
    QTest::newRow("version") << QByteArray("Beta 0.8\r\n") << QStringLiteral("version=Beta%200.8");
    QTest::newRow("first field") << QByteArray("Beta 0.8,extra\r\n")
                                 << QStringLiteral("version=Beta%200.8");
    // An empty value means that the file is absent, not that it is empty: the test then writes
    // none, and the query must still have its "version=" with nothing after it.
    QTest::newRow("no ver.dat") << QByteArray() << QStringLiteral("version=");
  }

  void StartPageCarriesTheVersion() {
    QFETCH(QByteArray, verDat);
    QFETCH(QString, query);
    ShellRig rig(catalogue_.BaseUrl());
    const QString verPath = QString::fromStdString(rig.ProgramFolder() + "/ver.dat");
    // Removes whatever ver.dat the prepared program folder holds, so the row without a file really
    // runs without one.
    QFile::remove(verPath);
    if (!verDat.isEmpty()) {
      // The file object lives only in this block. Its destructor closes the file, so the text is
      // on disk before the splash is made.
      QFile file(verPath);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(verDat);
    }
    { SplashWindow splash(*rig.context, [] {}); }
    // The window is opened after the splash has come and gone, with ver.dat already in place. The
    // splash gets an empty callback, so it opens no window of its own here.
    auto window = rig.OpenMainWindow();
    const QUrl start = Control<QWebEngineView>(*window, "WebBrowser1")->page()->requestedUrl();
    // FullyEncoded keeps the "%20" as it is in the address; the default form would show a plain
    // blank and the comparison would fail.
    QCOMPARE(start.toString(QUrl::FullyEncoded),
             QString::fromStdString(catalogue_.BaseUrl()) + "/mini.php?" + query);
  }

  // A file per melody, listed by the first line's title and the file's number;
  // the list is read again only when the view is entered from another.
  void RepertoireListsTheMelodyFolder() {
    ShellRig rig(catalogue_.BaseUrl());
    rig.AddMelody("Alfa.10", "Alfa:d=4,o=5,b=125:c\r\n");
    rig.AddMelody("Beta.20", "Otro:d=4,o=5,b=125:c\r\n");
    rig.AddMelody("Mi Tema.12", "Mi Tema:d=4,o=5,b=125:c\r\n");
    // This file must not be listed: its extension is not a number, so there is no melody number to
    // keep with the entry.
    rig.AddMelody("Prueba.txt", "Prueba:d=4,o=5,b=125:c\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    // A title equal to the file's name stands alone; otherwise the name follows in brackets. "Mi
    // Tema" loses its blank in the title, and "MiTema" then differs from the file's name, so it
    // gets the brackets as well.
    const std::map<QString, int> expected = {
        {QStringLiteral("Alfa"), 10}, {QStringLiteral("Otro (Beta)"), 20},
        {QStringLiteral("MiTema (Mi Tema)"), 12}};
    QCOMPARE(ListEntries(*window), expected);

    // The new file is added while the repertoire is already open. Clicking the area again must
    // leave the old three entries.
    rig.AddMelody("Gamma.30", "Gamma:d=4,o=5,b=125:c\r\n");
    Click(*window, "cmdrepertorio");
    QCOMPARE(ListEntries(*window), expected);
    Click(*window, "cmdbuscar");
    // The search view uses the same list widget, so the repertoire's entries must be gone from it.
    QVERIFY(ListEntries(*window).empty());
    Click(*window, "cmdrepertorio");
    // Coming back from the search view reads the folder again: the three melodies from before and
    // Gamma.
    QCOMPARE(ListEntries(*window).size(), std::size_t(4));
    QCOMPARE(ListEntries(*window).at(QStringLiteral("Gamma")), 30);
  }

  // A huge melody file (here 1 GiB, sparse) costs the list no more than a
  // small one; every other melody is still listed and the program goes on.
  void RepertoireListsEveryMelodyBesideAHugeFile() {
    ShellRig rig(catalogue_.BaseUrl());
    rig.AddMelody("Alfa.10", "Alfa:d=4,o=5,b=125:c\r\n");
    rig.AddMelody("Enorme.20", "Enorme:d=4,o=5,b=125:");
    // Growing the file fills it with zero bytes up to 1,073,741,824. It has no line break, so its
    // first line runs to the very end, and the title has to be found without reading that line
    // whole.
    std::filesystem::resize_file(rig.ProgramFolder() + "/melodias/Enorme.20", std::uintmax_t{1} << 30);
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    const std::map<QString, int> expected = {{QStringLiteral("Alfa"), 10}, {QStringLiteral("Enorme"), 20}};
    QCOMPARE(ListEntries(*window), expected);
  }

  // An empty result means that the test asks only for some text, as in the composer row. An empty
  // tempo is a real expectation: the field must be blank.
  void ConversionFillsTheFourControlsAndEnablesPrinting_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("tempo");
    QTest::newRow("rtttl") << QStringLiteral(" RTTTL (cable)")
                           << QStringLiteral("Melodia tema para Nokia en formato RTTTL.")
                           << QStringLiteral("tema:d=4,o=5,b=125:8c#6,8d") << QString();
    QTest::newRow("composer") << QStringLiteral(" Compositor")
                              << QStringLiteral("Melodia tema para Nokia en formato de compositor.")
                              << QString() << QStringLiteral("125");
  }

  void ConversionFillsTheFourControlsAndEnablesPrinting() {
    QFETCH(QString, model);
    QFETCH(QString, caption);
    QFETCH(QString, result);
    QFETCH(QString, tempo);
    ShellRig rig(catalogue_.BaseUrl());
    // The model is set in both places: in the settings file and in the running Application, which
    // was already built with the rig.
    rig.settings.Set(kModelSetting, model.toStdString());
    rig.app->SetSelectedModel(model.toStdString());
    // The file writes the sharp in its own way: "8cnez6vrn6" must come out as "8c#6", with
    // "nez6vrn" in the place of "#". The RTTTL row checks this exactly.
    rig.AddMelody("tema.12", "tema:d=4,o=5,b=125:8cnez6vrn6,8d\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    auto* print = Control<QToolButton>(*window, "picimprimir");
    // Printing starts disabled and must stay so until a conversion has succeeded, which is why it
    // is checked three times in this test.
    QVERIFY(!print->isEnabled());

    Click(*window, "picconvertir");  // nothing selected: nothing happens
    QVERIFY(!print->isEnabled());
    QCOMPARE(Control<QLabel>(*window, "lbltextresult")->text(), QString());

    SelectEntry(*window, QStringLiteral("tema"));
    Click(*window, "picconvertir");
    QCOMPARE(Control<QLabel>(*window, "lbltextresult")->text(), caption);
    const QString shown = Control<QPlainTextEdit>(*window, "textresultado")->toPlainText();
    if (result.isEmpty()) {
      QVERIFY(!shown.isEmpty());
    } else {
      QCOMPARE(shown, result);
    }
    QVERIFY(Control<QPlainTextEdit>(*window, "Textavisos")->toPlainText().startsWith("Est"));
    QCOMPARE(Control<QLineEdit>(*window, "texttempo")->text(), tempo);
    QVERIFY(print->isEnabled());
    // The advice goes into the view's own controls, so a successful conversion must open no
    // message box.
    QVERIFY(rig.dialogs.shown.empty());
  }

  // The rig starts with no model chosen. The request to choose one appears in the advice field,
  // and the result field must stay empty.
  void ConversionWithoutAModelAsksForOne() {
    ShellRig rig(catalogue_.BaseUrl());
    rig.AddMelody("tema.12", "tema:d=4,o=5,b=125:8c\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    SelectEntry(*window, QStringLiteral("tema"));
    Click(*window, "picconvertir");
    QCOMPARE(Control<QPlainTextEdit>(*window, "Textavisos")->toPlainText(),
             QString::fromUtf8(kChooseModelInstruction));
    QCOMPARE(Control<QPlainTextEdit>(*window, "textresultado")->toPlainText(), QString());
  }

  // Leaving the options view stores the model where the command line reads it,
  // and the next window shows it again.
  void OptionsStoreTheModelAndShowItAgain() {
    ShellRig rig(catalogue_.BaseUrl());
    {
      auto window = rig.OpenMainWindow();
      Click(*window, "cmdopciones");
      auto* brands = Control<QComboBox>(*window, "cmbmarcas");
      auto* models = Control<QComboBox>(*window, "cmbformatos");
      // What the view shows when no model is stored: the default brand and the first choice made
      // for it.
      QCOMPARE(brands->currentText(), QStringLiteral("Samsung"));
      QCOMPARE(models->currentText(), QStringLiteral(" Pulsaciones tipo 1"));
      // Changing the brand refills the model list and selects its first entry, so the brand has to
      // be set before a model is picked.
      brands->setCurrentIndex(0);
      QCOMPARE(Items(*models),
               QStringList({" RTTTL (cable)", " RTTTL (cable-Tempo125)", " Compositor",
                            "3210,3310,3330,3390,8250", " Pulsaciones", " OTT (Smart Messaging)"}));
      QCOMPARE(models->currentIndex(), 0);
      models->setCurrentIndex(3);
      // Picking a model changes only the combo box. The setting is still empty here and is written
      // by the click on another area that follows.
      QCOMPARE(ModelSetting(rig), QString());
      Click(*window, "cmdbuscar");
      QCOMPARE(ModelSetting(rig), QStringLiteral("3210,3310,3330,3390,8250"));
    }
    // The command line is a separate process. It shares the program folder through "--home" and
    // the settings through XDG_CONFIG_HOME, so it finds the model only if it has reached the disk.
    ProgramRun cli = RunProgram(TV_CLI, {"--home", rig.ProgramFolder(), "model"},
                                {"XDG_CONFIG_HOME=" + rig.ConfigHome()});
    QCOMPARE(QString::fromStdString(cli.out).trimmed(), QStringLiteral("3210,3310,3330,3390,8250"));

    // A new Application over the same settings stands for the next start of the program: the model
    // must come from the stored setting, not from the memory of the old object.
    rig.app = std::make_unique<Application>(rig.ProgramFolder(), rig.TempFolder(), rig.dialogs,
                                            rig.settings);
    // This window needs a context that refers to the new Application. The catalogue, the player
    // and the HTTP client are still the rig's.
    ShellContext context{*rig.app, rig.context->catalogue, rig.player, "", rig.http};
    MainWindow window(context);
    Click(window, "cmdopciones");
    QCOMPARE(Control<QComboBox>(window, "cmbmarcas")->currentText(), QStringLiteral("Nokia"));
    QCOMPARE(Control<QComboBox>(window, "cmbformatos")->currentText(),
             QStringLiteral("3210,3310,3330,3390,8250"));
  }

  // A text typed in is stored as typed and shown again under the default brand.
  void OptionsKeepATypedModel() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdopciones");
    auto* models = Control<QComboBox>(*window, "cmbformatos");
    // The text has a leading blank and an accented letter on purpose: neither may be trimmed or
    // damaged on the way to the settings and back.
    models->setEditText(QStringLiteral(" Mi móvil"));
    Click(*window, "cmdinicio");
    QCOMPARE(ModelSetting(rig), QStringLiteral(" Mi móvil"));
    Click(*window, "cmdopciones");
    QCOMPARE(Control<QComboBox>(*window, "cmbmarcas")->currentText(), QStringLiteral("Samsung"));
    QCOMPARE(models->currentText(), QStringLiteral(" Mi móvil"));
  }

  // Entering the view a second time must not append the brands again, which would give sixteen
  // entries.
  void OptionsOpenedTwiceListEightBrands() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdopciones");
    Click(*window, "cmdrepertorio");
    Click(*window, "cmdopciones");
    QCOMPARE(Items(*Control<QComboBox>(*window, "cmbmarcas")),
             QStringList({"Nokia", "Kyocera", "Samsung", "EMS", "Motorola", "Ericsson",
                          "Mitsubishi Trium", "Siemens"}));
  }

  void ClosingTheWindowStoresNothing() {
    ShellRig rig(catalogue_.BaseUrl());
    rig.settings.Set(kModelSetting, " IMelody");
    rig.app->SetSelectedModel(" IMelody");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdopciones");
    // " IMelody" is found under EMS, so the stored model decides the brand shown. Choosing brand 0
    // next leaves a pending choice that differs from the stored one.
    QCOMPARE(Control<QComboBox>(*window, "cmbmarcas")->currentText(), QStringLiteral("EMS"));
    Control<QComboBox>(*window, "cmbmarcas")->setCurrentIndex(0);
    // The setting must survive both the closing and the destruction of the window; only a change
    // of area stores the choice.
    QVERIFY(window->close());
    window.reset();
    QCOMPARE(ModelSetting(rig), QStringLiteral(" IMelody"));
  }

  // Digits only, three at most, typed as a keyboard types them: into the
  // combo box, which has the focus. Backspace always goes through.
  void TempoFieldTakesThreeDigits() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    auto* tempo = Control<QComboBox>(*window, "txtcompoTempo");
    QCOMPARE(tempo->count(), 16);
    QCOMPARE(tempo->toolTip(), QStringLiteral("Tempo (beats per minute)"));
    tempo->setFocus();
    QCOMPARE(window->focusWidget(), tempo);
    // The letters and the dash are dropped one by one and the digits stay, so "a1b2-" leaves "12".
    QTest::keyClicks(tempo, QStringLiteral("a1b2-"));
    QCOMPARE(tempo->currentText(), QStringLiteral("12"));
    // The first 5 makes "125"; the second would be a fourth character and is refused.
    QTest::keyClicks(tempo, QStringLiteral("55"));
    QCOMPARE(tempo->currentText(), QStringLiteral("125"));
    QTest::keyClick(tempo, Qt::Key_Backspace);
    QCOMPARE(tempo->currentText(), QStringLiteral("12"));
    QTest::keyClicks(tempo, QStringLiteral(" 0"));
    QCOMPARE(tempo->currentText(), QStringLiteral("120"));
    // Tab still leaves the box for the next control.
    QTest::keyClick(tempo, Qt::Key_Tab);
    QVERIFY(window->focusWidget() != tempo);
    // Index 15 is the last of the 16 entries.
    tempo->setCurrentIndex(15);  // picking from the list is not filtered
    QCOMPARE(tempo->currentText(), QStringLiteral("225"));
    // What is pasted meets the same rule.
    tempo->setEditText(QString());
    QApplication::clipboard()->setText(QStringLiteral("9x9"));
    // A paste with a wrong character is refused whole: "9x9" leaves the box empty and is not cut
    // down to "99".
    tempo->lineEdit()->paste();
    QCOMPARE(tempo->currentText(), QString());
  }

  // Listening to a composer melody plays the RTTTL built from it; the box
  // that names it is closed before the sound is released.
  void ComposerListenPlaysTheBuiltRtttl() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    QTest::keyClicks(Control<QLineEdit>(*window, "txtcomponombremelodia"), QStringLiteral("Prueba"));
    QTest::keyClicks(Control<QComboBox>(*window, "txtcompoTempo")->lineEdit(), QStringLiteral("125"));
    Control<QPlainTextEdit>(*window, "txtmelodiacompo")->setPlainText(QStringLiteral("4f1, 8a1, 8.#a2"));
    QString boxText;
    // Must be set up before the click below, which doesn't return until the playing box has
    // closed. The text is copied while the box is open because its label is not there afterwards.
    WhenReady([] { return OpenModal("cajaReproduciendo") != nullptr; }, [&boxText] {
      boxText = Control<QLabel>(*OpenModal("cajaReproduciendo"), "lblreproduciendo")->text();
    });
    Click(*window, "cmdscuchacumpo");
    // Traced note by note: "4f1" becomes "f", since 4 is the default length and octave 1 maps to
    // the default 5; "8a1" becomes "8a"; "8.#a2" becomes "8a#.6", with octave 2 mapped to 6 and
    // the sharp and dot moved behind the note.
    QCOMPARE(QString::fromStdString(window->PendingRtttl()),
             QStringLiteral("Prueba:d=4,o=5,b=125:f,8a,8a#.6"));
    QCOMPARE(Control<QPlainTextEdit>(*window, "rtf")->toPlainText(), QStringLiteral("f,8a,8a#.6"));
    QCOMPARE(boxText, QStringLiteral("Reproduciendo melodia: Prueba"));
    QVERIFY(rig.dialogs.shown.empty());
    // The last call has to be the close, so the sound is released after it was played. The search
    // below confirms that the play did take place.
    QCOMPARE(rig.player.calls.back(), std::string("close mR2M"));
    QVERIFY(std::find(rig.player.calls.begin(), rig.player.calls.end(), "play mR2M") !=
            rig.player.calls.end());
  }

  // Only the name is typed. The test expects one message and no call to the player, so the check
  // comes before anything is opened.
  void ComposerRefusesAMissingTempo() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    QTest::keyClicks(Control<QLineEdit>(*window, "txtcomponombremelodia"), QStringLiteral("Prueba"));
    Click(*window, "cmdscuchacumpo");
    QCOMPARE(rig.dialogs.Texts(), std::vector<std::string>{"Introduce un nombre de melodía y un tempo."});
    QVERIFY(rig.player.calls.empty());
  }

  void RepertoireListenPlaysTheSelectedFile() {
    ShellRig rig(catalogue_.BaseUrl());
    rig.AddMelody("abc.7", "Titulo:d=4,o=5,b=125:8cnez6vrn6\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    Click(*window, "picreproducir");  // nothing selected
    QVERIFY(rig.player.calls.empty());
    SelectEntry(*window, QStringLiteral("Titulo (abc)"));
    // The melody plays on: the box shows how far, until "Detener" closes it.
    rig.player.progress = {std::chrono::milliseconds(1500), std::chrono::milliseconds(64000), false};
    // Set as the last step of the callback, so the check after the click proves that the box
    // appeared and that each comparison inside was reached.
    bool stopped = false;
    WhenReady([] { return OpenModal("cajaReproduciendo") != nullptr; }, [&] {
      QWidget& box = *OpenModal("cajaReproduciendo");
      QCOMPARE(box.windowTitle(), QStringLiteral("Reproduciendo"));
      QCOMPARE(Control<QLabel>(box, "lblreproduciendo")->text(),
               QStringLiteral("Reproduciendo melodia: Titulo"));
      // Times are cut to whole seconds: 1500 ms shows as 0:01 and 64000 ms as 1:04. The bar below
      // works in milliseconds and keeps the exact values.
      QCOMPARE(Control<QLabel>(box, "lbltiempo")->text(), QStringLiteral("0:01 / 1:04"));
      QCOMPARE(Control<QProgressBar>(box, "barrareproduccion")->value(), 1500);
      QCOMPARE(Control<QProgressBar>(box, "barrareproduccion")->maximum(), 64000);
      QCOMPARE(rig.player.calls.back(), std::string("play mR2M"));
      Click(box, "cmddetener");
      stopped = true;
    });
    Click(*window, "picreproducir");
    QVERIFY(stopped);
    QCOMPARE(rig.player.calls.back(), std::string("close mR2M"));
    QCOMPARE(rig.app->Record().Rtttl, std::string("Titulo:d=4,o=5,b=125:8c#6"));
    QVERIFY(rig.dialogs.shown.empty());
    // TempFolder() ends in "/", so the file name is joined without another one. The alias has to
    // be the same in the open, play and close calls.
    const std::string open = "open " + rig.TempFolder() + "rtlTmpFile.mid mR2M";
    QVERIFY(std::find(rig.player.calls.begin(), rig.player.calls.end(), open) !=
            rig.player.calls.end());
  }

  // A visible banner is reloaded on every tick of Timer1; a hidden one is not.
  // Once the melody has ended the box fills its bar and closes by itself.
  void PlaybackBoxClosesItselfAfterTheMelody() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdinicio");
    Control<QPlainTextEdit>(*window, "txtrtttlsube")->setPlainText(QStringLiteral("Fin:d=4,o=5,b=125:c"));
    // The player reports position 0 but also that the melody has ended. The box must then show the
    // full length on both sides: 2500 ms, cut to 0:02.
    rig.player.progress = {std::chrono::milliseconds(0), std::chrono::milliseconds(2500), true};
    QString time;
    WhenReady([] { return OpenModal("cajaReproduciendo") != nullptr; }, [&time] {
      time = Control<QLabel>(*OpenModal("cajaReproduciendo"), "lbltiempo")->text();
    });
    Click(*window, "cmdscuchartttl");
    QCOMPARE(time, QStringLiteral("0:02 / 0:02"));
    // The click has returned without anybody pressing a button in the box, and no modal window may
    // be left open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(rig.player.calls.back(), std::string("close mR2M"));
  }

  void BannerTimerReloadsOnlyAVisibleBanner() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    auto* timer = Control<QTimer>(*window, "Timer1");
    auto* banner = Control<QWebEngineView>(*window, "navbanner");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 60000);
    // At 50 ms the 400 ms wait covers several ticks. The banner is hidden on the start page, so
    // none of them may start a load.
    timer->setInterval(50);
    QSignalSpy loads(banner, &QWebEngineView::loadStarted);
    QVERIFY(!loads.wait(400));
    // No tick while the shown banner loads: on a busy machine each would cut
    // the load short and start it again.
    timer->setInterval(60000);
    QSignalSpy finished(banner, &QWebEngineView::loadFinished);
    Click(*window, "cmdbuscar");
    QVERIFY(finished.wait(30000));
    // Forgets the load that the click itself started, so the next one seen comes from a tick of
    // the timer.
    loads.clear();
    timer->setInterval(50);
    QVERIFY(loads.wait(30000));
    QCOMPARE(banner->url().path(), QStringLiteral("/banners.php"));
  }

  // A banner link that asks for a new window opens in the user's browser,
  // and the banner is loaded again.
  void BannerLinkOpensInTheUsersBrowser() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    UrlCatcher browser;
    // The handler applies to the whole program. While it is set, "http" links go to the catcher
    // and no real browser opens.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "Open");
    Click(*window, "cmdbuscar");
    auto* banner = Control<QWebEngineView>(*window, "navbanner");
    // The banner has to be loaded before the script runs, because a page that arrived later would
    // replace the one the script acts on.
    QVERIFY(QSignalSpy(banner, &QWebEngineView::loadFinished).wait(30000));
    QSignalSpy loads(banner, &QWebEngineView::loadStarted);
    // The script runs asynchronously, so its effect is awaited by the retrying comparison.
    // "invalid" is a reserved top-level domain, so the address can't lead to a real site.
    banner->page()->runJavaScript(
        QStringLiteral("window.open('http://ejemplo.invalid/anuncio', '_blank');"));
    QTRY_COMPARE_WITH_TIMEOUT(browser.urls.size(), 1, 30000);
    QCOMPARE(browser.urls.first(), QUrl(QStringLiteral("http://ejemplo.invalid/anuncio")));
    // The reload may already have started while the comparison above was waiting. wait() notices
    // only later signals, so the count is looked at first.
    QVERIFY(loads.count() > 0 || loads.wait(30000));
    // Takes the handler away again: the catcher is local to this test, and later tests must not
    // send their links to it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  }

  void ControlsCarryTheirTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The texts are UTF-8 literals, hence fromUtf8 when the rows are made. A "&" marks the letter
    // that works with Alt and is part of the text compared.
    const std::pair<const char*, const char*> rows[] = {
        {"picabuscar", "&Buscar melodías"},
        {"picazar", "&Melodías al Azar"},
        {"picdescargar", "&Descargar melodía"},
        {"picreproducir", "&Escuchar melodía"},
        {"picconvertir", "&Visualizar melodía"},
        {"picimprimir", "&Imprimir Melodía"},
        {"Label1", "Como introducir la melodía en tu movil:"},
        {"Label2", "Tempo:"},
        {"Label3", "Modelo/Formato de melodía:"},
        {"Label4", "Marca de su teléfono:"},
        {"lbltitulocompo", "FORMATO COMPOSITOR NOKIA"},
        {"lblformatocompo",
         "(las melodias en este formato son similares a: 4f1, 8a1, 8a1, 8a1, 8a1, 8#a1...)"},
        {"lblporfacomprueba", "POR FAVOR, comprueba que la melodia que vas a introducir no está "
                              "ya disponible en nuestra base de datos"},
        {"lblnombremelodiasube", "Nombre de la melodia:"},
        {"lbltemposube", "Tempo:"},
        {"cmdscuchacumpo", "Es&cuchar"},
        {"cmdsubecompo", "&Subir melodia compositor"},
        {"lbltitulortttl", "FORMATO RTTTL NOKIA"},
        {"labelformatortttl",
         "(las melodias en este formato son similares a: Disney:d=4,o=5,b=140:,d,E.,8f#...)"},
        {"cmdscuchartttl", "&Escuchar RTTTL"},
        {"cmdsubirmelortttl", "Subir melodia &RTTTL"},
    };
    for (const auto& [name, text] : rows) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
    }
  }

  void ControlsCarryTheirTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    ShellRig rig(catalogue_.BaseUrl());
    MainWindow window(*rig.context);
    // Looks the control up directly, not through Control(), whose qFatal would end the whole run:
    // a missing control fails just its own row.
    QObject* control = window.findChild<QObject*>(name);
    QVERIFY(control != nullptr);
    // Reading "text" as a property serves labels and buttons alike, so the test needs no widget
    // type for each row.
    QCOMPARE(control->property("text").toString(), text);
  }

  void AreasCarryTheirTooltips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    // Each names its shortcut too.
    QTest::newRow("cmdayuda") << "cmdayuda"
                              << QStringLiteral("Pulsa aquí si quieres saber más (Ctrl+1)");
    QTest::newRow("cmdopciones")
        << "cmdopciones"
        << QStringLiteral("Pulsa aquí para elegir tu modelo de móvil y otras opciones del programa "
                          "(Ctrl+2)");
    QTest::newRow("cmd906") << "cmd906"
                            << QStringLiteral("Consigue logos y melodías rápidamente (Ctrl+3)");
    QTest::newRow("cmdinicio")
        << "cmdinicio"
        << QStringLiteral("Pulsa aquí para ver las canciones que ya has enviado (Ctrl+4)");
    QTest::newRow("cmdbuscar") << "cmdbuscar"
                               << QStringLiteral("Pulsa aquí para buscar una melodía (Ctrl+5)");
    QTest::newRow("cmdrepertorio") << "cmdrepertorio"
                                   << QStringLiteral("Vuelve a la pantalla principal (Ctrl+6)");
  }

  void AreasCarryTheirTooltips() {
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    ShellRig rig(catalogue_.BaseUrl());
    MainWindow window(*rig.context);
    QWidget* area = Control(window, name.toLatin1().constData());
    QCOMPARE(area->toolTip(), tooltip);
    // The area buttons must carry no caption, so the tooltip is where their purpose is put into
    // words.
    QVERIFY(area->property("text").toString().isEmpty());
  }

  // Alt and the underlined letter press a picture button.
  void PictureButtonsAnswerTheirMnemonics() {
    ShellRig rig(catalogue_.BaseUrl());
    // Only the Application gets the model here. The conversion works from the selected model, so
    // the settings file can stay empty.
    rig.app->SetSelectedModel(" RTTTL (cable)");
    rig.AddMelody("tema.12", "tema:d=4,o=5,b=125:8c6\r\n");
    auto window = rig.OpenMainWindow();
    window->activateWindow();
    // Qt delivers mnemonics only in the active window, so the key press has to wait for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Click(*window, "cmdrepertorio");
    Control<QListWidget>(*window, "List1")->setCurrentRow(0);
    // V is the letter marked in "&Visualizar melodía", so this converts the row selected just
    // before.
    QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
    // A mnemonic presses the button and lets it go a moment later.
    QTRY_COMPARE(Control<QLabel>(*window, "lbltextresult")->text(),
             QStringLiteral("Melodia tema para Nokia en formato RTTTL."));
  }

  // Every click on the search button, in the search view too, turns the
  // marker file into "actualiza.tvb".
  void SearchButtonRenamesTheMarkerOnEveryClick() {
    ShellRig rig(catalogue_.BaseUrl());
    const QString marker = QString::fromStdString(rig.ProgramFolder() + "/noactualiza.tvb");
    const QString renamed = QString::fromStdString(rig.ProgramFolder() + "/actualiza.tvb");
    auto window = rig.OpenMainWindow();
    // The first click enters the search view from the start page, the second finds it already
    // open. The renaming must happen both times.
    for (int click = 0; click < 2; ++click) {
      QFile::remove(renamed);
      // The temporary file object creates an empty marker and closes it at the end of the
      // statement, before the click renames it. The result of the previous pass was removed above,
      // so each pass proves its own renaming.
      QFile(marker).open(QIODevice::WriteOnly);
      Click(*window, "cmdbuscar");
      QVERIFY(QFile::exists(renamed));
      QVERIFY(!QFile::exists(marker));
    }
  }

  void HelpOpensTheHelpDocument() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdayuda");
    // The help is found as a child of the main window. A plain findChild is used so that its
    // absence fails this test instead of ending the run.
    auto* help = window->findChild<QWidget*>(QStringLiteral("ayuda"));
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Ayuda de TonoVerbena"));
    auto* text = Control<QTextBrowser>(*help, "textoayuda");
    QCOMPARE(text->source().fileName(), QStringLiteral("ayuda.html"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("Opciones")));
  }

  void HelpWithoutItsDocumentSaysSo() {
    ShellRig rig(catalogue_.BaseUrl());
    // The document is removed before the window opens, so the click finds none: one warning must
    // appear and no help window may be created.
    QFile::remove(QString::fromStdString(rig.ProgramFolder() + "/ayuda.html"));
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdayuda");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.shown[0].icon, DialogIcon::Exclamation);
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("ayuda")) == nullptr);
  }

 private:
  // Lives as long as the test object, so the same catalogue serves the whole suite.
  SeededCatalogue catalogue_;
};

}  // namespace tv::testing

// The macro writes main() at global scope, hence the qualified class name. The .moc include after
// it brings in the meta-object code of the Q_OBJECT classes declared in this source file, without
// which the program would not link.
TV_SHELL_TEST_MAIN(tv::testing::ViewsTest)
#include "views_test.moc"
