/*
 * Converts a melody into a file on disk for the formats that have nothing to show as text. Each
 * save function first makes sure the record parses, then asks for a path, stores it in the
 * record's OutputFile, writes, reports the result in a dialog and fills the view with a fixed
 * explanation. Cancelling returns before OutputFile or the view changes. The rows at the end tie
 * these functions to their format codes and give the file extension that the dialog step reads
 * back.
 */
#include "formats/file_rows.h"

#include "core/atomic_file.h"
#include "core/open_save.h"
#include "formats/kyocera_kws.h"
#include "formats/note_helpers.h"
#include "formats/smart_messaging.h"
#include "midi/midi_file.h"

namespace tv {
namespace {

const char* const kCableInstruction = "Utiliza un cable para envíar el fichero a tu móvil.";

// Asks where to save a file of the given extension; the chosen path, or
// nothing when the dialog was cancelled (a program without a save dialog
// cannot be given a name either). The extension goes on the proposed name and
// on a typed name that has none, so the dialog's filter shows the file and a
// KWS and a MIDI file of one melody never share a name.
std::optional<std::string> AskForFile(const RowConversion& conversion, const std::string& title) {
  const ConversionServices& services = conversion.services;
  const ConversionRequest& request = conversion.request;
  const std::string& extension = conversion.row.savesFile;
  // Calling an empty std::function would throw, so a missing dialog is answered here as a
  // cancelled one.
  if (!services.saveDialog) return std::nullopt;
  clsOpenSave& dialog = services.saveDialog();
  dialog.SetDefaultExt(extension);
  dialog.SetDialogTitle(title);
  // An entry "Vals" saved as kws is proposed as "Vals.kws"; savesFile therefore has to be written
  // without a dot.
  dialog.SetFileName(request.entryText + "." + extension);
  // For kws this gives " (*.kws)|*.kws|": the text shown, then the pattern it stands for.
  dialog.SetFilter(" (*." + extension + ")|*." + extension + "|");
  dialog.SetInitDir(request.programFolder);
  dialog.SetFilterIndex(2);
  dialog.SetCancelError(true);
  // A true result means no file was chosen, so FileName is read only after false.
  if (dialog.ShowSave()) return std::nullopt;
  return dialog.FileName();
}

// Fills the view the same way whether or not the file was written; only the outcome tells the two
// apart. The tempo is emptied.
ConversionOutcome ShowSaved(bool written, ConversionView& view, std::string caption,
                            std::string result) {
  view = ConversionView{std::move(caption), std::move(result), kCableInstruction, ""};
  return written ? ConversionOutcome::Converted : ConversionOutcome::WriteFailed;
}

ConversionOutcome SaveKwsFile(RowConversion& conversion) {
  // The names bind by position, so they must follow the order of RowConversion's fields; a
  // reference is taken, so changes reach the caller's conversion.
  auto& [row, record, request, services, view] = conversion;
  // A melody that does not parse is refused before anything is asked or written.
  if (!ParsedForConversion(record, services.dialogs)) return ConversionOutcome::Failed;
  services.dialogs.Show(
      "Las melodías de Kyocera, debido a su formato, no pueden ser visualizadas. A continuación "
      "podrás elegir dónde deseas grabar la melodía, que podrás envíar posteriormente mediante un "
      "cable a tu teléfono.",
      "TonoVerbena-Kyocera", DialogIcon::Information);
  std::optional<std::string> path = AskForFile(conversion, "Grabar Melodía kws");
  if (!path) return ConversionOutcome::Cancelled;
  // Must be set before writing: WriteKwsFile gets no path argument, only the record and the base
  // octave.
  record.OutputFile = *path;
  // The window's analysis has already said why a melody has none.
  std::optional<int> baseOctave = conversion.BaseOctave();
  if (!baseOctave) return ConversionOutcome::Failed;
  // Zero is success here, while WriteMidiFile below answers true for failure, so the two tests
  // cannot be copied from one another.
  bool written = WriteKwsFile(record, *baseOctave) == 0;
  services.dialogs.Show(written ? "KWS Grabado a:\r\n" + record.OutputFile
                                : "Ocurrio un error al escribir el fichero.\r\n"
                                  "Por favor borra el siguiente fichero e intentalo de nuevo:\r\n" +
                                      record.OutputFile);
  return ShowSaved(written, view, "Melodía " + request.entryText + " para Kyocera (No puede ser mostrada)",
                   "Las melodías de Kyocera no pueden ser mostradas. Para introducirla a tu móvil, "
                   "necesitarás envíar el fichero .kws que has grabado.");
}

// Follows the same steps as the KWS save but needs no base octave, so no octave analysis runs.
ConversionOutcome SaveMidiFile(RowConversion& conversion) {
  auto& [row, record, request, services, view] = conversion;
  if (!ParsedForConversion(record, services.dialogs)) return ConversionOutcome::Failed;
  std::optional<std::string> path = AskForFile(conversion, "Grabar MIDI");
  if (!path) return ConversionOutcome::Cancelled;
  record.OutputFile = *path;
  bool written = !WriteMidiFile(record);
  services.dialogs.Show(written ? "MIDI Grabado a:\r\n" + record.OutputFile
                                : "Ocurrio un error al grabar la melodia");
  return ShowSaved(written, view,
                   "Melodía " + request.entryText + " para Siemens en formato midi (No puede ser mostrada)",
                   "Las melodías MIDI no pueden ser mostradas. Para introducirla a tu móvil, "
                   "necesitarás envíar el fichero .mid que has grabado.");
}

ConversionOutcome SaveOttFile(RowConversion& conversion) {
  auto& [row, record, request, services, view] = conversion;
  if (!ParsedForConversion(record, services.dialogs)) return ConversionOutcome::Failed;
  std::optional<std::string> path = AskForFile(conversion, "Grabar tono OTT");
  if (!path) return ConversionOutcome::Cancelled;
  record.OutputFile = *path;
  // Handed to EncodeOtt, which counts in it the notes it brought into the octave range.
  int moved = 0;
  std::optional<std::string> bytes = EncodeOtt(record, moved);
  // Without encoded bytes the && stops before the write, so no file is touched and the result is
  // reported as a failure.
  bool written = bytes && WriteFileAtomically(record.OutputFile, *bytes);
  // The notice about moved notes makes sense only for a file that exists, so a failed write skips
  // it.
  if (written && moved > 0) {
    services.dialogs.Show(std::to_string(moved) +
                              " notas estaban fuera de las octavas de un tono OTT (4 a 7) y se han "
                              "llevado a la más cercana.",
                          "TonoVerbena-OTT", DialogIcon::Information);
  }
  services.dialogs.Show(written ? "OTT Grabado a:\r\n" + record.OutputFile
                                : "Ocurrio un error al grabar la melodia");
  // Built here rather than through ShowSaved, whose instruction mentions only a cable; this format
  // can also travel by SMS or infrared.
  view = ConversionView{"Melodía " + request.entryText +
                            " para Nokia en formato OTT (No puede ser mostrada)",
                        "Las melodías OTT no pueden ser mostradas. Para introducirla a tu móvil, "
                        "necesitarás envíar el fichero .ott que has grabado.",
                        "Envía el fichero a tu móvil por SMS, por infrarrojos o mediante un cable.",
                        ""};
  return written ? ConversionOutcome::Converted : ConversionOutcome::WriteFailed;
}

}  // namespace

// No caption or instruction is given because SaveKwsFile writes its own texts. The window, default
// octave 5 and span 3, is what its BaseOctave call uses.
FormatRow KwsFormat() {
  return {.code = "KKWS", .printedName = "KWS.", .window = OctaveWindowArgs{5, 3},
          .convert = SaveKwsFile, .savesFile = "kws"};
}

// The code and the extension differ: "midi" finds the row, "mid" goes on the file name.
FormatRow MidiFormat() { return {.code = "midi", .convert = SaveMidiFile, .savesFile = "mid"}; }

FormatRow OttFormat() {
  return {.code = "NOTT", .printedName = "Nokia>OTT (Smart Messaging).", .convert = SaveOttFile,
          .savesFile = "ott"};
}

}  // namespace tv
