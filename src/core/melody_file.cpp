#include "core/melody_file.h"

#include <fstream>

#include "core/text_encoding.h"

namespace tv {

namespace {

std::string ReplaceEvery(const std::string& text, const std::string& find, const std::string& by) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  std::size_t found;
  while ((found = text.find(find, start)) != std::string::npos) {
    out.append(text, start, found - start);
    out += by;
    start = found + find.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

}  // namespace

std::string EscapeSharps(const std::string& text) { return ReplaceEvery(text, "#", kSharpEscape); }

std::string UnescapeSharps(const std::string& text) { return ReplaceEvery(text, kSharpEscape, "#"); }

namespace {

// Drops what follows the first carriage return, as the first line is read.
std::string WithoutCarriageReturn(std::string line) {
  std::size_t cr = line.find('\r');
  if (cr != std::string::npos) line.erase(cr);
  return line;
}

// Drops a last character that the byte limit cut through, so that a UTF-8
// text is not taken for Windows-1252.
void DropCutCharacter(std::string& text) {
  std::size_t start = text.size();
  while (start > 0 && text.size() - start < 3 && IsUtf8Continuation(text[start - 1])) --start;
  if (start > 0) --start;
  if (!IsValidUtf8(std::string_view(text).substr(start))) text.erase(start);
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
  if (cut) DropCutCharacter(prefix);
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

namespace {

// The byte offset just after the character that starts at the offset.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
  for (++at; at < text.size() && IsUtf8Continuation(text[at]); ++at) {
  }
  return at;
}

}  // namespace

// Walks the line as the list always has: a blank is skipped and the character
// after it taken in its place; the scan stops at ":" or one short of the end.
std::string RepertoireTitle(std::string_view line) {
  std::string title;
  std::size_t at = 0;  // the next character to look at
  while (at < line.size() && NextCharacter(line, at) < line.size()) {
    std::size_t end = NextCharacter(line, at);
    if (end == at + 1 && line[at] == ' ') {
      at = end;
      if (at == line.size()) break;
      end = NextCharacter(line, at);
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
