// tonoverbena-cli: the TonoVerbena engine from a terminal.
#include <iostream>

#include "cli/commands.h"

namespace {

const char* const kFooter = R"(Salida: el texto principal va a la salida estándar y cada mensaje a la salida
de errores como "[título] texto"; con --json, un objeto JSON.
Estado de salida: 0 hecho; 1 rechazado o fallido; 2 uso incorrecto.)";

}  // namespace

int main(int argc, char** argv) {
  tv::CliContext context;
  CLI::App cli{"TonoVerbena: convierte, escucha e intercambia melodías para móviles",
               "tonoverbena-cli"};
  cli.footer(kFooter);
  cli.require_subcommand(1);
  cli.add_option("--home", context.homeOption, "Carpeta del programa (melodías y datos)");
  cli.add_option("--server", context.serverOption, "Dirección base del catálogo");
  cli.add_flag("--json", context.json, "Respuesta como un objeto JSON");

  tv::AddModelsCommand(cli, context);
  tv::AddModelCommand(cli, context);
  tv::AddConvertCommand(cli, context);
  tv::AddPlayCommand(cli, context);
  tv::AddExportCommand(cli, context);
  tv::AddComposerCommand(cli, context);
  tv::AddRepertoireCommand(cli, context);
  tv::AddSearchCommand(cli, context);
  tv::AddRandomCommand(cli, context);
  tv::AddDownloadCommand(cli, context);
  tv::AddUploadCommand(cli, context);
  tv::AddImportCommand(cli, context);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return tv::kExitDone;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << cli.help("", CLI::AppFormatMode::All);
    return tv::kExitDone;
  } catch (const CLI::ParseError& error) {
    std::cerr << "tonoverbena-cli: " << error.what() << " (véase --help)\n";
    return tv::kExitUsage;
  }
  return context.exitCode;
}
