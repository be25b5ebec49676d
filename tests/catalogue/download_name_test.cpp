/*
 * Checks which names are accepted as plain file names: dots inside a name pass, but separators,
 * "." and "..", a leading dash, an embedded zero byte and an empty name do not.
 */
#include <gtest/gtest.h>

#include "catalogue/download.h"

namespace tv {
namespace {

TEST(IsPlainFileNameTest, OnlyNamesThatStayInsideTheMelodyFolder) {
  for (const std::string name : {"tema", "Mi tema", "canción-2_b", "a..b", "tema-"}) {
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  }
  for (const std::string& name : {std::string(""), std::string("."), std::string(".."),
                                 std::string("../fuera"), std::string("a/b"), std::string("a\\b"),
                                 std::string("-rf"), std::string("a\0b", 3)}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace tv
