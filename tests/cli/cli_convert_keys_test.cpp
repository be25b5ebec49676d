// tonoverbena-cli convert on the composer and keypress rows.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/parse_check.h"
#include "support/keypress_rows.h"
#include "support/cli_home_test.h"

namespace tv::testing {
namespace {

// Runs the convert command once for a phone model and melody. The tests go through the rows of
// KeypressRows and compare the program's output with what the row expects.
class CliConvertKeys : public CliHomeTest {
 protected:
  ProgramRun Convert(const std::string& model, const std::string& melody,
                     std::vector<std::string> extra = {}, bool json = false) {
    std::vector<std::string> arguments = {"--home", home_ + "/prog"};
    // --json is a program option, so it goes before the subcommand, while extra holds options of
    // convert and goes at the end.
    if (json) arguments.push_back("--json");
    for (const char* word : {"convert", "--model"}) arguments.push_back(word);
    arguments.push_back(model);
    arguments.push_back("--text");
    arguments.push_back(melody);
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return Cli(arguments);
  }
};

TEST_F(CliConvertKeys, PrintsTheConvertedMelody) {
  for (const RowCase& row : KeypressRows()) {
    SCOPED_TRACE(row.model);
    ProgramRun run = Convert(row.model, kRowsMelody);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, row.result + "\n");
    EXPECT_EQ(run.err, "");

    // The same melody with another base octave has its own expected result in the row.
    run = Convert(row.model, kRowsMelody, {"--base-octave", "4"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, row.resultAt4 + "\n");
  }
}

TEST_F(CliConvertKeys, AnswersInJson) {
  for (const RowCase& row : KeypressRows()) {
    SCOPED_TRACE(row.model);
    ProgramRun run = Convert(row.model, kRowsMelody, {}, true);
    EXPECT_EQ(run.exitCode, 0);
    nlohmann::json answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(answer["caption"], "Melodia Tema" + row.captionEnding);
    EXPECT_EQ(answer["result"], row.result);
    // The instructions join the row's own text and its messages with \r\n, while plain output
    // above ends in a single \n.
    EXPECT_EQ(answer["instructions"], row.instruction + "\r\n" + row.messages);
    EXPECT_EQ(answer["tempo"], "100");
    EXPECT_TRUE(answer["dialogs"].empty());
  }
}

TEST_F(CliConvertKeys, ReportsABrokenMelodyTwiceAndFails) {
  // Each inner pair starts with a string, so the library builds an object and not an array.
  const nlohmann::json box = {
      {"title", "TonoVerbena"}, {"text", ParseResultMessage(3)}, {"icon", "none"}};
  for (const RowCase& row : KeypressRows()) {
    SCOPED_TRACE(row.model);
    ProgramRun run = Convert(row.model, kBrokenMelody, {"--base-octave", "4"}, true);
    // The command fails but still prints a complete JSON answer, so a caller can parse it whatever
    // the exit code.
    EXPECT_EQ(run.exitCode, 1);
    nlohmann::json answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(answer["result"], "");
    EXPECT_EQ(answer["instructions"], row.instruction + "\r\n");
    // The same box must appear twice, and the instructions stop after the row's own text, with no
    // messages.
    EXPECT_EQ(answer["dialogs"], nlohmann::json::array({box, box}));
  }
}

}  // namespace
}  // namespace tv::testing
