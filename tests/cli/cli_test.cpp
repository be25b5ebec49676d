#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/cli_home_test.h"

namespace tv {
namespace {

using testing::ProgramRun;

// Each test runs the command line in its own home, program folder and settings.
class CliTest : public testing::CliHomeTest {};

TEST_F(CliTest, ConvertsAtTempo125) {
  ProgramRun run = Cli({"convert", "--model", " RTTTL (cable-Tempo125)", "--text",
                        "Tema:d=4,o=5,b=250:8c,4d.,p"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Tema:d=4,o=5,b=125:16c,8d.,8p,\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, JsonKeepsTheLineBreaksAndTheDialogs) {
  ProgramRun run = Cli({"--json", "convert", "--model", "Nokia 9999", "--text", "Mi Tema:d=4:c"});
  EXPECT_EQ(run.exitCode, 1);
  auto answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["caption"], "");
  EXPECT_EQ(answer["instructions"],
            "Selecciona el modelo de tu móvil en el apartado de opciones para poder usar el programa");
  EXPECT_TRUE(answer["dialogs"].empty());

  run = Cli({"--json", "convert", "--model", " RTTTL (cable-Tempo125)", "--text", "Mi Tema:d=4:c,,d"});
  EXPECT_EQ(run.exitCode, 1);
  answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["caption"], "Melodia MiTema para Nokia en formato RTTTL con tempo 125.");
  EXPECT_EQ(answer["result"], "");
}

TEST_F(CliTest, StoredModelIsUsedAndReadBackByteForByte) {
  EXPECT_EQ(Cli({"model"}).out, "");
  ProgramRun stored = Cli({"model", " RTTTL (cable)"});
  EXPECT_EQ(stored.exitCode, 0);
  EXPECT_EQ(Cli({"model"}).out, " RTTTL (cable)\n");
  ProgramRun run = Cli({"convert", "--text", "Tema:d=4,o=5,b=125:c#"});
  EXPECT_EQ(run.out, "Tema:d=4,o=5,b=125:c#\n");
  EXPECT_EQ(Cli({"model", "3210,3310,3330,3390,8250"}).out, "3210,3310,3330,3390,8250\n");
}

TEST_F(CliTest, ConvertsARepertoireEntryAndReportsAMissingFile) {
  std::filesystem::path melodias = std::filesystem::path(home_) / "prog" / "melodias";
  std::filesystem::create_directories(melodias);
  std::ofstream(melodias / "abc.20") << "Otro:d=4,o=5,b=125:cnez6vrn\r\n";
  ProgramRun run = Cli({"--home", home_ + "/prog", "convert", "--model", " RTTTL (cable)", "--entry",
                        "Otro (abc)", "--number", "20"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Otro:d=4,o=5,b=125:c#\n");

  run = Cli({"--home", home_ + "/prog", "convert", "--model", " RTTTL (cable)", "--entry", "Nada",
             "--number", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("[TonoVerbena] No se ha podido leer el fichero de la melodía:"),
            std::string::npos);
  EXPECT_NE(run.err.find("melodias/Nada.1"), std::string::npos);
}

TEST_F(CliTest, ModelsListsEveryRowInTableOrder) {
  ProgramRun run = Cli({"models"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Nokia\t RTTTL (cable)\tNRTLNOMOD");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 30);
}

TEST_F(CliTest, WrongUsageExitsWith2) {
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"bailar"}, {"convert"}, {"convert", "--text", "a:b:c", "--file", "x"},
           {"convert", "--entry", "x"}}) {
    ProgramRun run = Cli(args);
    EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace tv
