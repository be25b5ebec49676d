/*
 * Takes a melody from its file or from a text already read, picks the format row of the chosen
 * model and lets that row's convert function do the work and fill the view.
 */
#include "formats/dispatcher.h"

#include "core/melody_file.h"

namespace tv {

const FormatRow* FindDispatchRow(const std::string& selectedModel, const FormatRegistry& formats) {
  return formats.RowOfModel(selectedModel);
}

ConversionOutcome ConvertSelectedMelody(MelodyRecord& record, const ConversionRequest& request,
                                        ConversionServices& services, ConversionView& view,
                                        const FormatRegistry& formats) {
  std::string path = MelodyFilePath(request.programFolder, request.entryText, request.number);
  std::optional<std::string> melody = ReadMelodyFile(path, services.dialogs);
  // Returns before the record or the view is touched.
  if (!melody) return ConversionOutcome::Unreadable;
  return ConvertMelodyText(record, *melody, request, services, view, formats);
}

ConversionOutcome ConvertMelodyText(MelodyRecord& record, const std::string& melodyText,
                                    const ConversionRequest& request, ConversionServices& services,
                                    ConversionView& view, const FormatRegistry& formats) {
  // Set before the lookup, so the record holds the new melody even when the model has no row.
  record.Rtttl = melodyText;
  const FormatRow* row = FindDispatchRow(request.selectedModel, formats);
  if (row == nullptr) {
    // Replaces all four texts, so nothing of an earlier melody stays on show.
    view = ConversionView{"", "", kChooseModelInstruction, ""};
    return ConversionOutcome::NoModel;
  }
  RowConversion conversion{*row, record, request, services, view};
  return row->convert(conversion);
}

}  // namespace tv
