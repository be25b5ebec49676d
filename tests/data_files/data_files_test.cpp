/*
 * Checks data files by their bytes alone: picture sizes come from the PNG header, the SVG icons
 * need only contain an svg tag, and the help page is searched with regular expressions. ReadData
 * hands a file over whole; one that cannot be opened fails there and comes back empty, so the
 * later checks on its size or contents fail too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "core/text_encoding.h"

namespace tv {
namespace {

std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(TV_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header chunk; 0x0 for anything else.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
  // Width starts at byte 16 and height at byte 20, after the 8-byte signature, the chunk length
  // and the chunk type, so 24 bytes are enough.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  auto word = [&png](std::size_t at) {
    std::uint32_t value = 0;
    // PNG numbers have the high byte first: 00 00 07 08 is 7 * 256 + 8 = 1800. The cast keeps a
    // byte above 0x7F from turning negative.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(png[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

TEST(WindowArtTest, EveryPictureHasTheSizeTheWindowsAreBuiltFor) {
  using Size = std::pair<std::uint32_t, std::uint32_t>;
  const std::pair<std::string, Size> pictures[] = {
      {"art/backdrop.png", {1800, 620}}, {"art/splash.png", {480, 300}},
      {"art/tonoverbena-256.png", {256, 256}},
  };
  for (const char* button : {"cmdayuda", "cmdopciones", "cmd906", "cmdinicio", "cmdbuscar",
                             "cmdrepertorio"}) {
    const std::string name = std::string("art/side/") + button + ".png";
    EXPECT_EQ(PngSize(ReadData(name)), Size(404, 164)) << name;
  }
  for (const auto& [name, size] : pictures) {
    EXPECT_EQ(PngSize(ReadData(name)), size) << name;
  }
  for (const char* icon : {"search", "random", "download", "listen", "convert", "print"}) {
    for (std::uint32_t side : {32u, 48u}) {
      const std::string name = std::string("art/icons/") + icon + "-" + std::to_string(side) + ".png";
      EXPECT_EQ(PngSize(ReadData(name)), Size(side, side)) << name;
    }
    EXPECT_NE(ReadData(std::string("art/icons/") + icon + ".svg").find("<svg"), std::string::npos) << icon;
  }
}

TEST(HelpDocumentTest, IsUtf8AndEveryLinkInsideItLeadsSomewhere) {
  const std::string help = ReadData("ayuda.html");
  EXPECT_TRUE(IsValidUtf8(help));
  std::set<std::string> anchors;
  const std::regex anchor(R"re(<a name="([^"]+)")re");
  for (std::sregex_iterator it(help.begin(), help.end(), anchor), end; it != end; ++it) {
    anchors.insert((*it)[1]);
  }
  const std::regex link(R"re(href="#([^"]+)")re");
  int links = 0;
  for (std::sregex_iterator it(help.begin(), help.end(), link), end; it != end; ++it, ++links) {
    EXPECT_TRUE(anchors.contains((*it)[1])) << "no anchor for #" << (*it)[1];
  }
  // A page whose links no longer matched the pattern would otherwise pass without one being
  // checked.
  EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace tv
