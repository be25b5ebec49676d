/*
 * Declares the options that name a melody and turns the chosen one into text. The methods run in
 * order: AddMelodySourceOptions before parsing, RequireMelodySource after it, then MelodyText.
 */
#include "cli/melody_source.h"

#include "core/melody_file.h"
#include "formats/dispatcher.h"

namespace tv {

void AddMelodySourceOptions(CLI::App& command, MelodySource& source) {
  auto* text = command.add_option("--text", source.text, "Melodía en RTTTL");
  auto* file = command.add_option("--file", source.file, "Fichero de melodía (primera línea)");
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

std::optional<std::string> MelodyText(const MelodySource& source, Application& app) {
  if (source.text) return source.text;
  // The entry is dereferenced unchecked, so this relies on RequireMelodySource having refused a
  // command line with none of the three options.
  std::string path = source.file ? *source.file
                                 : MelodyFilePath(app.ProgramFolder(), *source.entry, source.number);
  return ReadMelodyFile(path, app.dialogs());
}

}  // namespace tv
