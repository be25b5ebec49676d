/*
 * Checks the composer command, which turns a melody in composer notation into RTTTL under the name
 * and tempo given as options. The result goes to standard output and refusals or warnings to
 * standard error, unless --json gathers them in one answer. Status 1 marks a refused or unreadable
 * melody, 2 a missing argument.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/cli_home_test.h"

namespace tv {
namespace {

using testing::ProgramRun;

class ComposerCliTest : public testing::CliHomeTest {};

TEST_F(ComposerCliTest, PrintsTheRtttlOfAComposerMelody) {
  // Composer octaves 1 and 2 become RTTTL octaves 5 and 6, and values equal to the defaults d=4
  // and o=5 are left out: 4f1 gives f, 8a1 gives 8a and 8.#a2 gives 8a#.6.
  ProgramRun run =
      Cli({"composer", "--name", "Prueba", "--tempo", "125", "--text", "4f1, 8a1, 8.#a2"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Prueba:d=4,o=5,b=125:f,8a,8a#.6\n");
  EXPECT_EQ(run.err, "");
}

// A melody file is read whole: its lines are one melody, as in the upload view's box.
TEST_F(ComposerCliTest, ReadsAMelodyOverSeveralLinesFromAFile) {
  const std::string path = home_ + "/melodia.txt";
  // The title inside the file gives way to --name, and the line break after the first comma does
  // not end the melody.
  std::ofstream(path) << "Titulo:4c1,\r\n8d2,\n";
  ProgramRun run = Cli({"composer", "--name", "Tono", "--tempo", "100", "--file", path});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Tono:d=4,o=5,b=100:c,8d6\n");

  run = Cli({"composer", "--name", "Tono", "--tempo", "100", "--file", home_ + "/no-existe"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "[TonoVerbena] No se ha podido leer el fichero de la melodía:\r\n" + home_ +
                         "/no-existe\n");
}

TEST_F(ComposerCliTest, RefusalsGoToStandardErrorWithStatusOne) {
  ProgramRun run = Cli({"composer", "--name", "Tono (2)", "--tempo", "125", "--text", "4c1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "[Nombre no válido] El nombre de la melodía no puede contener paréntesis\n");

  // No melody source at all is wrong usage, hence 2 where the refused name above gives 1.
  run = Cli({"composer", "--name", "Tono", "--tempo", "125"});
  EXPECT_EQ(run.exitCode, 2);
}

TEST_F(ComposerCliTest, LongMelodyWarnsOnStandardErrorAndStillPrints) {
  std::string melody = "8c2";
  // Adds 50 notes to the first one. The resulting 51 are the smallest count that is over 50.
  for (int i = 1; i < 51; ++i) melody += ", 8c2";
  ProgramRun run = Cli({"composer", "--name", "Larga", "--tempo", "125", "--text", melody});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.substr(0, 24), "Larga:d=4,o=5,b=125:8c6,");
  EXPECT_EQ(run.err, "ADVERTENCIA: La melodia tiene mas de 50 notas.\n");
}

TEST_F(ComposerCliTest, JsonGivesTheRtttlOrTheDialogs) {
  ProgramRun run = Cli({"--json", "composer", "--name", "Tono", "--tempo", "125", "--text", "4c1"});
  EXPECT_EQ(run.exitCode, 0);
  auto answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["rtttl"], "Tono:d=4,o=5,b=125:c");
  EXPECT_EQ(answer["caption"], "");
  EXPECT_TRUE(answer["dialogs"].empty());

  run = Cli({"--json", "composer", "--name", "Tono", "--tempo", "125", "--text",
             "X:Tempo=abc:4c1"});
  EXPECT_EQ(run.exitCode, 1);
  answer = nlohmann::json::parse(run.out);
  // A refusal leaves rtttl null, not an empty text, so a reader can tell the two apart.
  EXPECT_TRUE(answer["rtttl"].is_null());
  // In the raw string "\r" reaches the JSON parser as an escape, which turns it into a bare
  // carriage return.
  EXPECT_EQ(answer["dialogs"],
            nlohmann::json::parse(R"([{"title": "Errores en la melodia", "icon": "exclamation",
              "text": "La melodia no se ha subido pues ha habido algunos errores al leer la melodia:\r[CNokia.Convert] Esta melodia no tiene un formato de compositor valido."}])"));
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace tv
