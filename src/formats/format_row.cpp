#include "formats/format_row.h"

#include "core/octave_range.h"

namespace tv {

std::optional<int> RowConversion::BaseOctave() {
  if (!row.window) return 0;
  const OctaveWindowArgs& args = *row.window;
  int defaultOctave = args.fromRecord ? static_cast<int>(record.DefaultOctave.Number().value_or(0))
                                      : args.defaultOctave;
  std::optional<int> base = mGetOctaveRange(record, defaultOctave, args.span, services.dialogs);
  if (request.baseOctaveOverride) return request.baseOctaveOverride;
  return base;
}

ConversionOutcome ShowConvertedText(RowConversion& conversion, TextConverter convert) {
  const FormatRow& row = conversion.row;
  MelodyRecord& record = conversion.record;
  std::string messages;
  std::optional<int> base = conversion.BaseOctave();
  std::string result = base ? convert(record, messages, *base, conversion.services.dialogs) : "";
  ConversionView& view = conversion.view;
  view.caption = "Melodia ";
  view.caption += conversion.request.entryText;
  view.caption += row.captionEnding;
  view.instructions = row.instruction;
  if (row.messagesAfterInstruction) {
    view.instructions += "\r\n";
    view.instructions += messages;
  }
  view.tempo = row.tempoIsBeat ? record.DefaultBeat.Text() : "";
  const bool converted = !result.empty();
  view.result = std::move(result);
  return converted ? ConversionOutcome::Converted : ConversionOutcome::Failed;
}

}  // namespace tv
