/*
 * Checks that the chosen sound is stored in the settings file by name and that a missing or
 * unknown name reads as Instrument.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/sound.h"
#include "platform/settings_file.h"
#include "support/run_program.h"

namespace tv {
namespace {

TEST(SoundSetting, TheChoiceIsKeptByNameAndDefaultsToTheInstrument) {
  std::string folder = testing::MakeTempFolder("tv-sound");
  SettingsFile settings(folder + "/ajustes.conf");
  EXPECT_EQ(StoredSound(settings), Sound::Instrument);
  ASSERT_TRUE(StoreSound(settings, Sound::PhoneBuzzer));
  EXPECT_EQ(settings.Get(kSoundSetting), "movil");
  // A second SettingsFile on the same path has to read the disk, so this shows that the choice was
  // written and not just held in memory.
  EXPECT_EQ(StoredSound(SettingsFile(folder + "/ajustes.conf")), Sound::PhoneBuzzer);
  // An unknown name gives the default, not the choice stored before it.
  settings.Set(kSoundSetting, "trompeta");
  EXPECT_EQ(StoredSound(settings), Sound::Instrument);
  std::filesystem::remove_all(folder);
}

TEST(SoundSetting, NamesReadBackWithOrWithoutTheAccent) {
  EXPECT_EQ(SoundNamed("movil"), Sound::PhoneBuzzer);
  EXPECT_EQ(SoundNamed("móvil"), Sound::PhoneBuzzer);
  EXPECT_EQ(SoundNamed("instrumento"), Sound::Instrument);
  EXPECT_EQ(SoundNamed(SoundName(Sound::PhoneBuzzer)), Sound::PhoneBuzzer);
  EXPECT_EQ(SoundNamed("piano"), std::nullopt);
}

}  // namespace
}  // namespace tv
