/*
 * Turns a melody's values into a printed page or a PDF file. PrintMelodyPage reads the RTF
 * template, fills it in, converts it to HTML and loads that into a QTextDocument, which then goes
 * to PrintToPrinter or PrintToPdf. Each stage runs only if the one before it succeeded, and a
 * failure ends the job with one message and its own status. PrintToPrinter shows its own messages,
 * while PrintToPdf just returns false and leaves the message to its caller.
 */
#include "shell/printing/print_job.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "core/atomic_file.h"
#include "shell/printing/rtf_to_html.h"

namespace tv {
namespace {

constexpr int kBodyPointSize = 11;

// Binary mode keeps the bytes of the RTF unchanged, line ends included. An empty file counts as
// unreadable, so no blank page is printed from it.
std::optional<std::string> ReadTemplate(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || text.empty()) return std::nullopt;
  return text;
}

QString DocumentName(const PrintValues& values) {
  return QStringLiteral("TonoVerbena - ") + QString::fromStdString(values.title);
}

// The PDF is made in memory and then written in one step, so a failed print
// never leaves half a file where the user asked for one.
bool PrintToPdf(QTextDocument& document, const PrintValues& values, const std::string& path) {
  // A setting of just "pdf:" arrives here as an empty path and is reported as a failed save.
  if (path.empty()) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the writer before the buffer is read, so the bytes taken below are
    // the finished document.
    QPdfWriter writer(&buffer);
    writer.setTitle(DocumentName(values));
    writer.setCreator(QStringLiteral("TonoVerbena"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    document.print(&writer);
  }
  const QByteArray& pdf = buffer.data();
  return !pdf.isEmpty() &&
         WriteFileAtomically(path, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

PrintStatus PrintToPrinter(QTextDocument& document, const PrintValues& values,
                           const PrintDestination& destination, Dialogs& dialogs) {
  const bool named = destination.kind == PrintDestination::Kind::NamedPrinter;
  const QPrinterInfo printer = named ? QPrinterInfo::printerInfo(QString::fromStdString(destination.target))
                                     : QPrinterInfo::defaultPrinter();
  // The printer is null when the name matches no installed printer or the system has no default
  // one. The two cases need different advice, hence the two texts.
  if (printer.isNull()) {
    dialogs.Show(named ? "No se encuentra la impresora \"" + destination.target +
                             "\". Revisa la impresora elegida en la configuración."
                       : "No hay ninguna impresora disponible. Instala o conecta una impresora e "
                         "inténtalo de nuevo.",
                 kProgramTitle, DialogIcon::Exclamation);
    return PrintStatus::NoPrinter;
  }
  QPrinter device(printer, QPrinter::HighResolution);
  device.setDocName(DocumentName(values));
  // An invalid device is never printed to. It falls into the check below, which also catches a
  // printer that reports an error after the document was sent.
  if (device.isValid()) document.print(&device);
  if (!device.isValid() || device.printerState() == QPrinter::Error) {
    // The name comes from the printer found, not from the destination, whose target is empty for
    // the default printer.
    dialogs.Show("No se ha podido imprimir la melodía en la impresora \"" +
                     printer.printerName().toStdString() + "\".",
                 kProgramTitle, DialogIcon::Exclamation);
    return PrintStatus::NotPrinted;
  }
  return PrintStatus::Printed;
}

}  // namespace

PrintStatus PrintMelodyPage(const std::string& programFolder, const PrintValues& values,
                            const PrintDestination& destination, Dialogs& dialogs) {
  const std::string templatePath = programFolder + "/" + kPrintTemplate;
  std::optional<std::string> rtf = ReadTemplate(templatePath);
  if (!rtf) {
    dialogs.Show("No se ha podido leer la plantilla de impresión:\r\n" + templatePath, kProgramTitle,
                 DialogIcon::Exclamation);
    return PrintStatus::NoTemplate;
  }
  // The template text is moved from here and must not be read again below.
  std::optional<QString> html = RtfToHtml(FillPrintTemplate(std::move(*rtf), values));
  if (!html) {
    dialogs.Show("No se ha podido preparar la página para imprimir. Comprueba que el programa "
                 "unrtf está instalado.",
                 kProgramTitle, DialogIcon::Exclamation);
    return PrintStatus::NotConverted;
  }
  QTextDocument document;
  // unrtf leaves out the font of a paragraph that repeats the one before it:
  // the template's body font fills in for it.
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), kBodyPointSize));
  document.setHtml(*html);

  if (destination.kind != PrintDestination::Kind::PdfFile) {
    return PrintToPrinter(document, values, destination, dialogs);
  }
  if (!PrintToPdf(document, values, destination.target)) {
    dialogs.Show("No se ha podido guardar la melodía en el fichero PDF:\r\n" + destination.target,
                 kProgramTitle, DialogIcon::Exclamation);
    return PrintStatus::NotPrinted;
  }
  return PrintStatus::Printed;
}

}  // namespace tv
