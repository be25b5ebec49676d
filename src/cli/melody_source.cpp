#include "cli/melody_source.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "core/melody_file.h"

namespace tv {

void AddMelodySourceOptions(CLI::App& command, MelodySource& source, bool severalFiles) {
  auto* text = command.add_option("--text", source.text, "Melodía en RTTTL");
  auto* file = command.add_option(
      "--file", source.files,
      severalFiles ? "Fichero de melodía (primera línea; «-»: la entrada estándar); puede repetirse "
                     "o nombrar una carpeta"
                   : "Fichero de melodía (primera línea; «-»: la entrada estándar)");
  if (!severalFiles) file->expected(1)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  auto* entry = command.add_option("--entry", source.entry, "Entrada del repertorio");
  auto* number = command.add_option("--number", source.number, "Número de la entrada");
  text->excludes(file)->excludes(entry);
  file->excludes(entry);
  entry->needs(number);
  number->needs(entry);
}

void RequireMelodySource(const CLI::App& command) {
  // --number needs no count of its own, since it cannot be given without --entry.
  if (command.count("--text") + command.count("--file") + command.count("--entry") == 0) {
    throw CLI::RequiredError("--text, --file o --entry");
  }
}

std::optional<std::string> ReadMelodySource(const std::string& path, Dialogs& dialogs) {
  if (path != kStandardInput) return ReadMelodyFile(path, dialogs);
  std::optional<std::string> line = ReadFirstLine(std::cin);
  if (!line) {
    ReportUnreadableMelodyFile(path, dialogs);
    return std::nullopt;
  }
  return UnescapeSharps(*line);
}

std::optional<std::string> MelodyText(const MelodySource& source, Application& app) {
  if (source.text) return source.text;
  if (!source.files.empty()) return ReadMelodySource(source.files.front(), app.dialogs());
  return ReadMelodyFile(MelodyFilePath(app.ProgramFolder(), *source.entry, source.number),
                        app.dialogs());
}

std::vector<std::string> ExpandMelodyFiles(const std::vector<std::string>& arguments) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const std::string& argument : arguments) {
    std::error_code error;
    if (argument == kStandardInput || !fs::is_directory(argument, error)) {
      files.push_back(argument);
      continue;
    }
    std::vector<std::string> inFolder;
    for (fs::directory_iterator it(argument, error), end; !error && it != end; it.increment(error)) {
      std::error_code typeError;
      if (it->path().filename().string().front() != '.' && it->is_regular_file(typeError)) {
        inFolder.push_back(it->path().string());
      }
    }
    std::sort(inFolder.begin(), inFolder.end());
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  return files;
}

}  // namespace tv
