/*
 * Imports small files into a program folder inside a temporary one and checks what comes of it:
 * the stored text, the number each melody gets, the list built from the folder and the message for
 * a refusal. The fixture's tests call ImportIntoRepertoire directly. The last test goes through
 * the command line instead and looks at its two output streams and exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalogue/repertoire_list.h"
#include "importers/repertoire_import.h"
#include "support/cli_home_test.h"
#include "support/run_program.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class RepertoireImport : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = tv::testing::MakeTempFolder("tv-import"); }
  void TearDown() override { fs::remove_all(folder_); }

  std::string File(const std::string& name, const std::string& bytes) {
    std::string path = folder_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // SetUp does not create this folder, so the first import starts without one.
  std::string Program() const { return folder_ + "/programa"; }
  std::vector<std::string> MelodyFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception; the test that expects no files relies on it.
    for (const auto& file : fs::directory_iterator(Program() + "/melodias", error)) {
      names.push_back(file.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string folder_;
};

TEST_F(RepertoireImport, AnImportedMelodyIsListedLikeADownloadedOne) {
  std::string path = File("viejo.txt", "Sol y #:d=4,o=5,b=125:c#,8d");
  ImportResult first = ImportIntoRepertoire(path, Program(), {});
  ImportResult second = ImportIntoRepertoire(path, Program(), {});
  ASSERT_TRUE(first.imported && second.imported) << first.message;
  EXPECT_EQ(first.number, 1);
  // The same file again gets the next number and a file of its own, and does not replace the
  // first.
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(MelodyFiles(), (std::vector<std::string>{"Sol y.1", "Sol y.2"}));
  std::ifstream in(Program() + "/melodias/Sol y.1", std::ios::binary);
  std::string stored((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(stored, "Sol y:d=4,o=5,b=125:cnez6vrn,8d\r\n");
  MelodyList list = BuildRepertoireList(Program());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].text, first.entryText);
}

TEST_F(RepertoireImport, AFileThatCannotBeReadWritesNothing) {
  // The folder has an importable extension, so its name alone is no reason to refuse it.
  fs::create_directories(folder_ + "/carpeta.mid");
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {folder_ + "/falta.ott", "no existe"},
      {folder_ + "/carpeta.mid", "es una carpeta"},
      {File("foto.png", "\x89PNG"), "no es un tipo de fichero que se pueda importar (*.ott *.mid "
                                    "*.midi *.imy *.txt *.rtttl *.rtx)"},
      {File("roto.ott", "\x02\x4A"), "el tono de llamada está incompleto"},
      {File("vacio.txt", "Nada:d=4,o=5,b=125:"), "su melodía no se puede leer como RTTTL"},
      {File("grande.mid", std::string(5 * 1024 * 1024, 'x')),
       "es demasiado grande para ser un tono de llamada"},
  };
  for (const Case& c : cases) {
    ImportResult result = ImportIntoRepertoire(c.path, Program(), {});
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(result.message, "No se ha importado «" + c.path + "»: " + c.message + ".");
  }
  EXPECT_TRUE(MelodyFiles().empty());
}

using ImportCommand = tv::testing::CliHomeTest;

TEST_F(ImportCommand, PrintsTheNewEntriesAndRefusesWhatItCannotRead) {
  std::string good = home_ + "/tema.txt";
  std::ofstream(good) << "Tema:d=4,o=5,b=125:c,d";
  std::string missing = home_ + "/no.imy";
  tv::testing::ProgramRun run = Cli({"--home", home_ + "/programa", "import", good, missing});
  // One refused file is enough for exit code 1, even though the other was imported.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Tema\t1\n");
  EXPECT_EQ(run.err, "No se ha importado «" + missing + "»: no existe.\n");
  // A second run of the program shows that the first one kept the entry on disk.
  tv::testing::ProgramRun list = Cli({"--home", home_ + "/programa", "repertoire"});
  EXPECT_EQ(list.out, "Tema\t1\n");
}

}  // namespace
}  // namespace tv
