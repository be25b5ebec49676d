/*
 * Tests how files in the melody folder become list entries, and how the update marker is renamed.
 * RepertoireEntry() is checked on plain strings; the other tests use real files in a temporary
 * home folder that the fixture makes and removes around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "catalogue/repertoire_list.h"
#include "catalogue/update_marker.h"
#include "support/run_program.h"

namespace tv {
namespace {
namespace fs = std::filesystem;

TEST(RepertoireEntryTest, TitleBaseNameAndNumber) {
  struct Case {
    std::string fileName;
    std::string firstLine;
    std::optional<ListEntry> entry;
  };
  // A title equal to the base name is listed alone, otherwise the base name follows in brackets.
  // Spaces don't count in that comparison: "Mi Tema" matches "MiTema" and is listed in the file's
  // spelling. Without a colon the title loses its last character, so "abc" gives "ab". The number
  // must fit a 32-bit int: 2147483647 is accepted and 2147483648 gives no entry.
  const Case cases[] = {
      {"Prueba.123", "Prueba:d=4,o=5,b=125:c", ListEntry{"Prueba", 123}},
      {"Prueba.123", "Otro:d=4,o=5,b=125:c", ListEntry{"Otro (Prueba)", 123}},
      {"Prueba.txt", "Prueba:d=4,o=5,b=125:c", std::nullopt},
      {"Prueba.45", "abc", ListEntry{"ab (Prueba)", 45}},
      {"Prueba.45", "", ListEntry{" (Prueba)", 45}},
      {"MiTema.12", "Mi Tema:d=4,o=5,b=125:c", ListEntry{"MiTema", 12}},
      {"canción.7", "canción:d=4,o=5,b=125:c", ListEntry{"canción", 7}},
      // A dotted title moves the number out of the extension.
      {"mrx.55", "Mr.X:d=4,o=5,b=125:c", std::nullopt},
      {"tema.2147483647", "tema:d=4:c", ListEntry{"tema", 2147483647}},
      {"tema.2147483648", "tema:d=4:c", std::nullopt},
      {"tema.", "tema:d=4:c", std::nullopt},
      {"LEEME", "LEEME:d=4:c", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RepertoireEntry(c.fileName, c.firstLine), c.entry) << c.fileName << " " << c.firstLine;
  }
}

// Gives each test its own home folder with an empty "melodias" inside, so files from one test
// can't show up in another's list.
class RepertoireFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = testing::MakeTempFolder("tv-repertoire");
    fs::create_directories(Melodias());
  }
  void TearDown() override { fs::remove_all(home_); }

  fs::path Melodias() const { return fs::path(home_) / "melodias"; }
  void Write(const fs::path& path, const std::string& content) const {
    // The temporary stream closes at the end of the statement, so the content is on file before
    // the list is built. Binary mode keeps the \r\n endings as written.
    std::ofstream(path, std::ios::binary) << content;
  }

  std::string home_;
};

TEST_F(RepertoireFolderTest, ListsOrdinaryFilesInDirectoryOrder) {
  Write(Melodias() / "Alfa.10", "Alfa:d=4,o=5,b=125:c\r\nsegunda linea\r\n");
  Write(Melodias() / "Beta.20", "Otra:d=4,o=5,b=125:cnez6vrn\r\n");
  // This file and the next two entries must be left out: an extension that is no number, a name
  // with a leading dot, and a folder, although the last two end in a valid number.
  Write(Melodias() / "Prueba.txt", "Prueba:d=4:c\r\n");
  Write(Melodias() / ".oculto.5", "oculto:d=4:c\r\n");
  fs::create_directories(Melodias() / "carpeta.6");

  MelodyList expected;
  // The order of directory_iterator is unspecified, so the expected list is built by walking the
  // same folder instead of assuming Alfa comes before Beta.
  for (const fs::directory_entry& file : fs::directory_iterator(Melodias())) {
    std::string name = file.path().filename().string();
    if (name == "Alfa.10") expected.push_back({"Alfa", 10});
    if (name == "Beta.20") expected.push_back({"Otra (Beta)", 20});
  }
  EXPECT_EQ(BuildRepertoireList(home_), expected);
}

TEST_F(RepertoireFolderTest, AnUnreadableFileGivesAnEmptyTitle) {
  Write(Melodias() / "Cerrado.8", "Cerrado:d=4:c\r\n");
  fs::permissions(Melodias() / "Cerrado.8", fs::perms::none);
  // Root can read the file despite its permissions, and then the case under test can't be set up.
  if (std::ifstream(Melodias() / "Cerrado.8").good()) GTEST_SKIP() << "this user reads any file";
  // The entry is kept, since its name and number come from the file name; only the title is empty.
  EXPECT_EQ(BuildRepertoireList(home_), (MelodyList{{" (Cerrado)", 8}}));
}

TEST_F(RepertoireFolderTest, MissingOrEmptyFolderGivesAnEmptyList) {
  // The folder exists but is empty here; the next step removes it to test the missing one.
  EXPECT_TRUE(BuildRepertoireList(home_).empty());
  fs::remove(Melodias());
  EXPECT_TRUE(BuildRepertoireList(home_).empty());
}

TEST_F(RepertoireFolderTest, UpdateMarkerIsRenamedOnlyWhenNothingIsInTheWay) {
  struct Case {
    bool marker;
    bool renamed;
  };
  fs::path marker = fs::path(home_) / "noactualiza.tvb";
  fs::path renamed = fs::path(home_) / "actualiza.tvb";
  // All four combinations of the two files. With only the marker present it takes the new name;
  // with both present neither file changes.
  const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases) {
    // Both files are removed first, because the previous case may have left either of them behind.
    fs::remove(marker);
    fs::remove(renamed);
    if (c.marker) Write(marker, "no");
    if (c.renamed) Write(renamed, "si");
    RenameUpdateMarker(home_);
    bool both = c.marker && c.renamed;
    EXPECT_EQ(fs::exists(marker), both) << c.marker << c.renamed;
    EXPECT_EQ(fs::exists(renamed), c.marker || c.renamed) << c.marker << c.renamed;
    if (both) {
      std::ifstream kept(renamed);
      // The marker was written with "no", so finding "si" proves that the existing file was not
      // overwritten.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "si");
    }
  }
}

}  // namespace
}  // namespace tv
