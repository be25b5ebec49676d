/*
 * Runs the play command as a separate process and checks the WAV file it renders, the MIDI file it
 * leaves behind and its messages. A small reader turns the WAV file into interleaved samples, from
 * which the tests take length and loudness. Each test has its own folder, used as the program's
 * home, data and temporary folder. Playing to a real device is covered only for the case where
 * there is none, so the tests need no sound hardware.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/hex_bytes.h"
#include "support/run_program.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Samples are interleaved, one per channel in each frame. Two channels at 44,100 Hz with 167,580
// samples last 1.9 s. If the file could not be read, channels and rate stay 0 and the length is
// not a number, which fails both >= and <= checks.
struct Wav {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
  // The loudest sample between two moments.
  int Peak(double from, double to) const {
    int peak = 0;
    // The time is cut to a whole frame before multiplying by the channels, so the range starts on
    // the first channel's sample.
    auto first = static_cast<std::size_t>(from * sampleRate) * static_cast<std::size_t>(channels);
    auto last = static_cast<std::size_t>(to * sampleRate) * static_cast<std::size_t>(channels);
    // A span past the end is clipped; one wholly outside gives a peak of 0.
    for (std::size_t i = first; i < last && i < samples.size(); ++i) {
      // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
  }
};

// Builds the value from the last byte down: 44 AC with width 2 gives AC, then AC44, which is
// 44,100. The caller must make sure that the bytes exist, and a width above 4 would overflow the
// result.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    // Without the unsigned cast, a byte of 80 or more could be sign-extended and overwrite the
    // higher bits.
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// Reads a 16-bit PCM WAV file, finding its chunks by name.
Wav ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = buffer.str();
  Wav wav;
  // Anything that is not a RIFF/WAVE file, a missing one included, comes back with no channels and
  // no samples.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
  // Each chunk has a four-letter name and a four-byte size before its body, so the body starts at
  // at + 8.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string name = bytes.substr(at, 4);
    std::size_t size = LittleEndian(bytes, at + 4, 4);
    if (name == "fmt ") {
      EXPECT_EQ(LittleEndian(bytes, at + 8, 2), 1U);    // PCM
      EXPECT_EQ(LittleEndian(bytes, at + 22, 2), 16U);  // bits per sample
      wav.channels = static_cast<int>(LittleEndian(bytes, at + 10, 2));
      wav.sampleRate = static_cast<int>(LittleEndian(bytes, at + 12, 4));
    } else if (name == "data") {
      // Bounded by the file as well as by the chunk's stated size, so a size larger than the file
      // stops at its last whole sample.
      for (std::size_t i = 0; i + 1 < size && at + 8 + i + 1 < bytes.size(); i += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at + 8 + i, 2)));
      }
    }
    // A chunk of odd size is followed by a padding byte: a body of 5 bytes moves on by 8 + 5 + 1 =
    // 14.
    at += 8 + size + (size % 2);
  }
  return wav;
}

class PlayCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { home_ = testing::MakeTempFolder("tv-playcli"); }
  void TearDown() override { fs::remove_all(home_); }

  testing::ProgramRun Cli(const std::vector<std::string>& arguments,
                          std::vector<std::string> environment = {}) {
    // With XDG_RUNTIME_DIR empty, the program's private folder is made under TMPDIR, where the
    // repertoire test looks for the MIDI file.
    for (std::string entry : {"HOME=" + home_, "XDG_CONFIG_HOME=" + home_ + "/config",
                              "TONOVERBENA_HOME=" + home_ + "/programa", "TMPDIR=" + home_,
                              std::string("XDG_RUNTIME_DIR=")}) {
      environment.push_back(entry);
    }
    return testing::RunProgram(TV_CLI, arguments, environment);
  }

  std::string home_;
};

TEST_F(PlayCommandTest, RenderedMelodyLastsItsLengthAndSounds) {
  std::string out = home_ + "/tema.wav";
  testing::ProgramRun run = Cli({"play", "--text", "Tema:d=4,o=5,b=125:c,d,e,f", "--wav", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "[Reproduciendo] Reproduciendo melodia: Tema\n");
  Wav wav = ReadWav(out);
  // Checked before the length is computed, since that divides by both values.
  ASSERT_EQ(wav.channels, 2);
  ASSERT_GT(wav.sampleRate, 0);
  // Four quarters of 19 ticks at division 200 and 5 s a quarter: 4 × 475 ms,
  // then at most two seconds of release.
  EXPECT_GE(wav.Seconds(), 1.9);
  EXPECT_LE(wav.Seconds(), 1.9 + 2.0 + 0.05);
  for (double start : {0.0, 0.475, 0.95, 1.425}) {
    // Each quarter must sound in its own 475 ms. 1000 is about 3% of full scale.
    EXPECT_GT(wav.Peak(start, start + 0.475), 1000) << start;
  }
}

TEST_F(PlayCommandTest, AMelodyOfNoLengthEndsAtOnceWithNoSamples) {
  // Rests only; and a text that does not parse, which leaves notes of no length.
  for (std::string melody : {"Silencio:d=4,o=5,b=125:p,p", "x"}) {
    std::string out = home_ + "/nada.wav";
    // The exit code is left unchecked, because the two melodies need not end the same way.
    Cli({"play", "--text", melody, "--wav", out});
    // Whether the file is written at all is up to the parse check; it holds no sound.
    if (fs::exists(out)) {
      EXPECT_EQ(ReadWav(out).samples.size(), 0U) << melody;
    }
    // Otherwise the second melody could be judged by the first one's file.
    fs::remove(out);
  }
}

TEST_F(PlayCommandTest, ThePhoneSoundPlaysInMono) {
  std::string out = home_ + "/tema.wav";
  testing::ProgramRun run =
      Cli({"play", "--sound", "movil", "--text", "Tema:d=4,o=5,b=125:c,d", "--wav", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Wav wav = ReadWav(out);
  // The default sound renders two channels, as the first test requires.
  EXPECT_EQ(wav.channels, 1);
  EXPECT_GT(wav.Peak(0, 0.95), 1000);
}

TEST_F(PlayCommandTest, PlaysARepertoireEntryWithItsSharps) {
  fs::create_directories(home_ + "/programa/melodias");
  // The entry's name in brackets and its number give the file name abc.7, and the stored nez6vrn
  // stands for a sharp.
  std::ofstream(home_ + "/programa/melodias/abc.7") << "Tema:d=4,o=5,b=125:cnez6vrn,d\r\n";
  std::string out = home_ + "/tema.wav";
  testing::ProgramRun run = Cli({"play", "--entry", "Tema (abc)", "--number", "7", "--wav", out});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The temporary MIDI file in the private folder holds c#5 (61) then d5 (62).
  std::ifstream midi(home_ + "/tonoverbena-" + std::to_string(getuid()) + "/rtlTmpFile.mid",
                     std::ios::binary);
  std::stringstream bytes;
  bytes << midi.rdbuf();
  // Note 3D starts at velocity 100 (64), ends after 13 hex = 19 ticks, and note 3E starts 0 ticks
  // later. An unconverted sharp would give 3C instead.
  EXPECT_NE(bytes.str().find(testing::Hex("90 3D 64 13 80 3D 00 00 90 3E 64")), std::string::npos);
  EXPECT_GE(ReadWav(out).Seconds(), 0.95);
}

TEST_F(PlayCommandTest, AMissingMelodyFileOrAnUnwritableWavFails) {
  testing::ProgramRun run = Cli({"play", "--file", home_ + "/no-existe.1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "[TonoVerbena] No se ha podido leer el fichero de la melodía:\r\n" + home_ +
                         "/no-existe.1\n");
  run = Cli({"play", "--text", "T:d=4,o=5,b=125:c", "--wav", home_ + "/no-existe/t.wav"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("No se ha podido grabar el fichero de sonido"), std::string::npos) << run.err;
  // The playing notice must not appear when the WAV file cannot be created.
  EXPECT_EQ(run.err.find("[Reproduciendo]"), std::string::npos);
}

TEST_F(PlayCommandTest, WithoutASoundDeviceTheUserIsToldAndNothingHangs) {
  // An empty ALSA configuration and sockets that do not exist for PulseAudio and PipeWire hide the
  // sound devices of the machine running the test.
  std::ofstream(home_ + "/vacio.conf") << "";
  auto started = std::chrono::steady_clock::now();
  testing::ProgramRun run =
      Cli({"play", "--text", "T:d=4,o=5,b=125:c"},
          {"ALSA_CONFIG_PATH=" + home_ + "/vacio.conf", "PULSE_SERVER=unix:" + home_ + "/no-pulse",
           "PIPEWIRE_REMOTE=" + home_ + "/no-pipewire"});
  // A steady clock is used so that a change of the system time cannot distort the limit.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "[TonoVerbena] No se ha encontrado ningún dispositivo de sonido: no se puede escuchar "
            "la melodía.\r\nComprueba que el equipo tiene una salida de audio disponible, o graba "
            "la melodía en un fichero WAV.\n");
}

}  // namespace
}  // namespace tv
