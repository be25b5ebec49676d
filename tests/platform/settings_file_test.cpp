/*
 * Checks that text written through SetRegString comes back unchanged through GetRegString from a
 * SettingsFile built anew on the same path. It also covers two edges, a stored zero byte and a
 * path that cannot be written.
 */
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/model_setting.h"

namespace tv {
namespace {

TEST(SettingsFileTest, ModelTextsSurviveAStoreAndAReload) {
  auto dir = std::filesystem::temp_directory_path() / "tv-settings-test";
  std::filesystem::remove_all(dir);
  std::string path = (dir / "sub" / "ajustes.conf").string();
  // The folder was just removed, so this read meets a missing file and must give an empty string.
  EXPECT_EQ(GetRegString(SettingsFile(path), kModelSetting), "");
  for (std::string model : {" Compositor", "3210,3310,3330,3390,8250", "v60i, v60t, v120t",
                            "raro=con\\barra\r\ny salto", "  dos blancos  "}) {
    SettingsFile writer(path);
    SetRegString(writer, kModelSetting, model);
    writer.Set("otro", "valor");
    EXPECT_EQ(GetRegString(SettingsFile(path), kModelSetting), model);
    EXPECT_EQ(SettingsFile(path).Get("otro"), "valor");
  }
  std::filesystem::remove_all(dir);
}

TEST(SettingsFileTest, AValueWithATerminatingZeroReadsUpToIt) {
  auto dir = std::filesystem::temp_directory_path() / "tv-settings-zero";
  std::string path = (dir / "ajustes.conf").string();
  SettingsFile store(path);
  // The length 11 counts 4 bytes of " KWS", the zero and 6 of "basura"; without it the string
  // would end at the zero.
  store.Set(kModelSetting, std::string(" KWS\0basura", 11));
  EXPECT_EQ(GetRegString(store, kModelSetting), " KWS");
  std::filesystem::remove_all(dir);
}

TEST(SettingsFileTest, AFailedWriteKeepsTheOldValue) {
  // Linux lets no user create folders under /proc, so the write fails even for root.
  SettingsFile store("/proc/no-se-puede/ajustes.conf");
  EXPECT_FALSE(store.Set(kModelSetting, " KWS"));
  EXPECT_EQ(store.Get(kModelSetting), "");
}

}  // namespace
}  // namespace tv
