#include <gtest/gtest.h>

#include <filesystem>

#include "core/rtttl_parser.h"
#include "midi/midi_file.h"
#include "support/run_program.h"

namespace tv {
namespace {

// The writer's file as python3-mido reads it.
TEST(MidiReadBack, AnIndependentReaderFindsTheNotesInOrder) {
  std::string folder = testing::MakeTempFolder("tv-mido");
  MelodyRecord record;
  InitMelodyRecord(record, "");
  record.Rtttl = "Prueba:d=8,o=5,b=180:p,c,4d#6,p,16g.,2p,1a4,2p";
  ParseRtttl(record);
  record.OutputFile = folder + "/prueba.mid";
  ASSERT_FALSE(WriteMidiFile(record));

  testing::ProgramRun run =
      testing::RunProgram(TV_PYTHON3, {TV_MIDO_SCRIPT, record.OutputFile});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // 8th 10 ticks, quarter 19, dotted 16th 7, whole 77; rests move the starts.
  EXPECT_EQ(run.out,
            "division 289\n"
            "tracks 1 type 0\n"
            "tempo 5000000\n"
            "program 99\n"
            "note 60 10 10\n"
            "note 75 20 19\n"
            "note 67 49 7\n"
            "note 57 94 77\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tv
