/*
 * Builds the lines of the converters' messages that name a note; both functions append to the
 * caller's text, the ERROR form through the general one.
 */
#include "formats/note_error_lines.h"

#include "formats/note_helpers.h"

namespace tv {

void AppendNoteLine(std::string& messages, std::string_view prefix, std::size_t position,
                    std::string_view problem) {
  messages += prefix;
  messages += "La nota # ";
  AppendNumber(messages, static_cast<long>(position));
  messages += problem;
  messages += "\r\n";
}

void AppendNoteErrorLine(std::string& messages, std::size_t position, std::string_view problem) {
  AppendNoteLine(messages, "ERROR: ", position, problem);
}

}  // namespace tv
