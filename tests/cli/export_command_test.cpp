/*
 * Runs the command-line program's export command as a separate process and judges it by its exit
 * code, its error output and the files it leaves. Each test works in its own temporary folder,
 * which also serves as the program's home, settings, data and temporary folder. An exported file
 * is first probed for codec, length and title, and the probe result is then passed on to decode
 * the samples for loudness and harmonics. Most checks use one short melody whose note times are
 * worked out by hand, so a change to the melody must be carried into its length and spans.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "decoded_audio.h"
#include "support/run_program.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// At 125 beats a tick lasts 25 ms; a quarter is 19 ticks, an eighth 10, a
// dotted quarter 29, a sixteenth 5: 2.525 s with the rests.
const char* const kTema = "Tema:d=4,o=5,b=125:c,p,8d,e.,16g,p";
constexpr double kTemaSeconds = 2.525;
struct Span {
  double from;
  double to;
};
// Seconds at which each sounding note starts and ends. The first rest fills 0.475 to 0.95 and the
// closing rest 2.05 to 2.525, so neither appears here.
const Span kTemaNotes[] = {{0, 0.475}, {0.95, 1.2}, {1.2, 1.925}, {1.925, 2.05}};

constexpr double kAudible = -40;  // dBFS

class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { home_ = testing::MakeTempFolder("tv-export"); }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the program with the caller's variables first and the folder settings after them. Home,
  // settings, data and temporary files all point into the test's folder, so the user's own
  // settings do not affect a result and leftovers can be found.
  testing::ProgramRun Cli(const std::vector<std::string>& arguments,
                          std::vector<std::string> environment = {}) const {
    // The last entry is spelled out as a std::string because a braced list in a range-for needs
    // elements of one type.
    for (std::string entry : {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                              "TONOVERBENA_HOME=" + home_ + "/programa", "TMPDIR=" + home_,
                              std::string("XDG_RUNTIME_DIR=")}) {
      environment.push_back(entry);
    }
    return testing::RunProgram(TV_CLI, arguments, environment);
  }

  // The strength of the odd harmonics over the even ones in the middle second
  // of one a5 (440 Hz) of four seconds, exported with the extra arguments.
  double OddOverEven(const std::string& name, std::vector<std::string> arguments) const {
    // The name keeps apart the files of two calls made in one test.
    std::string out = home_ + "/la-" + name + ".wav";
    // c_str() gives the list one element type, const char*, as the literals have.
    for (std::string argument : {"--text", "La:d=1,o=5,b=60:a", "--out", out.c_str()}) {
      arguments.push_back(argument);
    }
    testing::ProgramRun run = Cli(arguments);
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
    // double.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    testing::DecodedAudio audio = testing::DecodeAudio(out, testing::ProbeAudio(out));
    // The fundamental is left out of the ratio. An ideal square wave has odd harmonics only, so
    // its ratio is large, while a sound with even overtones stays low.
    auto harmonic = [&](int n) { return audio.Strength(440.0 * n, 1.0, 2.0); };
    return (harmonic(3) + harmonic(5)) / (harmonic(2) + harmonic(4));
  }

  // Returns the whole file as bytes. A missing file gives an empty string, which also differs from
  // the text the refusal test expects.
  std::string Slurp(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string home_;
};

// The format is used as the file extension; codec and container are the names the probe must
// report for it.
struct FormatCase {
  const char* format;
  const char* codec;
  const char* container;
};

TEST_F(ExportCommandTest, EveryFormatHoldsTheMelodyAtItsLengthLevelAndName) {
  const FormatCase formats[] = {{"ogg", "vorbis", "ogg"},
                                {"m4r", "aac", "mov,mp4,m4a,3gp,3g2,mj2"},
                                {"mp3", "mp3", "mp3"},
                                {"flac", "flac", "flac"},
                                {"wav", "pcm_s16le", "wav"}};
  for (const FormatCase& format : formats) {
    // Both sounds go to the same path, so the second run also has to replace an existing file.
    for (std::string sound : {"instrumento", "movil"}) {
      SCOPED_TRACE(std::string(format.format) + " " + sound);
      std::string out = home_ + "/tema." + format.format;
      testing::ProgramRun run = Cli({"export", "--sound", sound, "--text", kTema, "--out", out});
      ASSERT_EQ(run.exitCode, 0) << run.err;
      // Compared whole, so an extra warning on a successful export fails the test.
      EXPECT_EQ(run.err, "[Exportar tono] Tono guardado en:\r\n" + out + "\n");
      testing::AudioProbe probe = testing::ProbeAudio(out);
      EXPECT_EQ(probe.codec, format.codec);
      EXPECT_EQ(probe.container, format.container);
      EXPECT_EQ(probe.sampleRate, 44100);
      // A phone has one speaker: the stereo of today's sound is mixed down.
      EXPECT_EQ(probe.channels, 1);
      // The tolerance leaves room for the padding that lossy codecs add in whole frames.
      EXPECT_NEAR(probe.seconds, kTemaSeconds, 0.05);
      EXPECT_EQ(probe.title, "Tema");
      testing::DecodedAudio audio = testing::DecodeAudio(out, probe);
      // The peak must lie close to -1 dBFS, about 0.89 of full scale, whichever sound and codec is
      // used.
      EXPECT_GE(audio.PeakDecibels(), -1.5);
      EXPECT_LE(audio.PeakDecibels(), -0.5);
      for (const Span& note : kTemaNotes) {
        // The first 10 ms are skipped so that a slight shift at the note's start does not count.
        // The shortest note still leaves 0.115 s to measure.
        EXPECT_GT(audio.RmsDecibels(note.from + 0.01, note.to), kAudible) << note.from;
      }
    }
  }
}

TEST_F(ExportCommandTest, SecondsRepeatTheMelodyAndFadeOutAtTheCut) {
  std::string out = home_ + "/tema.ogg";
  // Two passes take 5.05 s, so the cut at 5.5 s falls inside the third pass's first note, which
  // would last until 5.525 s.
  testing::ProgramRun run = Cli({"export", "--seconds", "5.5", "--text", kTema, "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  testing::AudioProbe probe = testing::ProbeAudio(out);
  EXPECT_NEAR(probe.seconds, 5.5, 0.05);
  testing::DecodedAudio audio = testing::DecodeAudio(out, probe);
  for (double start : {kTemaSeconds, 2 * kTemaSeconds}) {
    EXPECT_GT(audio.RmsDecibels(start + 0.01, start + 0.2), kAudible) << start;
  }
  // The third pass's first note fades out over the last half second.
  EXPECT_LT(audio.RmsDecibels(5.45, 5.5), audio.RmsDecibels(5.05, 5.1) - 10);
}

TEST_F(ExportCommandTest, AnIphoneRingToneStopsAtFortySecondsAndSaysSo) {
  std::string out = home_ + "/tema.m4r";
  // The length is cut down with a notice and the export still succeeds, unlike a WAV that would
  // grow too large, which is refused.
  testing::ProgramRun run = Cli({"export", "--seconds", "60", "--text", kTema, "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("[Exportar tono] Los tonos M4R duran como mucho 40 segundos (el teléfono no "
                         "acepta tonos más largos): el tono se ha cortado a los 40 segundos, con un "
                         "fundido al final.\n"),
            std::string::npos)
      << run.err;
  EXPECT_NEAR(testing::ProbeAudio(out).seconds, 40.0, 0.05);
}

TEST_F(ExportCommandTest, ThePhoneSoundIsASquareWaveAndTheInstrumentIsNot) {
  // The limits of 10 and 3 lie well apart, so the ratio also tells which sound was used when none
  // is named.
  EXPECT_GT(OddOverEven("movil", {"export", "--sound", "movil"}), 10);
  EXPECT_LT(OddOverEven("instrumento", {"export", "--sound", "instrumento"}), 3);
}

TEST_F(ExportCommandTest, TheStoredSoundIsUsedWhenNoneIsGiven) {
  fs::create_directories(home_ + "/config/tonoverbena");
  // The stream is a temporary, closed at the end of this statement, so the setting is on disk
  // before the program starts.
  std::ofstream(home_ + "/config/tonoverbena/ajustes.conf") << "sonido=movil\n";
  EXPECT_GT(OddOverEven("guardado", {"export"}), 10);
}

TEST_F(ExportCommandTest, TheFormatComesFromTheNameOrItsExtensionIsAdded) {
  // The extension is matched whatever its case, and the file keeps the name as it was typed.
  ASSERT_EQ(Cli({"export", "--text", kTema, "--out", home_ + "/TEMA.OGG"}).exitCode, 0);
  EXPECT_EQ(testing::ProbeAudio(home_ + "/TEMA.OGG").codec, "vorbis");
  testing::ProgramRun run = Cli({"export", "--format", "flac", "--text", kTema, "--out", home_ + "/tema"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(testing::ProbeAudio(home_ + "/tema.flac").codec, "flac");
}

TEST_F(ExportCommandTest, WhatCannotBeExportedWritesNothingAndLeavesTheOldFile) {
  struct Refusal {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::string out = home_ + "/viejo.wav";
  // A second takes 44,100 × 2 = 88,200 bytes, so 60,000 s need about 5.29 billion bytes against a
  // limit of about 4.29 billion.
  const Refusal refusals[] = {
      {{"--text", "x"}, "Error desconocido al separar las notas del RTTTL"},
      {{"--text", "Silencio:d=4,o=5,b=125:p,p"}, "La melodía no tiene ninguna nota que suene"},
      // 60,000 s of 16-bit mono would pass the 4 GiB a WAV file holds.
      {{"--text", kTema, "--seconds", "60000"}, "no puede pasar de 4 GiB"},
  };
  for (const Refusal& refusal : refusals) {
    // Written afresh for each case, so one case cannot spoil the next one's check of the old
    // contents.
    std::ofstream(out) << "viejo";
    std::vector<std::string> arguments = {"export", "--out", out};
    arguments.insert(arguments.end(), refusal.arguments.begin(), refusal.arguments.end());
    testing::ProgramRun run = Cli(arguments);
    // A melody or target that fails gives exit code 1; wrong options give 2.
    EXPECT_EQ(run.exitCode, 1) << refusal.message;
    EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    EXPECT_EQ(Slurp(out), "viejo");
  }
  testing::ProgramRun run = Cli({"export", "--text", kTema, "--out", home_ + "/no-existe/t.ogg"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "[TonoVerbena] No se ha podido grabar el tono:\r\n" + home_ + "/no-existe/t.ogg\n");
  // Neither a temporary file beside the targets nor rendered samples are left.
  for (const auto& entry : fs::recursive_directory_iterator(home_)) {
    // Allowed are folders, the old file and files directly in the data folder. The temporary
    // folder is this same tree, so forgotten samples would show up here.
    EXPECT_TRUE(entry.is_directory() || entry.path() == out ||
                entry.path().parent_path() == home_ + "/programa")
        << entry.path();
  }
}

TEST_F(ExportCommandTest, AFormatThatIsNotKnownIsAUsageError) {
  // An unknown format, an unknown extension with no format given, and an unknown sound. The melody
  // itself is valid, so the options alone cause the refusal.
  const std::vector<std::string> usages[] = {
      {"--format", "aiff", "--out", home_ + "/t.aiff"},
      {"--out", home_ + "/t.aiff"},
      {"--sound", "piano", "--out", home_ + "/t.ogg"},
  };
  for (const std::vector<std::string>& usage : usages) {
    std::vector<std::string> arguments = {"export", "--text", kTema};
    arguments.insert(arguments.end(), usage.begin(), usage.end());
    testing::ProgramRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, 2) << usage[1];
    EXPECT_NE(run.err.find("(véase --help)"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tv
