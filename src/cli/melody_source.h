#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/application.h"

namespace tv {

// The melody a command works on: an RTTTL text, a melody file or a
// repertoire entry with its number.
struct MelodySource {
  std::optional<std::string> text;
  std::optional<std::string> file;
  std::optional<std::string> entry;
  long number = 0;
};

// Adds --text, --file and --entry/--number, which exclude each other.
void AddMelodySourceOptions(CLI::App& command, MelodySource& source);

// Refuses the command line unless one of them was given.
void RequireMelodySource(const CLI::App& command);

// The melody text the source names, the sharp escape undone for files;
// nothing (the user told why) when its file cannot be read.
std::optional<std::string> MelodyText(const MelodySource& source, Application& app);

}  // namespace tv
