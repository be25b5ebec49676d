#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/application.h"

namespace tv {

// The file name that stands for standard input.
inline constexpr const char* kStandardInput = "-";

// The melody a command works on: an RTTTL text, melody files or a
// repertoire entry with its number.
struct MelodySource {
  std::optional<std::string> text;
  std::vector<std::string> files;
  std::optional<std::string> entry;
  long number = 0;
};

// Adds --text, --file and --entry/--number, which exclude each other;
// --file may name several files or folders when severalFiles is set.
void AddMelodySourceOptions(CLI::App& command, MelodySource& source, bool severalFiles = false);

// Refuses the command line unless one of them was given.
void RequireMelodySource(const CLI::App& command);

// The melody text of a melody file ("-": standard input), the sharp escape
// undone; nothing (the user told why) when it cannot be read.
std::optional<std::string> ReadMelodySource(const std::string& path, Dialogs& dialogs);

// The melody text the source names (its first file); nothing, the user told
// why, when its file cannot be read.
std::optional<std::string> MelodyText(const MelodySource& source, Application& app);

// The files the --file arguments name: each file, each folder's ordinary,
// not hidden files in name order.
std::vector<std::string> ExpandMelodyFiles(const std::vector<std::string>& arguments);

}  // namespace tv
