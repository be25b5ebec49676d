#include "formats/saved_text.h"

#include "core/file_extension.h"
#include "formats/imelody.h"

namespace tv {

std::optional<std::string> SavedTextExtension(const DispatchRow& row) {
  switch (row.kind) {
    case RowKind::KwsFile:
    case RowKind::MidiFile:
    case RowKind::OttFile:
      return std::nullopt;
    case RowKind::TriumMdy:
      return ".mdy";
    case RowKind::Text:
      if (row.convert == ConvertIMelody || row.convert == ConvertMotorolaIMelody) return ".imy";
      return ".txt";
    case RowKind::MelodyAsRead:
    case RowKind::Tempo125:
      return ".txt";
  }
  return std::nullopt;
}

std::optional<std::string> SavedTextPath(const DispatchRow& row, const std::string& path) {
  std::optional<std::string> extension = SavedTextExtension(row);
  if (!extension) return std::nullopt;
  return WithExtension(path, *extension);
}

}  // namespace tv
