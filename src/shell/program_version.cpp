/*
 * Takes the program's version from the first field of its version file's first line.
 */
#include "shell/program_version.h"

#include "core/melody_file.h"
#include "core/text_trim.h"

namespace tv {
namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

std::string FirstVersionField(const std::string& line) {
  std::string text(TrimBlanks(line, kBlanks));
  if (!text.empty() && text.front() == '"') {
    std::size_t closing = text.find('"', 1);
    // For "5,1",x the closing quote is at index 4, so three characters, 5,1, are kept. Without a
    // closing quote the rest of the line is taken.
    return text.substr(1, closing == std::string::npos ? std::string::npos : closing - 1);
  }
  return std::string(TrimBlanks(std::string_view(text).substr(0, text.find(',')), kBlanks));
}

std::optional<std::string> ReadProgramVersion(const std::string& programFolder) {
  std::optional<std::string> line = ReadFirstLine(programFolder + "/" + kVersionFile);
  if (!line) return std::nullopt;
  return FirstVersionField(*line);
}

}  // namespace tv
