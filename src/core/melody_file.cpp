#include "core/melody_file.h"

#include <fstream>

#include "core/text_encoding.h"
#include "core/text_replace.h"

namespace tv {

std::string EscapeSharps(const std::string& text) {
  std::string escaped = text;
  ReplaceEvery(escaped, "#", kSharpEscape);
  return escaped;
}

std::string UnescapeSharps(const std::string& text) {
  std::string unescaped = text;
  ReplaceEvery(unescaped, kSharpEscape, "#");
  return unescaped;
}

namespace {

// Drops what follows the first carriage return, as the first line is read.
std::string WithoutCarriageReturn(std::string line) {
  std::size_t cr = line.find('\r');
  if (cr != std::string::npos) line.erase(cr);
  return line;
}

}  // namespace

std::optional<std::string> ReadFirstLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line) && !in.eof()) return std::nullopt;
  if (in.bad()) return std::nullopt;
  return ToUtf8(WithoutCarriageReturn(std::move(line)));
}

std::optional<std::string> ReadFirstLine(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return ReadFirstLine(file);
}

std::optional<std::string> ReadTitleLine(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string prefix;
  bool cut = true;
  for (std::streambuf* buffer = file.rdbuf(); prefix.size() < kTitleScanLimit;) {
    int next = buffer->sbumpc();
    if (next == std::char_traits<char>::eof() || next == '\n') {
      cut = false;
      break;
    }
    prefix += static_cast<char>(next);
    if (next == ':') {
      cut = false;
      break;
    }
  }
  if (file.bad()) return std::nullopt;
  if (cut) prefix.resize(WithoutCutCharacter(prefix).size());
  return ToUtf8(WithoutCarriageReturn(std::move(prefix)));
}

void ReportUnreadableMelodyFile(const std::string& path, Dialogs& dialogs) {
  dialogs.Show("No se ha podido leer el fichero de la melodía:\r\n" + path, kProgramTitle,
               DialogIcon::Exclamation);
}

std::optional<std::string> ReadMelodyFile(const std::string& path, Dialogs& dialogs) {
  std::optional<std::string> line = ReadFirstLine(path);
  if (!line) {
    ReportUnreadableMelodyFile(path, dialogs);
    return std::nullopt;
  }
  return UnescapeSharps(*line);
}

// Walks the line as the list always has: a blank is skipped and the character
// after it taken in its place; the scan stops at ":" or one short of the end.
std::string RepertoireTitle(std::string_view line) {
  std::string title;
  std::size_t at = 0;  // the next character to look at
  while (at < line.size() && NextCharacterOffset(line, at) < line.size()) {
    std::size_t end = NextCharacterOffset(line, at);
    if (end == at + 1 && line[at] == ' ') {
      at = end;
      if (at == line.size()) break;
      end = NextCharacterOffset(line, at);
    }
    if (end == at + 1 && line[at] == ':') break;
    title.append(line, at, end - at);
    at = end;
  }
  return title;
}

std::string EntryMelodyName(const std::string& entryText) {
  std::size_t open = entryText.find(" (");
  if (open == std::string::npos || entryText.find(')') == std::string::npos) return entryText;
  std::size_t start = open + 2;
  if (start >= entryText.size()) return "";
  return entryText.substr(start, entryText.size() - 1 - start);
}

std::string MelodyFilePath(const std::string& programFolder, const std::string& entryText,
                           long number) {
  return programFolder + "/melodias/" + EntryMelodyName(entryText) + "." + std::to_string(number);
}

}  // namespace tv
