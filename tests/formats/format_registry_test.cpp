// A family added to a registry of its own reaches everything that looks
// formats up: the dispatcher, the model lists and names, the printed page.
#include "formats/format_registry.h"

#include <utility>

#include <gtest/gtest.h>

#include "app/print_page.h"
#include "formats/dispatcher.h"
#include "formats/model_name.h"
#include "formats/phone_models.h"
#include "support/recording_dialogs.h"

namespace tv {
namespace {

// Echoes its inputs, so the view reveals which base octave and melody text the dispatcher passed.
// The notice goes into messages, not into the result.
std::string ToyText(MelodyRecord& record, std::string& messages, int baseOctave, Dialogs&) {
  messages += "aviso del juguete";
  return "juguete " + std::to_string(baseOctave) + " " + record.Rtttl;
}

FormatRow ToyFormat() {
  // messagesAfterInstruction puts the notice below the instruction, after a line break.
  // tempoIsBeat makes the view's tempo the melody's own beat, "100" in the dispatcher test.
  return {.code = "TOYF", .printedName = "Juguete>Texto.", .captionEnding = " en formato juguete.",
          .instruction = "Teclea esto.", .messagesAfterInstruction = true,
          .window = OctaveWindowArgs{4, 3}, .tempoIsBeat = true, .convert = ShowsText<ToyText>};
}

class ToyFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // formats_ is a copy of the program's registry, so the toy row and phone vanish with the
    // fixture and do not reach other tests.
    formats_.Register(ToyFormat());
    formats_.AddPhone({"Nokia", " Juguete", "TOYF"});
  }
  FormatRegistry formats_ = ProgramFormats();
};

TEST_F(ToyFormatTest, ConvertsThroughTheDispatcher) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  testing::RecordingDialogs dialogs;
  ConversionServices services{dialogs};
  // The folder need not exist, because ConvertMelodyText receives the melody as text and this row
  // saves no file.
  ConversionRequest request{"Tema", 0, " Juguete", "/nonexistent", std::nullopt};
  ConversionView view;
  const std::string melody = "Tema:d=4,o=5,b=100:c,d";
  EXPECT_EQ(ConvertMelodyText(record, melody, request, services, view, formats_),
            ConversionOutcome::Converted);
  // The melody lies in octave 5, and the window {4, 3} gives base octave 4, which is the 4 in the
  // result.
  EXPECT_EQ(view, (ConversionView{"Melodia Tema en formato juguete.", "juguete 4 " + melody,
                                  "Teclea esto.\r\naviso del juguete", "100"}));
  EXPECT_TRUE(dialogs.shown.empty());
  // The program's own formats know nothing of it.
  EXPECT_EQ(ConvertMelodyText(record, melody, request, services, view), ConversionOutcome::NoModel);
}

TEST_F(ToyFormatTest, ShowsInTheModelListsAndNames) {
  PhoneModelTable table = BuildPhoneModelTable(formats_);
  // Entries join brand, model and code with ^. The index is fixed, so it has to move when entries
  // are added or removed ahead of this one.
  EXPECT_EQ(table[30], "Nokia^ Juguete^TOYF");
  EXPECT_EQ(ModelsOfBrand(table, "Nokia").back(), " Juguete");
  EXPECT_EQ(BrandOfModel(" Juguete", formats_), "Nokia");
  // The match ignores case and accepts the brand in front, yet returns the model with its leading
  // space, the form the other lookups need.
  EXPECT_EQ(MatchModelName("nokia juguete", formats_).model, " Juguete");
  EXPECT_EQ(MatchModelName("juguete").model, std::nullopt);
}

TEST_F(ToyFormatTest, NamesItsPhoneOnThePrintedPage) {
  EXPECT_EQ(PrintModelText(" Juguete", formats_), "Juguete>Texto.");
  EXPECT_EQ(PrintModelText(" Juguete"), "");
}

TEST(FormatRegistryTest, TakesACodeOnce) {
  FormatRegistry formats = ProgramFormats();
  // A repeated code throws instead of replacing, and the row registered first must come through
  // unchanged, as the next check shows.
  EXPECT_THROW(formats.Register(FormatRow{.code = "NCOM"}), std::logic_error);
  EXPECT_EQ(formats.RowOfCode("NCOM")->printedName, "Nokia>Compositor.");
}

TEST(FormatRegistryTest, APhoneFindsItsRowInWhateverOrderBothCome) {
  FormatRegistry formats;
  formats.AddPhone({"Nokia", " Juguete", "TOYF"});
  // A phone may arrive before its row. Until the code is registered the lookup gives null, so
  // callers have to check the pointer.
  EXPECT_EQ(formats.RowOfModel(" Juguete"), nullptr);
  formats.Register(ToyFormat());
  formats.AddPhone({"Nokia", "1100", "TOYF"});
  // A copy finds its own rows, not those of the registry it was copied from.
  const FormatRegistry copy = formats;
  // The addresses are compared within each registry: if a copy kept pointers into its source,
  // RowOfModel and RowOfCode would disagree here. as_const gives both list elements the same
  // pointer type.
  for (const FormatRegistry* registry : {&std::as_const(formats), &copy}) {
    EXPECT_EQ(registry->RowOfModel(" Juguete"), registry->RowOfCode("TOYF"));
    EXPECT_EQ(registry->RowOfModel("1100"), registry->RowOfCode("TOYF"));
  }
  EXPECT_EQ(copy.RowOfModel("1100")->printedName, "Juguete>Texto.");
  EXPECT_EQ(formats.RowOfModel("1101"), nullptr);
}

// A phone whose code had no row would list a model that converts nothing.
TEST(FormatRegistryTest, EveryPhoneHasARow) {
  const FormatRegistry& formats = ProgramFormats();
  for (const PhoneModel& phone : formats.Phones()) {
    EXPECT_NE(formats.RowOfCode(phone.code), nullptr) << phone.model;
  }
}

}  // namespace
}  // namespace tv
