/*
 * Reads the first line of a melody file, brings it to UTF-8 and undoes the sharp escape, and
 * derives list titles from such lines. ReadMelodyFile builds on ReadFirstLine and turns its empty
 * result into a message for the user. RepertoireTitle works on whole characters, so an accented
 * letter is never cut.
 */
#include "core/melody_file.h"

#include <fstream>
#include <vector>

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
    // The search resumes behind the match, so inserted text is never searched again.
    start = found + find.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

}  // namespace

std::string EscapeSharps(const std::string& text) { return ReplaceEvery(text, "#", kSharpEscape); }

std::string UnescapeSharps(const std::string& text) { return ReplaceEvery(text, kSharpEscape, "#"); }

std::optional<std::string> ReadFirstLine(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string line;
  // An empty file also fails here but sets eof, so it counts as an empty line and not as a read
  // error.
  if (!std::getline(file, line) && !file.eof()) return std::nullopt;
  if (file.bad()) return std::nullopt;
  // The cut is at the first carriage return, wherever it stands: "a\rb" gives "a".
  std::size_t cr = line.find('\r');
  if (cr != std::string::npos) line.erase(cr);
  return ToUtf8(line);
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

std::vector<std::string> SplitCharacters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (char ch : utf8) {
    // A continuation byte with nothing before it becomes an entry of its own.
    if (IsUtf8Continuation(ch) && !characters.empty()) {
      characters.back() += ch;
    } else {
      characters.emplace_back(1, ch);
    }
  }
  return characters;
}

}  // namespace

// Walks the line as the list always has: a blank is skipped and the character
// after it taken in its place; the scan stops at ":" or one short of the end.
std::string RepertoireTitle(const std::string& line) {
  std::vector<std::string> characters = SplitCharacters(line);
  std::size_t length = characters.size();
  std::string title;
  std::size_t p = 0;
  while (p + 1 < length) {
    ++p;
    // p is the 1-based position of the character taken. Of two blanks the second is kept, so "A
    // B:" gives "A B".
    if (characters[p - 1] == " ") ++p;
    if (p > length) continue;
    if (characters[p - 1] == ":") break;
    title += characters[p - 1];
  }
  return title;
}

}  // namespace tv
