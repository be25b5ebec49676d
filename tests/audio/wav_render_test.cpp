/*
 * Renders and writes WAV files in a temporary folder and looks at what is on disk, both while the
 * work goes on and after it. The two tests cover a melody that is rendered to the end and a file
 * that reaches its size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/atomic_file.h"
#include "core/rtttl_parser.h"
#include "midi/midi_file.h"
#include "platform/wav_file_writer.h"
#include "platform/wav_render_player.h"
#include "support/run_program.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, and TearDown removes it even when an ASSERT ended the test early.
class WavRenderTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = testing::MakeTempFolder("tv-wavrender"); }
  void TearDown() override { fs::remove_all(folder_); }

  // Every file in the folder whose name starts with the prefix.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      // Searching from position 0 alone makes this a prefix test, so it finds larga.wav as well as
      // a longer name that begins with it.
      if (entry.path().filename().string().rfind(prefix, 0) == 0) files.push_back(entry.path());
    }
    return files;
  }

  std::string folder_;
};

TEST_F(WavRenderTest, SamplesReachTheFileWhileTheMelodyIsStillRendering) {
  MelodyRecord record;
  InitMelodyRecord(record, "");
  // At 60 beats a minute a whole note lasts four seconds, and there are three of them.
  record.Rtttl = "Larga:d=1,o=5,b=60:c,d,e";  // twelve seconds
  ASSERT_EQ(ParseRtttl(record), 0);
  std::string midi = folder_ + "/larga.mid";
  ASSERT_TRUE(WriteFileAtomically(midi, *MidiFileBytes(record)));
  FluidSynthEngine engine("");
  int blocks = 0;
  std::uintmax_t onDiskAtBlock200 = 0;
  WavRenderPlayer player(engine, folder_ + "/larga.wav", [&](const std::vector<std::int16_t>&) {
    // Block 200 falls at about 4.6 seconds (200 * 1024 / 44100), well inside the twelve, so the
    // size is taken while rendering still goes on.
    if (++blocks != 200) return;
    for (const fs::path& file : FilesStartingWith("larga.wav")) onDiskAtBlock200 += fs::file_size(file);
  });
  ASSERT_EQ(player.Open(midi, "a"), "");
  // The checks below need Play to return only when the file is complete.
  ASSERT_EQ(player.Play("a"), "");
  // 199 blocks of 1024 stereo frames of 16 bits were written before the 200th.
  EXPECT_GE(onDiskAtBlock200, 44U + 199U * 1024U * 4U);
  EXPECT_EQ(FilesStartingWith("larga.wav").size(), 1U);  // the finished file only
  EXPECT_GE(fs::file_size(folder_ + "/larga.wav"), 44U + 12U * 44100U * 4U);
}

TEST_F(WavRenderTest, AFileThatWouldPassWhatAWavHoldsIsRefusedAndNothingIsLeft) {
  std::string path = folder_ + "/tope.wav";
  {
    // The limit of 100 counts bytes of samples, not the header: 50 samples of 16 bits fill it
    // exactly. The inner block ends the writer's life, so the folder is checked after its
    // destructor has run.
    WavFileWriter wav(path, 2, 44100, 100);
    EXPECT_TRUE(wav.Append(std::vector<std::int16_t>(50)));  // 100 bytes: just fits
    EXPECT_FALSE(wav.Full());
    EXPECT_FALSE(wav.Append(std::vector<std::int16_t>(2)));
    EXPECT_TRUE(wav.Full());
    EXPECT_FALSE(wav.Finish());
  }
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
}  // namespace tv
