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
  view.caption = "Melodia " + conversion.request.entryText + row.captionEnding;
  view.result = result;
  view.instructions = row.messagesAfterInstruction ? row.instruction + "\r\n" + messages : row.instruction;
  view.tempo = row.tempoIsBeat ? record.DefaultBeat.Text() : "";
  return result.empty() ? ConversionOutcome::Failed : ConversionOutcome::Converted;
}

}  // namespace tv
