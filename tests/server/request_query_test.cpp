/*
 * Checks how a request target is split into its decoded path and its query parameters. Parameters
 * come back as a list of pairs, so repeated names and their order survive.
 */
#include <gtest/gtest.h>

#include "request_query.h"

namespace tv::server {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Broken escapes such as "%zz" stay as they are, an empty piece between separators is dropped, and
// a name without "=" gets an empty value.
TEST(RequestQuery, DecodesEachParameterAsFormsEncodeIt) {
  const struct {
    const char* target;
    Pairs parameters;
  } cases[] = {
      {"/azar.php", {}},
      {"/listatonos.php?cadenadebusqueda=himno+ALEGR%C3%8DA", {{"cadenadebusqueda", "himno ALEGRÍA"}}},
      {"/x?a=1&b=%3D%26&a=2", {{"a", "1"}, {"b", "=&"}, {"a", "2"}}},
      {"/x?c=%00z", {{"c", std::string("\0z", 2)}}},
      {"/x?d=100%&e=%zz%4", {{"d", "100%"}, {"e", "%zz%4"}}},
      {"/x?&solo&f=", {{"solo", ""}, {"f", ""}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QueryParameters(c.target), c.parameters) << c.target;
  }
}

TEST(RequestQuery, DecodesThePathButKeepsItsPlus) {
  EXPECT_EQ(TargetPath("/tonos/canci%C3%B3n+1.20?x=1"), "/tonos/canción+1.20");
  // The length is given because the text holds a zero byte, where a plain literal would end: 14 +
  // 1 + 4 = 19.
  EXPECT_EQ(TargetPath("/tonos/tema.23%00otra"), std::string("/tonos/tema.23\0otra", 19));
}

}  // namespace
}  // namespace tv::server
