#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"

namespace tv {

// Each command adds its sub-command and options, and runs in its callback.
void AddModelsCommand(CLI::App& cli, CliContext& context);
void AddModelCommand(CLI::App& cli, CliContext& context);
void AddConvertCommand(CLI::App& cli, CliContext& context);
void AddPlayCommand(CLI::App& cli, CliContext& context);
void AddComposerCommand(CLI::App& cli, CliContext& context);
void AddRepertoireCommand(CLI::App& cli, CliContext& context);
void AddSearchCommand(CLI::App& cli, CliContext& context);
void AddRandomCommand(CLI::App& cli, CliContext& context);
void AddDownloadCommand(CLI::App& cli, CliContext& context);
void AddUploadCommand(CLI::App& cli, CliContext& context);
void AddImportCommand(CLI::App& cli, CliContext& context);
void AddExportCommand(CLI::App& cli, CliContext& context);

}  // namespace tv
