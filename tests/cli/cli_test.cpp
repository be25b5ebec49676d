/*
 * Drives the command line program through Cli and compares its exit status, standard output and
 * standard error with exact Spanish texts. In these cases status 0 means done, 1 means the request
 * could not be carried out and 2 means wrong usage. Files a test needs are written below home_
 * first, because the program finds its settings and melodies there. Several tests run the program
 * more than once and rely on what an earlier run stored, so the order of the calls matters. With
 * --json the dialogs travel inside the answer, while plain runs print them on standard error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "support/cli_home_test.h"

namespace tv {
namespace {

using testing::ProgramRun;

namespace fs = std::filesystem;

// Each test runs the command line in its own home, program folder and settings.
class CliTest : public testing::CliHomeTest {
 protected:
  // Replaces the whole settings file, since opening the stream truncates it. The folder must be
  // made first, because an ofstream does not create folders. The temporary stream closes at the
  // end of its statement, so the text is on disk before the next Cli call.
  void WriteSettings(const std::string& text) const {
    fs::create_directories(home_ + "/config/tonoverbena");
    std::ofstream(home_ + "/config/tonoverbena/ajustes.conf") << text;
  }
  // Takes a name relative to home_, which may hold subfolders such as "prog/melodias/Alfa.10", and
  // returns the full path to pass on to the program. Binary mode keeps "\r\n" and "\n" exactly as
  // the test wrote them.
  std::string WriteFile(const std::string& name, const std::string& text) const {
    std::string path = home_ + "/" + name;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

// Halving the tempo from 250 to 125 doubles the length of a beat, so each note value must halve to
// sound the same: 8c becomes 16c, 4d. becomes 8d., and the bare p, a quarter by d=4, becomes 8p.
// The comma after the last note is part of the expected text.
TEST_F(CliTest, ConvertsAtTempo125) {
  ProgramRun run = Cli({"convert", "--model", " RTTTL (cable-Tempo125)", "--text",
                        "Tema:d=4,o=5,b=250:8c,4d.,p"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Tema:d=4,o=5,b=125:16c,8d.,8p,\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, JsonKeepsTheLineBreaksAndTheDialogs) {
  WriteSettings("modelo=Nokia 9999\n");  // a settings file edited by hand
  // No --model is given, so the stored name is used. It matches no row, and the reason goes to
  // standard error even under --json, while the dialogs stay empty.
  ProgramRun run = Cli({"--json", "convert", "--text", "Mi Tema:d=4:c"});
  EXPECT_EQ(run.exitCode, 1);
  auto answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["caption"], "");
  EXPECT_EQ(answer["instructions"],
            "Selecciona el modelo de tu móvil en el apartado de opciones para poder usar el programa");
  EXPECT_TRUE(answer["dialogs"].empty());
  EXPECT_EQ(run.err, "tonoverbena-cli: el modelo guardado «Nokia 9999» no está en la lista de modelos; "
                     "indica uno con --model o guarda otro con «model TEXTO»\n");

  // The empty note between the two commas makes the conversion fail, yet the caption is still
  // filled in, with the space dropped from the title: "Mi Tema" becomes "MiTema".
  run = Cli({"--json", "convert", "--model", " RTTTL (cable-Tempo125)", "--text", "Mi Tema:d=4:c,,d"});
  EXPECT_EQ(run.exitCode, 1);
  answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["caption"], "Melodia MiTema para Nokia en formato RTTTL con tempo 125.");
  EXPECT_EQ(answer["result"], "");
}

// The steps build on each other: nothing is stored at first, then a row is stored, read back with
// its leading space and used by a convert that names no model. The last call shows that storing
// another row prints that row.
TEST_F(CliTest, StoredModelIsUsedAndReadBackByteForByte) {
  EXPECT_EQ(Cli({"model"}).out, "");
  ProgramRun stored = Cli({"model", " RTTTL (cable)"});
  EXPECT_EQ(stored.exitCode, 0);
  EXPECT_EQ(Cli({"model"}).out, " RTTTL (cable)\n");
  ProgramRun run = Cli({"convert", "--text", "Tema:d=4,o=5,b=125:c#"});
  EXPECT_EQ(run.out, "Tema:d=4,o=5,b=125:c#\n");
  EXPECT_EQ(Cli({"model", "3210,3310,3330,3390,8250"}).out, "3210,3310,3330,3390,8250\n");
}

TEST_F(CliTest, ConvertsARepertoireEntryAndReportsAMissingFile) {
  std::filesystem::path melodias = std::filesystem::path(home_) / "prog" / "melodias";
  std::filesystem::create_directories(melodias);
  std::ofstream(melodias / "abc.20") << "Otro:d=4,o=5,b=125:cnez6vrn\r\n";
  // An entry is found by its listed text and number: "Otro (abc)" with 20 reads melodias/abc.20,
  // the name in parentheses being the file's. Without parentheses the text itself is the file
  // name, so "Nada" with 1 looks for melodias/Nada.1.
  ProgramRun run = Cli({"--home", home_ + "/prog", "convert", "--model", " RTTTL (cable)", "--entry",
                        "Otro (abc)", "--number", "20"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Otro:d=4,o=5,b=125:c#\n");

  run = Cli({"--home", home_ + "/prog", "convert", "--model", " RTTTL (cable)", "--entry", "Nada",
             "--number", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("[TonoVerbena] No se ha podido leer el fichero de la melodía:"),
            std::string::npos);
  EXPECT_NE(run.err.find("melodias/Nada.1"), std::string::npos);
}

TEST_F(CliTest, ModelsListsEveryRowInTableOrder) {
  ProgramRun run = Cli({"models"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Nokia\t RTTTL (cable)\tNRTLNOMOD");
  // Counting line breaks counts rows only because each row, the last one included, ends in one. A
  // row added to or removed from the table must change this number.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 30);
}

TEST_F(CliTest, WrongUsageExitsWith2) {
  // In turn: no command, an unknown command, convert without a melody, two melody sources at once,
  // and an entry without its number.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"bailar"}, {"convert"}, {"convert", "--text", "a:b:c", "--file", "x"},
           {"convert", "--entry", "x"}}) {
    ProgramRun run = Cli(args);
    // The first word labels a failure; the check for empty is needed because the first case has no
    // args[0].
    EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST_F(CliTest, ModelNamesAreTakenAsUsersTypeThem) {
  // Pairs of typed text and the row it must select. Case and surrounding spaces do not matter, the
  // brand may come first, and one name out of a list is enough: "3310" selects the whole row
  // "3210,3310,3330,3390,8250". The answer is always the row's own spelling, including a leading
  // space.
  const std::pair<const char*, const char*> cases[] = {
      {" RTTTL (cable)", " RTTTL (cable)"},
      {"rtttl (CABLE)", " RTTTL (cable)"},
      {"3310", "3210,3310,3330,3390,8250"},
      {"  Nokia 3310 ", "3210,3310,3330,3390,8250"},
      {"nokia compositor", " Compositor"},
      {"V60I", "v60i, v60t, v120t"},
      {"Motorola v120t", "v60i, v60t, v120t"},
      {"Mitsubishi Trium MDY (cable)", "MDY (cable)"},
  };
  for (const auto& [typed, row] : cases) {
    ProgramRun run = Cli({"model", typed});
    EXPECT_EQ(run.exitCode, 0) << typed << run.err;
    EXPECT_EQ(run.out, std::string(row) + "\n") << typed;
  }
  // convert accepts the same loose names for --model. The quarter note c at tempo 250 becomes 8c
  // at 125.
  ProgramRun run = Cli({"convert", "--model", "nokia rtttl (cable-tempo125)", "--text", "T:d=4,o=5,b=250:c"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "T:d=4,o=5,b=125:8c,\n");
}

// Nothing is stored or converted; the closest rows are listed.
TEST_F(CliTest, UnknownOrAmbiguousModelNamesAreRefused) {
  // Stores a valid row first, so that the last check of the test can prove that no refused name
  // replaced it.
  ASSERT_EQ(Cli({"model", "3310"}).exitCode, 0);
  // Each case holds the typed name, the beginning of the reason and a row that must be suggested.
  // A part of a row's name such as "tempo125" is not accepted, though its row is offered, and a
  // brand alone such as "Motorola" is ambiguous.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Nokia 9999", "no está en la lista de modelos; los más parecidos son:", "  Nokia\t3210,3310,3330,3390,8250\n"},
      {"tempo125", "no está en la lista de modelos", "  Nokia\t RTTTL (cable-Tempo125)\n"},
      {"Motorola", "puede ser cualquiera de estos", "  Motorola\tv60i, v60t, v120t\n"},
      {"Samsung pulsaciones", "no está en la lista", "  Samsung\t Pulsaciones tipo 2\n"},
      {"", "no está en la lista", "\t"},
  };
  for (const auto& [typed, why, row] : cases) {
    // Both commands that take a model name must refuse it alike. The first element spells out its
    // type because a range-for over a braced list has to deduce it; the second is converted to
    // that type.
    for (std::vector<std::string> args : {std::vector<std::string>{"model", typed},
                                          {"convert", "--model", typed, "--text", "T:d=4:c"}}) {
      ProgramRun run = Cli(args);
      EXPECT_EQ(run.exitCode, 1) << typed;
      EXPECT_EQ(run.out, "") << typed;
      // rfind with position 0 can match only at the start, so a result of 0 means that the message
      // begins with this text.
      EXPECT_EQ(run.err.rfind(std::string("tonoverbena-cli: el modelo «") + typed + "» " + why, 0), 0U)
          << run.err;
      EXPECT_NE(run.err.find(row), std::string::npos) << run.err;
    }
  }
  EXPECT_EQ(Cli({"model"}).out, "3210,3310,3330,3390,8250\n");
}

TEST_F(CliTest, ConvertWithoutAModelSaysWhy) {
  ProgramRun run = Cli({"convert", "--text", "T:d=4:c"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("tonoverbena-cli: no hay ningún modelo elegido", 0), 0U) << run.err;
}

// What was asked did not happen: status 1.
TEST_F(CliTest, ASettingsSaveOrAProgramFolderThatFailsExits1) {
  // A regular file stands where a folder is expected, so nothing can be created below it. This
  // fails for any user, root included, unlike a folder without write permission.
  std::string notAFolder = WriteFile("fichero", "x");
  ProgramRun run = Cli({"model", " RTTTL (cable)"}, "", {"XDG_CONFIG_HOME=" + notAFolder});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("no se ha podido guardar el modelo en los ajustes"), std::string::npos) << run.err;

  run = Cli({"--home", notAFolder, "repertoire"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("No se ha podido crear la carpeta del programa"), std::string::npos);
}

// The title stops at the first ":", or after a bounded beginning of a line
// without one: a huge file is listed at the cost of a small one.
TEST_F(CliTest, RepertoireListsEveryMelodyBesideHugeFiles) {
  const auto kHuge = static_cast<std::uintmax_t>(1) << 30;
  WriteFile("prog/melodias/Alfa.10", "Alfa:d=4,o=5,b=125:c\n");
  // The file grows to 1 GiB after WriteFile has closed it, and the added part reads as zero bytes.
  // The title "Enorme" ends at the first ":", long before that part.
  fs::resize_file(WriteFile("prog/melodias/Enorme.20", "Enorme:d=4,o=5,b=125:"), kHuge);
  fs::resize_file(WriteFile("prog/melodias/ceros.30", ""), kHuge);  // no ":" and no line break
  WriteFile("prog/melodias/Beta.40", "Beta:d=4,o=5,b=125:c\n");
  // A link whose target does not exist. It must neither be listed nor stop the listing, hence four
  // entries for five names.
  fs::create_symlink(home_ + "/no-existe", home_ + "/prog/melodias/roto.50");
  ProgramRun run = Cli({"--json", "--home", home_ + "/prog", "repertoire"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Keyed by number, the file's extension, so the checks do not depend on the order of the
  // listing.
  std::map<long, std::string> entries;
  nlohmann::json answer = nlohmann::json::parse(run.out);
  for (const auto& entry : answer["entries"]) entries[entry["number"].get<long>()] = entry["text"];
  ASSERT_EQ(entries.size(), 4U) << run.out.substr(0, 200);
  EXPECT_EQ(entries[10], "Alfa");
  EXPECT_EQ(entries[20], "Enorme");
  // Without a ":" the title is the bounded beginning, 16383 zero bytes here. The file name follows
  // in parentheses because it differs from the title; Alfa and Beta equal theirs and get no
  // suffix. The length is given to the constructor since a zero byte would end a C string.
  EXPECT_EQ(entries[30], std::string(16383, '\0') + " (ceros)");
  EXPECT_EQ(entries[40], "Beta");
}

TEST_F(CliTest, ADashReadsTheMelodyFromStandardInput) {
  // The second argument of Cli is the program's standard input. convert takes the first line as
  // the melody, so "segunda" leaves no trace, whereas composer below joins both lines into one
  // melody.
  ProgramRun run = Cli({"convert", "--model", " RTTTL (cable)", "--file", "-"},
                       "Tema:d=4,o=5,b=125:cnez6vrn\r\nsegunda\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Tema:d=4,o=5,b=125:c#\n");
  run = Cli({"composer", "--name", "Tono", "--tempo", "100", "--file", "-"}, "4c1,\n8d2,\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Tono:d=4,o=5,b=100:c,8d6\n");
}

TEST_F(CliTest, ConvertsSeveralFilesAndFoldersOneResultEach) {
  std::string a = WriteFile("a.txt", "Uno:d=4,o=5,b=125:c\n");
  // Written in the order 2, 1 so that the expected order 1, 2 shows the folder's files being
  // sorted by name. The hidden file must be skipped.
  WriteFile("carpeta/2.txt", "Tres:d=4,o=5,b=125:e\n");
  WriteFile("carpeta/1.txt", "Dos:d=4,o=5,b=125:d\n");
  WriteFile("carpeta/.oculto", "Oculto:d=4:c\n");
  std::string folder = home_ + "/carpeta";
  ProgramRun run = Cli({"convert", "--model", " RTTTL (cable)", "--file", a, "--file", home_ + "/falta",
                        "--file", folder});
  EXPECT_EQ(run.exitCode, 1);  // one file could not be read
  // The unreadable file keeps its heading with an empty result below it, and the files after it
  // are still converted. Only the status and standard error tell of the failure.
  EXPECT_EQ(run.out, "==> " + a + " <==\nUno:d=4,o=5,b=125:c\n==> " + home_ + "/falta <==\n\n==> " +
                         folder + "/1.txt <==\nDos:d=4,o=5,b=125:d\n==> " + folder +
                         "/2.txt <==\nTres:d=4,o=5,b=125:e\n");
  EXPECT_EQ(run.err, "[TonoVerbena] No se ha podido leer el fichero de la melodía:\r\n" + home_ + "/falta\n");

  run = Cli({"--json", "convert", "--model", "Nokia 3310", "--file", folder});
  EXPECT_EQ(run.exitCode, 0);
  auto files = nlohmann::json::parse(run.out)["files"];
  ASSERT_EQ(files.size(), 2U);
  EXPECT_EQ(files[0]["file"], folder + "/1.txt");
  EXPECT_EQ(files[1]["caption"], "Melodia Tres para Nokia en formato de compositor.");
  EXPECT_TRUE(files[1]["dialogs"].empty());
}

// Someone watching sees which file is being converted; a file or a pipe
// (as in the test above) gets no progress lines.
TEST_F(CliTest, SeveralFilesShowProgressOnATerminal) {
  std::string a = WriteFile("a.txt", "Uno:d=4,o=5,b=125:c\n");
  std::string b = WriteFile("b.txt", "Dos:d=4,o=5,b=125:d\n");
  // script(1) gives the command a terminal; standard output goes elsewhere.
  std::string command = std::string(TV_CLI) + " convert --model 3310 --file " + a + " --file " + b +
                        " > /dev/null";
  // -q drops script's own messages, -e returns the status of the command and -c names it; the
  // typescript goes to /dev/null. RunProgram is called directly because the program started is
  // script, not the converter.
  ProgramRun run = testing::RunProgram("/usr/bin/script", {"-qec", command, "/dev/null"},
                                       testing::IsolatedHomeEnvironment(home_));
  EXPECT_EQ(run.exitCode, 0);
  // The terminal turns each "\n" into "\r\n", which is why the line ends differ from those in the
  // other tests.
  EXPECT_EQ(run.out, "Convirtiendo 1 de 2: " + a + "\r\nConvirtiendo 2 de 2: " + b + "\r\n");
}

// A terminal shows a bare carriage return as a line break; JSON keeps it.
TEST_F(CliTest, BareCarriageReturnsPrintAsLineBreaks) {
  std::vector<std::string> composer{"composer", "--name", "Tono", "--tempo", "125", "--text", "X:Tempo=abc:4c1"};
  ProgramRun run = Cli(composer);
  EXPECT_EQ(run.err, "[Errores en la melodia] La melodia no se ha subido pues ha habido algunos errores "
                     "al leer la melodia:\n[CNokia.Convert] Esta melodia no tiene un formato de "
                     "compositor valido.\n");
  // The same arguments run again with --json in front, so the two outputs differ in format only.
  composer.insert(composer.begin(), "--json");
  run = Cli(composer);
  EXPECT_NE(nlohmann::json::parse(run.out)["dialogs"][0]["text"].get<std::string>().find("melodia:\r["),
            std::string::npos);
}

TEST_F(CliTest, AMelodyThatDoesNotParseIsNeitherRenderedNorSavedAsMidi) {
  std::string wav = home_ + "/tema.wav";
  ProgramRun run = Cli({"play", "--text", "sin dos puntos", "--wav", wav});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Error desconocido al separar las notas"), std::string::npos) << run.err;
  // Neither the playing message nor the file may appear, which shows that parsing comes before
  // both. The MIDI half below checks the same for a saved file.
  EXPECT_EQ(run.err.find("Reproduciendo"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(wav));

  std::string mid = home_ + "/tema.mid";
  run = Cli({"convert", "--model", "MIDI (cable)", "--out", mid, "--text", "sin dos puntos"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.find("MIDI Grabado"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(mid));
}

}  // namespace
}  // namespace tv
