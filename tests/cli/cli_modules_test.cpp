/*
 * Checks that the command-line program loads its sound, network and codec modules only for
 * commands that need them, and that a module it cannot load fails the command with a clear reason.
 * The first fixture reads the dynamic loader's own report to see which libraries a run touched.
 * The second runs a copy of the program beside a module folder whose files each setup replaces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/cli_home_test.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

const char* const kTema = "Tema:d=4,o=5,b=125:c,8d";

// What each module brings: its own file and the system libraries behind it.
const std::vector<std::string> kSoundLibraries = {TV_SOUND_MODULE, "libfluidsynth", "libasound",
                                                  "libsndfile", "libpulse"};
const std::vector<std::string> kNetworkLibraries = {TV_NETWORK_MODULE, "libcurl", "libssl",
                                                    "libldap", "libnghttp2"};
const std::vector<std::string> kCodecLibraries = {TV_CODECS_MODULE, "libavcodec"};

class CliModulesTest : public testing::CliHomeTest {
 protected:
  // Whether the run maps any of the libraries, as the dynamic loader tells.
  bool Maps(const std::vector<std::string>& arguments, const std::vector<std::string>& libraries) {
    // LD_DEBUG=libs makes the glibc loader write its library searches and the paths it uses to
    // standard error. The exit code is ignored, so a command that fails still shows what it
    // loaded.
    std::string loaded = Cli(arguments, "", {"LD_DEBUG=libs"}).err;
    for (const std::string& library : libraries) {
      // The slash limits the match to paths, such as "/usr/lib/libcurl.so.4", and passes over a
      // bare library name. One hit is enough, so a false result means that none of the listed
      // libraries appeared.
      if (loaded.find("/" + library) != std::string::npos) return true;
    }
    return false;
  }

  std::string MelodyFile() const {
    std::string path = home_ + "/tema.rtttl";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the import command reads it.
    std::ofstream(path) << kTema << "\n";
    return path;
  }
};

TEST_F(CliModulesTest, OnlyTheCommandsThatNeedThemMapTheSoundAndNetworkLibraries) {
  const std::vector<std::string> engineOnly[] = {
      {"convert", "--model", "Nokia 3310", "--text", kTema},
      {"models"},
      {"repertoire"},
      {"composer", "--name", "Tono", "--tempo", "125", "--text", "4c1, 8d2"},
      {"import", MelodyFile()},
  };
  for (const std::vector<std::string>& arguments : engineOnly) {
    EXPECT_FALSE(Maps(arguments, kSoundLibraries)) << arguments[0];
    EXPECT_FALSE(Maps(arguments, kNetworkLibraries)) << arguments[0];
    EXPECT_FALSE(Maps(arguments, kCodecLibraries)) << arguments[0];
  }
  const std::vector<std::string> play = {"play", "--text", kTema, "--wav", home_ + "/t.wav"};
  const std::vector<std::string> exportOgg = {"export", "--text", kTema, "--out", home_ + "/t.ogg"};
  // The search has no need to succeed: the network library must be loaded before a connection can
  // even be tried.
  const std::vector<std::string> search = {"--server", "http://127.0.0.1:1", "search", "tema"};
  EXPECT_TRUE(Maps(play, kSoundLibraries));
  EXPECT_FALSE(Maps(play, kNetworkLibraries));
  EXPECT_TRUE(Maps(exportOgg, kSoundLibraries));
  // An OGG export needs two modules: sound to render the melody and codecs to encode it.
  EXPECT_TRUE(Maps(exportOgg, kCodecLibraries));
  EXPECT_TRUE(Maps(search, kNetworkLibraries));
  EXPECT_FALSE(Maps(search, kSoundLibraries));
}

// The program installed as a copy beside a library folder of its own, which
// holds no modules, or files that are no libraries under their names.
class ModulelessCliTest : public testing::CliHomeTest {
 protected:
  void SetUp() override {
    // The base class must run first, as the paths below are built from home_.
    CliHomeTest::SetUp();
    program_ = home_ + "/bin/tonoverbena-cli";
    modules_ = home_ + "/" + TV_MODULE_INSTALL_DIR;
    fs::create_directories(home_ + "/bin");
    // The tests run this copy and not TV_CLI, because the module folder is found from where the
    // program lies; the error text expected below names a path under modules_.
    fs::copy_file(TV_CLI, program_);
    fs::create_directories(modules_);
  }

  // Each module's file becomes what write makes of it.
  void ReplaceModules(const std::function<void(const std::string& path)>& write) const {
    for (const char* module : {TV_SOUND_MODULE, TV_NETWORK_MODULE, TV_CODECS_MODULE}) {
      std::string path = modules_ + "/" + module;
      // copy_file throws if its target exists, so the file of the previous setup has to go first.
      // Removing a file that is not there is no error.
      fs::remove(path);
      write(path);
    }
  }

  testing::ProgramRun Run(const std::vector<std::string>& arguments) const {
    return testing::RunProgram(program_, arguments, testing::IsolatedHomeEnvironment(home_));
  }

  std::string program_;
  std::string modules_;
};

TEST_F(ModulelessCliTest, AMissingOrBrokenModuleFailsTheCommandWithItsReason) {
  const std::string synthesizer =
      "No se ha podido cargar el sintetizador (FluidSynth): comprueba que está instalado.";
  const std::string network =
      "No se ha podido cargar la biblioteca de red (libcurl): comprueba que está instalada.";
  // One command, the reason it must give and the module file that its message must name.
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
    std::string module;
  };
  // The export names the sound module, not the codecs: rendering comes first, so the command stops
  // there. The network cases give the library as their reason, not the unreachable address.
  const Case cases[] = {
      {{"play", "--text", kTema}, synthesizer, TV_SOUND_MODULE},
      {{"play", "--text", kTema, "--wav", home_ + "/t.wav"}, synthesizer, TV_SOUND_MODULE},
      {{"export", "--text", kTema, "--out", home_ + "/t.ogg"}, synthesizer, TV_SOUND_MODULE},
      {{"--server", "http://127.0.0.1:1", "search", "tema"}, network, TV_NETWORK_MODULE},
      {{"--server", "http://127.0.0.1:1", "download", "--entry", "Tema", "--number", "1"}, network,
       TV_NETWORK_MODULE},
  };
  // No modules; files that are no libraries; the codecs' library, which lacks
  // the others' entries, under every module's name.
  const std::function<void(const std::string&)> setups[] = {
      [](const std::string&) {},
      [](const std::string& path) { std::ofstream(path) << "no es una biblioteca\n"; },
      [](const std::string& path) { fs::copy_file(TV_MODULE_BUILD_DIR "/" TV_CODECS_MODULE, path); },
  };
  for (std::size_t setup = 0; setup < std::size(setups); ++setup) {
    // Each setup starts by clearing what the one before it left under the three module names.
    ReplaceModules(setups[setup]);
    for (const Case& c : cases) {
      testing::ProgramRun run = Run(c.arguments);
      EXPECT_EQ(run.exitCode, 1) << c.arguments[0] << " setup " << setup << "\n" << run.err;
      // The message is the reason, a \r\n and the full path of the module, so the user can see
      // which file was tried.
      EXPECT_NE(run.err.find("[TonoVerbena] " + c.reason + "\r\n" + modules_ + "/" + c.module), std::string::npos)
          << c.arguments[0] << " setup " << setup << "\n" << run.err;
    }
    // A failed command must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(home_ + "/t.wav"));
    EXPECT_FALSE(fs::exists(home_ + "/t.ogg"));
    // convert needs none of the modules, so it has to work in each of the three setups.
    testing::ProgramRun converted = Run({"convert", "--model", "Nokia 3310", "--text", kTema});
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
  }
}

}  // namespace
}  // namespace tv
