/*
 * Keeps settings as escaped text that is parsed afresh for each call. Load turns the file into a
 * map, and both Get and Set start from it, so no values are held in memory between calls. Set
 * changes one entry of that map and writes the whole text back, with Escape applied on the way out
 * and Unescape on the way in.
 */
#include "platform/settings_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/atomic_file.h"

namespace tv {
namespace {

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out;
}

// A backslash takes the next character with it: a backslash and n give one newline, an unknown
// pair such as \x gives x, and a lone backslash at the end of the text is kept.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char next = text[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == '0' ? '\0' : next;
  }
  return out;
}

}  // namespace

std::string DefaultSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config == '/') return std::string(config) + "/tonoverbena/ajustes.conf";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.config/tonoverbena/ajustes.conf";
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

std::map<std::string, std::string> SettingsFile::Load() const {
  std::map<std::string, std::string> values;
  std::ifstream file(path_, std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    std::size_t equals = line.find('=');
    // Only the first equals sign splits, so a=b=c gives the name a and the value b=c. A repeated
    // name keeps its last value.
    if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
    values[line.substr(0, equals)] = Unescape(line.substr(equals + 1));
  }
  return values;
}

std::string SettingsFile::Get(const std::string& name) const {
  auto values = Load();
  auto found = values.find(name);
  return found == values.end() ? "" : found->second;
}

bool SettingsFile::Set(const std::string& name, const std::string& value) {
  auto values = Load();
  values[name] = value;
  // Load skips comments and lines without an equals sign, so a rewrite drops them; the map also
  // sorts the names.
  std::string text = "# Ajustes de TonoVerbena\n";
  for (const auto& [key, stored] : values) text += key + "=" + Escape(stored) + "\n";
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
  return WriteFileAtomically(path_, text);
}

}  // namespace tv
