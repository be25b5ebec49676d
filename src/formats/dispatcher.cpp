#include "formats/dispatcher.h"

#include "core/melody_file.h"
#include "core/octave_range.h"
#include "formats/dispatch_table.h"
#include "formats/file_rows.h"
#include "formats/tempo125.h"

namespace tv {

std::string EntryMelodyName(const std::string& entryText) {
  std::size_t open = entryText.find(" (");
  if (open == std::string::npos || entryText.find(')') == std::string::npos) return entryText;
  std::size_t start = open + 2;
  if (start >= entryText.size()) return "";
  return entryText.substr(start, entryText.size() - 1 - start);
}

namespace {

// The window for a row, as the octave analysis or the caller's override gives it.
std::optional<int> BaseOctaveFor(const DispatchRow& row, MelodyRecord& record,
                                 const ConversionRequest& request, Dialogs& dialogs) {
  if (!row.window) return 0;
  const OctaveWindowArgs& args = *row.window;
  int defaultOctave = args.fromRecord ? static_cast<int>(record.DefaultOctave.Number().value_or(0))
                                      : args.defaultOctave;
  std::optional<int> base = mGetOctaveRange(record, defaultOctave, args.span, dialogs);
  if (request.baseOctaveOverride) return request.baseOctaveOverride;
  return base;
}

ConversionOutcome ShowText(const DispatchRow& row, MelodyRecord& record, const std::string& result,
                           const std::string& messages, const ConversionRequest& request,
                           ConversionView& view) {
  view.caption = "Melodia " + request.entryText + row.captionEnding;
  view.result = result;
  view.instructions = row.messagesAfterInstruction ? row.instruction + "\r\n" + messages : row.instruction;
  view.tempo = row.tempoIsBeat ? record.DefaultBeat.Text() : "";
  return result.empty() ? ConversionOutcome::Failed : ConversionOutcome::Converted;
}

ConversionOutcome RunTextRow(const DispatchRow& row, MelodyRecord& record,
                             const std::string& melodyText, const ConversionRequest& request,
                             ConversionServices& services, ConversionView& view) {
  std::string messages;
  switch (row.kind) {
    case RowKind::MelodyAsRead:
      return ShowText(row, record, melodyText, messages, request, view);
    case RowKind::Tempo125:
      return ShowText(row, record, RtttlAtTempo125(record), messages, request, view);
    case RowKind::Text: {
      std::optional<int> base = BaseOctaveFor(row, record, request, services.dialogs);
      std::string result = base ? row.convert(record, messages, *base, services.dialogs) : "";
      return ShowText(row, record, result, messages, request, view);
    }
    case RowKind::TriumMdy: {
      std::string result;
      row.convertIntoResult(record, messages, 0, services.dialogs, result);
      return ShowText(row, record, result, messages, request, view);
    }
    case RowKind::KwsFile:
      return SaveKwsFile(record, request, services, view,
                         [&] { return BaseOctaveFor(row, record, request, services.dialogs); });
    case RowKind::MidiFile:
      return SaveMidiFile(record, request, services, view);
    case RowKind::OttFile:
      return SaveOttFile(record, request, services, view);
  }
  return ConversionOutcome::NoModel;
}

}  // namespace

std::string MelodyFilePath(const std::string& programFolder, const std::string& entryText,
                           long number) {
  return programFolder + "/melodias/" + EntryMelodyName(entryText) + "." + std::to_string(number);
}

ConversionOutcome ConvertSelectedMelody(MelodyRecord& record, const ConversionRequest& request,
                                        ConversionServices& services, ConversionView& view) {
  std::string path = MelodyFilePath(request.programFolder, request.entryText, request.number);
  std::optional<std::string> melody = ReadMelodyFile(path, services.dialogs);
  if (!melody) return ConversionOutcome::Unreadable;
  return ConvertMelodyText(record, *melody, request, services, view);
}

ConversionOutcome ConvertMelodyText(MelodyRecord& record, const std::string& melodyText,
                                    const ConversionRequest& request, ConversionServices& services,
                                    ConversionView& view) {
  record.Rtttl = melodyText;
  const DispatchRow* row = FindDispatchRow(request.selectedModel);
  if (row == nullptr) {
    view = ConversionView{"", "", kChooseModelInstruction, ""};
    return ConversionOutcome::NoModel;
  }
  return RunTextRow(*row, record, melodyText, request, services, view);
}

}  // namespace tv
