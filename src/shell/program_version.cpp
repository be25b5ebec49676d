/*
 * Reads the program's version from the first line of a file in its folder and cuts out the leading
 * field.
 */
#include "shell/program_version.h"

#include "core/melody_file.h"

namespace tv {
namespace {

constexpr const char* kBlanks = " \t";

std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

// For example, "a, b",c with its quotes gives a, b while an unquoted a b , c gives a b. Without a
// closing quote or a comma, the rest of the line is taken.
std::string FirstVersionField(const std::string& line) {
  std::string text = Trim(line);
  if (!text.empty() && text.front() == '"') {
    std::size_t closing = text.find('"', 1);
    return text.substr(1, closing == std::string::npos ? std::string::npos : closing - 1);
  }
  return Trim(text.substr(0, text.find(',')));
}

std::optional<std::string> ReadProgramVersion(const std::string& programFolder) {
  std::optional<std::string> line = ReadFirstLine(programFolder + "/" + kVersionFile);
  if (!line) return std::nullopt;
  return FirstVersionField(*line);
}

}  // namespace tv
