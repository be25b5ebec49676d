/*
 * Prints a melody page through PrintMelodyPage and checks what reaches the user, which is either
 * text in a PDF or a Spanish error dialog. The fixture gives each test its own folder with a copy
 * of the RTF template, and PDFs are read back by running pdftotext. A recording object takes the
 * place of real dialogs, so the failure tests can compare message, title and icon. Other tests
 * cover how the printer setting is turned into a destination.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "core/temp_folder.h"
#include "platform/settings_file.h"
#include "shell/printing/print_destination.h"
#include "shell/printing/print_job.h"
#include "support/recording_dialogs.h"

namespace tv {
namespace {
namespace fs = std::filesystem;

// QTextDocument needs a GUI application; no screen is needed to print.
void EnsureGuiApplication() {
  // QGuiApplication keeps references to argc and argv, so both must live as long as the
  // application; hence the statics.
  static int argc = 1;
  static char name[] = "print_job_test";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() == nullptr) {
    // A platform already chosen in the environment is kept; offscreen is set just when there is
    // none, and before the application is built, which is when Qt reads it.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Built on the first call that finds no application and kept until the process ends, since Qt
    // allows one application object at a time.
    static QGuiApplication app(argc, argv);
  }
}

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    ASSERT_TRUE(home_.isValid());
    folder_ = home_.path().toStdString();
    // A copy lets a test delete the template without touching the source tree.
    fs::copy_file(fs::path(TV_SOURCE_DATA_DIR) / "print.rtf", fs::path(folder_) / "print.rtf");
  }

  std::string PdfPath() const { return folder_ + "/pagina.pdf"; }

  // The text of the printed PDF, as a reader would copy it.
  std::string PdfText(const std::string& pdf) const {
    QProcess pdftotext;
    // The "-" sends the extracted text to standard output, where it is read after the process
    // ends.
    pdftotext.start(TV_PDFTOTEXT, {QString::fromStdString(pdf), QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_EQ(pdftotext.exitCode(), 0);
    return pdftotext.readAllStandardOutput().toStdString();
  }

  PrintStatus Print(const PrintValues& values, const PrintDestination& destination) {
    return PrintMelodyPage(folder_, values, destination, dialogs_);
  }

  QTemporaryDir home_;
  std::string folder_;
  // Keeps the messages in the order they were shown, so an empty list means the print raised no
  // dialog.
  testing::RecordingDialogs dialogs_;
};

PrintValues SampleValues() {
  // The text has accents and a CRLF, and the last value starts with a blank. On the page that
  // value is expected as "Nokia>Compositor.", without the blank.
  return {"Canción del verano (cancion)",
          "Esto es lo que debería aparecer en el compositor.\r\nAviso: la octava se ha ajustado.",
          "140", "8c2 16- 4#e2 8d2", " Compositor"};
}

TEST_F(PrintJobTest, PrintsTheFiveValuesIntoThePdf) {
  ASSERT_EQ(Print(SampleValues(), {PrintDestination::Kind::PdfFile, PdfPath()}), PrintStatus::Printed);
  EXPECT_TRUE(dialogs_.shown.empty());
  const std::string text = PdfText(PdfPath());
  for (const char* expected : {"Canción del verano (cancion)", "Esto es lo que debería aparecer",
                               "Aviso: la octava se ha ajustado.", "140", "8c2 16- 4#e2 8d2",
                               "Nokia>Compositor.", "TonoVerbena"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing from:\n" << text;
  }
  // The instructions' line break is a line break on the page.
  EXPECT_NE(text.find("compositor.\nAviso"), std::string::npos) << text;
  // A marker still in the text would mean that a value never replaced its place in the template.
  for (const char* marker : kPrintMarkers) {
    EXPECT_EQ(text.find(marker), std::string::npos) << marker << " left on the page";
  }
  // The RTF handed to unrtf does not outlive the print.
  for (const auto& entry : fs::directory_iterator(GetTempFolder())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("impresion-")) << entry.path();
  }
}

TEST_F(PrintJobTest, RtfCommandsInATitleArePrintedAsText) {
  PrintValues values = SampleValues();
  values.title = "}{\\b0 Truco {\\par} \\u65?";
  ASSERT_EQ(Print(values, {PrintDestination::Kind::PdfFile, PdfPath()}), PrintStatus::Printed);
  const std::string text = PdfText(PdfPath());
  EXPECT_NE(text.find("}{\\b0 Truco {\\par} \\u65?"), std::string::npos) << text;
  // The notes must still be there too, which shows that the title's closing brace did not end the
  // document early.
  EXPECT_NE(text.find("8c2 16- 4#e2 8d2"), std::string::npos) << text;
}

TEST_F(PrintJobTest, ThePdfSettingSendsThePrintToThatFile) {
  SettingsFile settings(folder_ + "/ajustes.conf");
  ASSERT_TRUE(settings.Set(kPrinterSetting, kPdfPrefix + PdfPath()));
  const PrintDestination destination = ChoosePrintDestination(settings);
  EXPECT_EQ(destination.kind, PrintDestination::Kind::PdfFile);
  ASSERT_EQ(Print(SampleValues(), destination), PrintStatus::Printed);
  EXPECT_NE(PdfText(PdfPath()).find("Nokia>Compositor."), std::string::npos);
}

TEST(PrintDestinationTest, TheSettingChoosesDefaultNamedOrPdf) {
  QTemporaryDir home;
  SettingsFile settings(home.path().toStdString() + "/ajustes.conf");
  using Kind = PrintDestination::Kind;
  // An empty setting means the default printer, a plain name means that printer, and "pdf:" makes
  // the rest a path. A bare "pdf:" still selects a PDF, with an empty target.
  const std::tuple<std::string, Kind, std::string> cases[] = {
      {"", Kind::DefaultPrinter, ""},
      {"Oficina_2", Kind::NamedPrinter, "Oficina_2"},
      {"pdf:/home/ana/melodia.pdf", Kind::PdfFile, "/home/ana/melodia.pdf"},
      {"pdf:", Kind::PdfFile, ""},
  };
  for (const auto& [setting, kind, target] : cases) {
    ASSERT_TRUE(settings.Set(kPrinterSetting, setting));
    const PrintDestination chosen = ChoosePrintDestination(settings);
    EXPECT_EQ(chosen.kind, kind) << setting;
    EXPECT_EQ(chosen.target, target) << setting;
  }
}

TEST_F(PrintJobTest, FailuresAreToldInSpanishAndLeaveNoFile) {
  // The folders no/existe are never created, so the PDF cannot be opened for writing.
  const std::string unwritable = folder_ + "/no/existe/pagina.pdf";
  EXPECT_EQ(Print(SampleValues(), {PrintDestination::Kind::PdfFile, unwritable}),
            PrintStatus::NotPrinted);
  EXPECT_FALSE(fs::exists(unwritable));

  EXPECT_EQ(Print(SampleValues(), {PrintDestination::Kind::NamedPrinter, "TonoVerbena_no_existe"}),
            PrintStatus::NoPrinter);

  // The template goes last, so that the two prints above still have it and fail for their own
  // reasons.
  fs::remove(fs::path(folder_) / "print.rtf");
  EXPECT_EQ(Print(SampleValues(), {PrintDestination::Kind::PdfFile, PdfPath()}),
            PrintStatus::NoTemplate);
  EXPECT_FALSE(fs::exists(PdfPath()));

  // Three failed prints give one dialog each, in the order of the calls, which the indexes below
  // rely on.
  ASSERT_EQ(dialogs_.shown.size(), 3u);
  EXPECT_EQ(dialogs_.shown[0].text, "No se ha podido guardar la melodía en el fichero PDF:\r\n" + unwritable);
  EXPECT_EQ(dialogs_.shown[1].text,
            "No se encuentra la impresora \"TonoVerbena_no_existe\". Revisa la impresora elegida en la "
            "configuración.");
  EXPECT_EQ(dialogs_.shown[2].text,
            "No se ha podido leer la plantilla de impresión:\r\n" + folder_ + "/print.rtf");
  for (const DialogMessage& shown : dialogs_.shown) {
    EXPECT_EQ(shown.title, "TonoVerbena");
    EXPECT_EQ(shown.icon, DialogIcon::Exclamation);
  }
}

TEST_F(PrintJobTest, WithoutAnyPrinterTheUserIsToldSo) {
  // The message needs a machine with no printer at all; elsewhere this print would go to a real
  // one.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  EXPECT_EQ(Print(SampleValues(), {PrintDestination::Kind::DefaultPrinter, ""}), PrintStatus::NoPrinter);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text,
            "No hay ninguna impresora disponible. Instala o conecta una impresora e inténtalo de nuevo.");
  EXPECT_EQ(dialogs_.shown[0].icon, DialogIcon::Exclamation);
}

}  // namespace
}  // namespace tv
