/*
 * Works out the base octave for a row and runs a text converter with it, then fills the view from
 * the row's texts and the converter's messages. An empty result counts as failure.
 */
#include "formats/format_row.h"

#include "core/octave_range.h"

namespace tv {

std::optional<int> RowConversion::BaseOctave() {
  // A row without a window still gets a base, 0, so its converter runs.
  if (!row.window) return 0;
  const OctaveWindowArgs& args = *row.window;
  int defaultOctave = args.fromRecord ? static_cast<int>(record.DefaultOctave.Number().value_or(0))
                                      : args.defaultOctave;
  std::optional<int> base = mGetOctaveRange(record, defaultOctave, args.span, services.dialogs);
  // The override also stands in for an analysis that found no base, so the conversion goes on.
  if (request.baseOctaveOverride) return request.baseOctaveOverride;
  return base;
}

ConversionOutcome ShowConvertedText(RowConversion& conversion, TextConverter convert) {
  const FormatRow& row = conversion.row;
  MelodyRecord& record = conversion.record;
  std::string messages;
  std::optional<int> base = conversion.BaseOctave();
  // Without a base the converter is not called, and the empty text leads to Failed below.
  std::string result = base ? convert(record, messages, *base, conversion.services.dialogs) : "";
  ConversionView& view = conversion.view;
  // Each text is given its whole size at once, not grown piece by piece.
  constexpr std::string_view kCaptionStart = "Melodia ";
  view.caption.reserve(kCaptionStart.size() + conversion.request.entryText.size() +
                       row.captionEnding.size());
  view.caption = kCaptionStart;
  view.caption += conversion.request.entryText;
  view.caption += row.captionEnding;
  if (row.messagesAfterInstruction) {
    // The 2 is for the "\r\n" between the parts.
    view.instructions.reserve(row.instruction.size() + 2 + messages.size());
    view.instructions = row.instruction;
    view.instructions += "\r\n";
    view.instructions += messages;
  } else {
    view.instructions = row.instruction;
  }
  if (row.tempoIsBeat) {
    view.tempo = record.DefaultBeat.Text();
  } else {
    view.tempo.clear();
  }
  // Checked before the move, which leaves result with unspecified contents.
  const bool converted = !result.empty();
  view.result = std::move(result);
  return converted ? ConversionOutcome::Converted : ConversionOutcome::Failed;
}

}  // namespace tv
