// "Imprimir Melodía" after a conversion: the page, sent to a PDF file, shows
// the five values of the repertoire view.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QToolButton>

#include "shell/printing/print_destination.h"
#include "shell_rig.h"

namespace tv::testing {
namespace {

// The "-" makes pdftotext write to its standard output. Runs of spaces and line breaks are
// collapsed, so a line wrapped on the page still matches. If the tool fails to start, the text is
// empty and the checks on the values fail.
QString PdfText(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral(TV_PDFTOTEXT), {pdf, QStringLiteral("-")});
  pdftotext.waitForFinished(20000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private slots:
  void PrintedPageHoldsTheFiveValues() {
    ShellRig rig;
    const QString pdf = rig.home.filePath(QStringLiteral("pagina.pdf"));
    // The prefix in front of the path sends the page to that PDF file instead of a printer.
    rig.settings.Set(kPrinterSetting, kPdfPrefix + pdf.toStdString());
    rig.app->SetSelectedModel(" Compositor");
    rig.AddMelody("verbena.12", "Fiesta mayor:d=4,o=5,b=140:8c6,8d6,8enez6vrn6\r\n");
    auto window = rig.OpenMainWindow();
    Click(*window, "cmdrepertorio");
    Control<QListWidget>(*window, "List1")->setCurrentRow(0);
    Click(*window, "picconvertir");
    QVERIFY(Control<QToolButton>(*window, "picimprimir")->isEnabled());
    Click(*window, "picimprimir");
    QVERIFY(rig.dialogs.shown.empty());

    const QString text = PdfText(pdf);
    const QString melody = Control<QPlainTextEdit>(*window, "textresultado")->toPlainText().simplified();
    // Every text contains the empty string, so without this check a missing melody would pass the
    // loop below. Of the other values, "Fiestamayor" is the title without its space, and 140 comes
    // from b=140.
    QVERIFY2(!melody.isEmpty(), "no converted melody");
    for (const QString& value :
         {QStringLiteral("Fiestamayor (verbena)"), QStringLiteral("Nokia>Compositor."),
          QStringLiteral("140"), melody,
          QStringLiteral("Esto es lo que debería aparecer en el compositor de tu Nokia")}) {
      QVERIFY2(text.contains(value), qPrintable(value + QStringLiteral(" not in: ") + text));
    }
  }
};

}  // namespace tv::testing

TV_SHELL_TEST_MAIN(tv::testing::PrintTest)
#include "print_test.moc"
