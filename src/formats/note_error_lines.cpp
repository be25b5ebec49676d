/*
 * Formats one note error; problem must bring its own leading space.
 */
#include "formats/note_error_lines.h"

namespace tv {

std::string NoteErrorLine(std::size_t position, const std::string& problem) {
  return "ERROR: La nota # " + std::to_string(position) + problem + "\r\n";
}

}  // namespace tv
