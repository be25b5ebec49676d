#include "cli/melody_source.h"

#include "core/melody_file.h"

namespace tv {

std::optional<std::string> ReadMelodyFile(const std::string& path, Dialogs& dialogs) {
  std::optional<std::string> line = ReadFirstLine(path);
  if (!line) {
    dialogs.Show("No se ha podido leer el fichero de la melodía:\r\n" + path, kProgramTitle,
                 DialogIcon::Exclamation);
    return std::nullopt;
  }
  return UnescapeSharps(*line);
}

}  // namespace tv
