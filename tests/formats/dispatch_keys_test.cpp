// The keypress and composer rows of the dispatch table, end to end from the
// melody text to the four fields of the view.
#include <gtest/gtest.h>

#include "core/melody_record.h"
#include "core/parse_check.h"
#include "formats/dispatcher.h"
#include "support/keypress_rows.h"
#include "support/converter_case.h"

namespace tv::testing {
namespace {

TEST(KeypressRows, ShowCaptionResultInstructionsAndTempo) {
  for (const RowCase& row : KeypressRows()) {
    SCOPED_TRACE(row.model);
    RowRun run = Convert(row.model, kRowsMelody);
    EXPECT_EQ(run.outcome, ConversionOutcome::Converted);
    // Messages from the conversion belong to the instructions field, after a line break; they are
    // not dialogs.
    EXPECT_EQ(run.view, (ConversionView{"Melodia Tema" + row.captionEnding, row.result,
                                        row.instruction + "\r\n" + row.messages, "100"}));
    EXPECT_TRUE(run.dialogs.empty());
  }
}

TEST(KeypressRows, UseTheWindowGivenInsteadOfTheComputedOne) {
  for (const RowCase& row : KeypressRows()) {
    SCOPED_TRACE(row.model);
    // The 4 replaces the window otherwise worked out from the melody, so the same notes may need
    // other keys.
    EXPECT_EQ(Convert(row.model, kRowsMelody, 4).view.result, row.resultAt4);
  }
}

TEST(KeypressRows, ReportABrokenMelodyOnceForTheWindowAndOnceForTheConversion) {
  for (const RowCase& row : KeypressRows()) {
    SCOPED_TRACE(row.model);
    RowRun run = Convert(row.model, kBrokenMelody);
    EXPECT_EQ(run.outcome, ConversionOutcome::Failed);
    // Caption, instruction and tempo are shown even though the conversion failed; the result is
    // empty and no messages follow the line break.
    EXPECT_EQ(run.view, (ConversionView{"Melodia Tema" + row.captionEnding, "",
                                        row.instruction + "\r\n", "100"}));
    // Finding the window and converting each parse the text, and each parse reports its own
    // failure.
    EXPECT_EQ(run.dialogs, std::vector<std::string>(2, ParseResultMessage(3)));
  }
}

}  // namespace
}  // namespace tv::testing
