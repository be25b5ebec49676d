// The main window as a user meets it: any size down to a small screen, the
// keyboard reaching everything, the result box, and the settings of the
// options view.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>
#include <QWebEngineView>

#include "app/program_folder.h"
#include "catalogue/catalogue_settings.h"
#include "platform/fluid_synth_engine.h"
#include "shell/entry_list.h"
#include "shell/options_settings.h"
#include "shell/printing/print_destination.h"
#include "shell_rig.h"

namespace tv::testing {
namespace {

// Names of the side buttons that lead to a view inside the main window. The help button, cmdayuda,
// is left out because it opens a window of its own.
const char* const kAreas[] = {"cmdbuscar", "cmdrepertorio", "cmdopciones", "cmdinicio", "cmd906"};

// The shown controls that reach past the window or out of their parent.
QStringList ControlsOutside(const QWidget& window) {
  // Names are collected instead of stopping at the first hit, so a failure message can list every
  // offender. Both rectangles are tested because a control can lie within the window and still be
  // cut off by a smaller parent. Child windows are skipped, as they have their own place on the
  // screen, and so are controls without a name, which the message could not identify.
  QStringList outside;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisible() || control->objectName().isEmpty()) continue;
    const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
    const QRect inParent = control->geometry();
    if (!window.rect().contains(inWindow) || !control->parentWidget()->rect().contains(inParent)) {
      outside << control->objectName();
    }
  }
  return outside;
}

// Callers run this before OpenMainWindow, so the window opens with the model and the melody in
// place. The leading blank in names such as " Compositor" is part of the model's name.
void SetUpModelAndMelody(ShellRig& rig, const char* model, const char* file, const char* melody) {
  rig.app->SetSelectedModel(model);
  rig.AddMelody(file, melody);
}

// Types a text into a field and presses Enter, as a user does.
void TypeAndLeave(QWidget& window, const char* name, const QString& text) {
  auto* field = Control<QLineEdit>(window, name);
  // Selecting the old text first makes the typed text replace it; otherwise the keys would be
  // inserted into what the field already holds.
  field->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

// Gives a control the keyboard focus in its active window. The GUI suites
// share one display, where another suite's window may take the activation
// away: the window is made active again until the control has the focus.
void FocusOn(QWidget& window, QWidget& control) {
  // The macro evaluates its expression again on each try, so the lambda must do the activation
  // itself and not just look at the result. On a timeout the macro leaves with a bare return,
  // which is why this helper returns void.
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        window.activateWindow();
        control.setFocus();
        return control.hasFocus();
      }(),
      10000);
}

// Presses Ctrl and a key in the active window until done says it worked:
// a shortcut answers only in the active window (see FocusOn).
template <typename Done>
void PressUntil(QWidget& window, Qt::Key key, Done done) {
  // The key is pressed again on each try until done returns true, so done must test a state that
  // lasts, and the shortcut must bear being pressed more than once.
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        window.activateWindow();
        QTest::keyClick(&window, key, Qt::ControlModifier);
        return done();
      }(),
      10000);
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots. If it fails, Qt Test runs none of them, so no test starts
  // without a catalogue address.
  void initTestCase() { QVERIFY(!catalogue_.BaseUrl().empty()); }

  void EveryViewFitsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("small screen") << QSize(1024, 600);
    QTest::newRow("large screen") << QSize(1600, 1000);
  }

  // Every view's controls lie inside the window, and a caption of four
  // lines shows whole.
  void EveryViewFitsTheWindow() {
    QFETCH(QSize, size);
    ShellRig rig(catalogue_.BaseUrl());
    // The title has no blank at which a line could break, which makes it a hard case for the
    // caption.
    SetUpModelAndMelody(rig, " Compositor", "largo.1",
                        "Lamarchadelosvoluntariosdelaciudadvieja:d=4,o=5,b=125:c,d,e\r\n");
    auto window = rig.OpenMainWindow();
    // A larger minimum would stop the resize to 1024 x 600 from taking effect, and the size
    // comparison in the loop would then fail for a less obvious reason.
    QVERIFY(window->minimumSize().width() <= 1024 && window->minimumSize().height() <= 600);
    window->resize(size);
    for (const char* area : kAreas) {
      Click(*window, area);
      // Converting here fills the result box and its caption, so the repertoire view is measured
      // with content and not empty. The views that come later in kAreas are then visited after a
      // conversion too.
      if (window->CurrentView() == kRepertoireView) {
        Control<QListWidget>(*window, "List1")->setCurrentRow(0);
        Click(*window, "picconvertir");
      }
      // Layout changes are carried out through posted events; without this the positions read
      // below could be those from before the click.
      QCoreApplication::processEvents();
      // A view whose contents need more room would push the window larger. All its controls would
      // then fit, so the size is checked before the controls.
      QCOMPARE(window->size(), size);
      QVERIFY2(ControlsOutside(*window).isEmpty(), qPrintable(ControlsOutside(*window).join(',')));
      // These are the first and last of the side buttons (Ctrl+1 and Ctrl+6). If both ends of the
      // column lie inside the window, so do the buttons between them.
      for (const char* side : {"cmdayuda", "cmdrepertorio"}) {
        const QWidget* button = Control(*window, side);
        QVERIFY(window->rect().contains(QRect(button->mapTo(window.get(), QPoint()), button->size())));
      }
    }
    // The loop ends on another view, so the repertoire view is opened again to measure its
    // caption.
    Click(*window, "cmdrepertorio");
    QCoreApplication::processEvents();
    auto* caption = Control<QLabel>(*window, "lbltextresult");
    QVERIFY(caption->text().contains(QStringLiteral("Lamarchadelosvoluntarios")));
    // heightForWidth gives the height the wrapped text needs at the label's present width. A lower
    // label would cut off its last lines.
    QVERIFY(caption->height() >= caption->heightForWidth(caption->width()));
  }

  // The side buttons grow and shrink with the window's height.
  void ArtScalesWithTheWindow() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    window->resize(1024, 600);
    QCoreApplication::processEvents();
    // Only the order of the two heights is tested, not a fixed number of pixels, so the art may
    // change without breaking the test.
    const int small = Control(*window, "cmdayuda")->height();
    window->resize(1400, 860);
    QCoreApplication::processEvents();
    QVERIFY(Control(*window, "cmdayuda")->height() > small);
  }

  // The list is as wide as its entries, each whole in its tooltip.
  void RepertoireListShowsWholeEntries() {
    ShellRig rig(catalogue_.BaseUrl());
    rig.AddMelody("marcha_funebre.3", "Marcha fúnebre de Chopin:d=4,o=5,b=125:c\r\n");
    auto window = rig.OpenMainWindow();
    window->resize(1024, 600);
    Click(*window, "cmdrepertorio");
    QCoreApplication::processEvents();
    auto* list = Control<QListWidget>(*window, "List1");
    const QString entry = list->item(0)->text();
    // The title loses its blanks, and the file name in parentheses loses its extension:
    // marcha_funebre.3 is shown as marcha_funebre.
    QCOMPARE(entry, QStringLiteral("MarchafúnebredeChopin (marcha_funebre)"));
    QCOMPARE(list->item(0)->toolTip(), entry);
    // The viewport is measured, not the list, because the frame and a scroll bar take room that
    // the text cannot use.
    QVERIFY(list->viewport()->width() >= list->fontMetrics().horizontalAdvance(entry));
  }

  // Ctrl+1 to Ctrl+6, top to bottom; Escape closes the help window.
  void ShortcutsOpenTheViews() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    // The keys are out of order, but no two neighbours lead to the same view, so each step has to
    // bring about a change and cannot pass on what the step before left.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_5, kSearchView},   {Qt::Key_6, kRepertoireView},
                                            {Qt::Key_2, kOptionsView},  {Qt::Key_4, kUploadView},
                                            {Qt::Key_3, kPage906View}};
    for (const auto& [key, view] : keys) {
      PressUntil(*window, key, [&] { return window->CurrentView() == view; });
    }
    // Help is not one of the views, so CurrentView cannot tell that it opened. Its window is
    // looked for by name among the children of the main window.
    PressUntil(*window, Qt::Key_1,
               [&] { return window->findChild<QWidget*>(QStringLiteral("ayuda")) != nullptr; });
    auto* help = window->findChild<QWidget*>(QStringLiteral("ayuda"));
    QVERIFY(help->isVisible());
    // The key goes to the text inside the help window, where a reader's focus would be, so Escape
    // must work from there too.
    QTest::keyClick(Control(*help, "textoayuda"), Qt::Key_Escape);
    QVERIFY(help->isHidden());
  }

  // The side buttons and the big buttons take the focus, show it, and
  // Space presses a side button.
  void ButtonsTakeAndShowTheFocus() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    auto* area = Control(*window, "cmdbuscar");
    QCOMPARE(area->focusPolicy(), Qt::StrongFocus);
    // Besides testing Space, this opens the search view. The loop below depends on it: picabuscar
    // and txtbuscar can take the focus only while they are shown.
    QTest::keyClick(area, Qt::Key_Space);
    QCOMPARE(window->CurrentView(), int(kSearchView));
    for (const char* name : {"cmdbuscar", "picabuscar"}) {
      QWidget* button = Control(*window, name);
      FocusOn(*window, *button);
      const QImage focused = button->grab().toImage();
      // The focus moves to a third control before the second picture is taken, so the two pictures
      // of the button differ only if it draws its focus.
      FocusOn(*window, *Control(*window, "txtbuscar"));
      QVERIFY2(button->grab().toImage() != focused, name);
    }
  }

  // Three ways of taking the focus are tried in turn: the page finishing its load, a mouse click
  // on it, and a direct setFocus.
  void BannerNeverKeepsTheFocus() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdbuscar");
    auto* banner = Control<QWebEngineView>(*window, "navbanner");
    // The check has to wait for the load to end, because the load itself may try to take the
    // focus.
    QVERIFY(QSignalSpy(banner, &QWebEngineView::loadFinished).wait(10000));
    auto* words = Control(*window, "txtbuscar");
    QCOMPARE(window->focusWidget(), words);
    // focusWidget also answers for an inactive window, so the comparison above proves nothing
    // about activation. The click below needs a window that is really active.
    FocusOn(*window, *words);
    // A web view can hand keyboard input to an inner widget, its focus proxy. That is the widget
    // to click and focus; the view itself serves only when there is no proxy.
    QWidget* page = banner->focusProxy() != nullptr ? banner->focusProxy() : banner;
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() - 4, page->height() - 4));
    QCOMPARE(window->focusWidget(), words);
    // What the browser engine does on a load; it never holds.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          window->activateWindow();
          page->setFocus();
          return window->isActiveWindow() && window->focusWidget() == words;
        }(),
        10000);
  }

  // Down selects the first row; Enter converts a repertoire entry, a double
  // click downloads a search result.
  void ListEntriesAnswerTheKeyboardAndDoubleClicks() {
    ShellRig rig(catalogue_.BaseUrl());
    SetUpModelAndMelody(rig, " RTTTL (cable)", "tema.12", "tema:d=4,o=5,b=125:8c6\r\n");
    rig.AddMelody("otra.13", "otra:d=4,o=5,b=125:8d6\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    auto* list = Control<QListWidget>(*window, "List1");
    QCOMPARE(window->focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);
    // The text of the selected entry is kept and used in the expected caption, so the test does
    // not depend on which of the two melodies is listed first.
    const QString first = QString::fromStdString(SelectedEntry(*list).text);
    QCOMPARE(first, list->item(0)->text());
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(Control<QLabel>(*window, "lbltextresult")->text(),
             QStringLiteral("Melodia %1 para Nokia en formato RTTTL.").arg(first));

    Click(*window, "cmdbuscar");
    QTest::keyClicks(Control<QLineEdit>(*window, "txtbuscar"), QStringLiteral("marcha"));
    QTest::keyClick(Control<QLineEdit>(*window, "txtbuscar"), Qt::Key_Return);
    // The same list widget shows the repertoire and the search results, so the pointer taken
    // earlier is still good and now counts the results found.
    QVERIFY(list->count() > 0);
    const QDir melodies(QString::fromStdString(rig.ProgramFolder() + "/melodias"));
    // Files are counted before and after, since the folder need not be empty. A rise of exactly
    // one also shows that the double click did not download twice.
    const qsizetype before = melodies.entryList(QDir::Files).size();
    const QPoint row = list->visualItemRect(list->item(0)).center();
    // Mouse events go to the viewport, whose coordinates visualItemRect uses. The single click
    // comes first, as it does when a user double-clicks.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(melodies.entryList(QDir::Files).size(), before + 1);
  }

  // The result can be selected and copied, never edited.
  void ResultIsReadOnlyAndCopied() {
    ShellRig rig(catalogue_.BaseUrl());
    SetUpModelAndMelody(rig, " RTTTL (cable)", "tema.12", "tema:d=4,o=5,b=125:8c6\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    Control<QListWidget>(*window, "List1")->setCurrentRow(0);
    Click(*window, "picconvertir");
    auto* result = Control<QPlainTextEdit>(*window, "textresultado");
    const QString converted = result->toPlainText();
    // The line end stored with the melody does not appear in the result.
    QCOMPARE(converted, QStringLiteral("tema:d=4,o=5,b=125:8c6"));
    // Typing and deleting are both tried, since either would change a box that can be edited.
    QTest::keyClicks(result, QStringLiteral("xyz"));
    QTest::keyClick(result, Qt::Key_Backspace);
    QCOMPARE(result->toPlainText(), converted);
    // Emptied first, so that a text left by something else cannot make the comparison pass.
    QApplication::clipboard()->clear();
    Click(*window, "cmdcopiar");
    QCOMPARE(QApplication::clipboard()->text(), converted);
  }

  void SettingChoices_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // empty with refused set
    QTest::addColumn<bool>("refused");
    const QString home = QDir::homePath();
    const QString soundFont = QString::fromStdString(FindSoundFont(""));
    // Blanks around the address and the final slash are dropped before it is stored.
    QTest::newRow("address") << "catalogue" << " http://ejemplo.org:8906/ " << "http://ejemplo.org:8906" << false;
    QTest::newRow("https") << "catalogue" << "https://catalogo.example" << "https://catalogo.example" << false;
    QTest::newRow("no scheme") << "catalogue" << "ejemplo.org" << "" << true;
    QTest::newRow("ftp") << "catalogue" << "ftp://ejemplo.org" << "" << true;
    QTest::newRow("no host") << "catalogue" << "http://" << "" << true;
    QTest::newRow("query") << "catalogue" << "http://ejemplo.org/?a=1" << "" << true;
    QTest::newRow("default printer") << "printer" << " " << "" << false;
    QTest::newRow("known printer") << "printer" << "Oficina" << "Oficina" << false;
    QTest::newRow("unknown printer") << "printer" << "Sótano" << "" << true;
    // The tilde becomes the home folder, and the prefix pdf: marks the stored value as a file
    // instead of a printer's name.
    QTest::newRow("pdf in home") << "printer" << "~/tono.pdf" << "pdf:" + home + "/tono.pdf" << false;
    QTest::newRow("pdf, no folder") << "printer" << "/no/existe/tono.pdf" << "" << true;
    QTest::newRow("pdf, a folder") << "printer" << "~" << "" << true;
    QTest::newRow("pdf, relative") << "printer" << "tono.pdf" << "" << true;
    QTest::newRow("usual soundfont") << "soundfont" << "" << "" << false;
    QTest::newRow("soundfont") << "soundfont" << soundFont << soundFont << false;
    QTest::newRow("not a soundfont") << "soundfont" << QString::fromStdString(FindDataDir() + "/ver.dat")
                                     << "" << true;
    QTest::newRow("missing soundfont") << "soundfont" << "~/nada.sf2" << "" << true;
  }

  void SettingChoices() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    // Any kind other than the first two goes to the soundfont check. Oficina is the only printer
    // offered, which is why the row with Sótano is refused.
    SettingChoice choice = kind == "catalogue" ? ChooseCatalogueAddress(typed)
                           : kind == "printer" ? ChoosePrinter(typed, {QStringLiteral("Oficina")})
                                               : ChooseSoundFont(typed);
    // An empty problem means the value was accepted. What a refused choice holds in stored is not
    // compared.
    QCOMPARE(!choice.problem.isEmpty(), refused);
    if (!refused) QCOMPARE(QString::fromStdString(choice.stored), stored);
  }

  // A value typed and left is stored and used; a refused one is named in a
  // message and the stored one shown again.
  void OptionsStoreTheOtherSettings() {
    ShellRig rig(catalogue_.BaseUrl());
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdopciones");
    auto* address = Control<QLineEdit>(*window, "txtcatalogo");
    QCOMPARE(address->text(), QString::fromStdString(catalogue_.BaseUrl()));

    TypeAndLeave(*window, "txtcatalogo", QStringLiteral("catalogo sin esquema"));
    // The count of messages runs through the whole test: one after this refusal, still one after
    // the accepted address, two after the soundfont, and still two after the printer.
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(1));
    QVERIFY(rig.dialogs.shown[0].text.find("catalogo sin esquema") != std::string::npos);
    QCOMPARE(address->text(), QString::fromStdString(catalogue_.BaseUrl()));
    QCOMPARE(rig.settings.Get(kCatalogueSetting), catalogue_.BaseUrl());

    TypeAndLeave(*window, "txtcatalogo", QStringLiteral("http://127.0.0.1:9/"));
    QCOMPARE(rig.settings.Get(kCatalogueSetting), std::string("http://127.0.0.1:9"));
    // The context has to follow at once, as it holds the address in use while the setting holds
    // the one that is kept. Nothing is fetched afterwards, so no server needs to answer there.
    QCOMPARE(rig.context->catalogue.baseUrl, std::string("http://127.0.0.1:9"));

    TypeAndLeave(*window, "txtsoundfont", QStringLiteral("/no/existe.sf2"));
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(2));
    QCOMPARE(rig.settings.Get(kSoundFontSetting), std::string());

    // The chooser's file, with its extension, is where printing goes.
    const QString pdf = rig.home.filePath(QStringLiteral("impresion"));
    // The answer has to be ready before the click, because the file dialog is shown while the
    // click is being handled.
    AnswerNextFileDialog(pdf);
    Click(*window, "cmdimpresora");
    // The chosen name, impresion, has no extension and is stored as impresion.pdf behind the pdf:
    // prefix. The field shows the path without that prefix.
    QCOMPARE(rig.settings.Get(kPrinterSetting), "pdf:" + pdf.toStdString() + ".pdf");
    QCOMPARE(Control<QLineEdit>(*window, "txtimpresora")->text(), pdf + ".pdf");
    QCOMPARE(rig.dialogs.shown.size(), std::size_t(2));
  }

 private:
  // Shared by all the tests, while each test builds its own ShellRig, so settings and melodies do
  // not pass from one test to the next.
  SeededCatalogue catalogue_;
};

}  // namespace tv::testing

TV_SHELL_TEST_MAIN(tv::testing::WindowTest)
#include "window_test.moc"
