/*
 * Checks the table of phone models and the lookups over it. A row is one text of brand, model and
 * code separated by ^, and its slot number matters. ModelsOfBrand searches a table it is given,
 * while BrandOfModel, PhoneBrands and BrandIndex take none.
 */
#include "formats/phone_models.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(PhoneModelTableTest, HoldsTheRowsInSlotOrder) {
  PhoneModelTable table = BuildPhoneModelTable();
  EXPECT_EQ(table[0], "Nokia^ RTTTL (cable)^NRTLNOMOD");
  EXPECT_EQ(table[26], "Motorola^v60i, v60t, v120t^MOTI");
  EXPECT_EQ(table[28], "Siemens^MIDI (cable)^midi");
  EXPECT_EQ(table[29], "Nokia^ OTT (Smart Messaging)^NOTT");
  EXPECT_TRUE(table[30].empty());
  EXPECT_EQ(table.size(), 501u);
}

// Rows of one brand need not be neighbours: the last Nokia model sits in slot 29, after Siemens,
// so the search cannot stop at the first other brand. Brands match by exact case. The two rows
// added below have two and four fields, so the count stays at 6.
TEST(PhoneModelTableTest, ModelsOfABrandInSlotOrder) {
  PhoneModelTable table = BuildPhoneModelTable();
  EXPECT_EQ(ModelsOfBrand(table, "Nokia"),
            (std::vector<std::string>{" RTTTL (cable)", " RTTTL (cable-Tempo125)", " Compositor",
                                      "3210,3310,3330,3390,8250", " Pulsaciones",
                                      " OTT (Smart Messaging)"}));
  EXPECT_EQ(ModelsOfBrand(table, "Samsung").front(), " Pulsaciones tipo 1");
  EXPECT_EQ(ModelsOfBrand(table, "Motorola").size(), 8u);
  EXPECT_TRUE(ModelsOfBrand(table, "nokia").empty());
  // only rows of exactly three fields count
  table[30] = "Nokia^raro";
  table[31] = "Nokia^extra^X^Y";
  EXPECT_EQ(ModelsOfBrand(table, "Nokia").size(), 6u);
}

// Model texts must match whole, including the commas of a list. Brand indexes count from 0, so
// Siemens at 7 is the last of eight.
TEST(PhoneModelTableTest, BrandOfEveryModelAndNoneForOthers) {
  EXPECT_EQ(BrandOfModel(" KWS"), "Kyocera");
  EXPECT_EQ(BrandOfModel("MDY (cable)"), "Mitsubishi Trium");
  EXPECT_EQ(BrandOfModel("T65,T68u,T68i,T300"), "Ericsson");
  EXPECT_EQ(BrandOfModel("Compositor"), std::nullopt);  // the leading blank counts
  EXPECT_EQ(PhoneBrands().size(), 8u);
  EXPECT_EQ(BrandIndex("Samsung"), 2u);
  EXPECT_EQ(BrandIndex("Siemens"), 7u);
}

}  // namespace
}  // namespace tv
