/*
 * Pins down the exact addresses built for the catalogue and the percent-encoding of the values
 * placed in them. The table checks the encoder alone; the second test checks it again inside
 * complete addresses.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue_address.h"
#include "catalogue/percent_encoding.h"

namespace tv {
namespace {

TEST(PercentEncodeTest, KeepsUnreservedAndEncodesEveryOtherUtf8Byte) {
  struct Case {
    std::string value;
    std::string encoded;
  };
  // Encoding works byte by byte: "ó" is two bytes in UTF-8 and becomes %C3%B3, while a lone \xff,
  // which is not valid UTF-8, still becomes %FF. The explicit length 3 keeps the zero byte, where
  // a plain literal would stop after "a".
  const Case cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"Beta 0.8", "Beta%200.8"},
      {"#&=+?/%:,", "%23%26%3D%2B%3F%2F%25%3A%2C"},
      {"canción ñ", "canci%C3%B3n%20%C3%B1"},
      {std::string("a\0b", 3), "a%00b"},
      {"\xff", "%FF"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.value), c.encoded) << c.value;
}

TEST(CatalogueAddressTest, EveryAddressIsTheBaseAndItsPath) {
  // The base has no final slash, because every path appended to it starts with one.
  const std::string base = "http://catalogo.example:8906";
  EXPECT_EQ(SearchAddress(base, "Para Elisa"),
            base + "/listatonos.php?cadenadebusqueda=Para%20Elisa");
  EXPECT_EQ(RandomListAddress(base), base + "/azar.php");
  EXPECT_EQ(MelodyAddress(base, "tema", 123), base + "/tonos/tema.123");
  EXPECT_EQ(MelodyAddress(base, "mi tema", 5), base + "/tonos/mi%20tema.5");
  EXPECT_EQ(AllMelodiesAddress(base), base + "/todoslostonos.php");
  EXPECT_EQ(UploadAddress(base, "tema.23", "tema:d=4,o=5,b=125:8cnez6vrn6"),
            base + "/uploadertonos.php?filename=tema.23&contents="
                   "tema%3Ad%3D4%2Co%3D5%2Cb%3D125%3A8cnez6vrn6");
  EXPECT_EQ(StartPageAddress(base, "Beta 0.8"), base + "/mini.php?version=Beta%200.8");
  // An empty version keeps the parameter with nothing after the equals sign.
  EXPECT_EQ(StartPageAddress(base, ""), base + "/mini.php?version=");
  EXPECT_EQ(Page906Address(base), base + "/mini906.php");
  EXPECT_EQ(BannerAddress(base), base + "/banners.php");
}

}  // namespace
}  // namespace tv
