#include <gtest/gtest.h>

#include "catalogue/catalogue_list.h"

namespace tv {
namespace {

struct ListCase {
  std::string reply;
  bool shortForm;
  MelodyList entries;
};

TEST(ParseCatalogueListTest, RecordsBecomeEntries) {
  const ListCase cases[] = {
      {"tema (tema.123)498", true, {{"tema", 123}}},
      // The short form needs title and name to be equal, case included.
      {"Tema (tema.123)498", true, {{"Tema (tema)", 123}}},
      {"tema (tema.123)498", false, {{"tema (tema)", 123}}},
      {"Titulo (nombre.12345)498", true, {{"Titulo (nombre)", 12345}}},
      {"A (a.1)498B (b.2)498resto", false, {{"A (a)", 1}, {"B (b)", 2}}},
      {"Tema (tema.123)498Otro (fichero.88)498", true, {{"Tema (tema)", 123}, {"Otro (fichero)", 88}}},
      // The number is read after the first ".", so a dotted title gives 0.
      {"Mr. X (mrx.55)498", true, {{"Mr. X (mrx)", 0}}},
      // A dotted title close to the end is cut at its own dot.
      {"a. (b.1)498", false, {{"a)", 0}}},
      // Characters, not bytes, place the extension dot.
      {"x. (ñ.1)498", false, {{"x)", 0}}},
      {"canción (canción.40)498", true, {{"canción", 40}}},
      {"sin cierre (tema.1)49", true, {}},
      {"", true, {}},
      // Beyond five digits the last "." still ends the name.
      {"Largo (largo.123456)498", true, {{"Largo (largo)", 123456}}},
      {"Enorme (enorme.99999999999)498", true, {{"Enorme (enorme)", 0}}},
  };
  for (const ListCase& c : cases) {
    MelodyList list;
    ParseCatalogueList(c.reply, c.shortForm, list);
    EXPECT_EQ(list, c.entries) << c.reply;
  }
}

TEST(ParseCatalogueListTest, AppendsToWhatTheListHolds) {
  MelodyList list{{"ya", 1}};
  ParseCatalogueList("b (b.2)498", true, list);
  EXPECT_EQ(list, (MelodyList{{"ya", 1}, {"b", 2}}));
}

}  // namespace
}  // namespace tv
