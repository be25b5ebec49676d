/*
 * Checks how the catalogue's server address and timeouts are chosen from defaults, stored settings
 * and a command-line value. An in-memory store stands in for the real settings, so each test
 * starts with nothing stored.
 */
#include <gtest/gtest.h>

#include <map>

#include "catalogue/catalogue_settings.h"

namespace tv {
namespace {

class MapSettings : public SettingsStore {
 public:
  // A name that was never set reads as an empty string, which is how the reader meets a missing
  // setting.
  std::string Get(const std::string& name) const override {
    auto found = values.find(name);
    return found == values.end() ? "" : found->second;
  }
  bool Set(const std::string& name, const std::string& value) override {
    values[name] = value;
    return true;
  }
  std::map<std::string, std::string> values;
};

TEST(CatalogueSettingsTest, DefaultsStoredValuesAndTheCommandLineServer) {
  MapSettings settings;
  CatalogueSettings read = ReadCatalogueSettings(settings, "");
  EXPECT_EQ(read.baseUrl, "http://127.0.0.1:8906");
  EXPECT_EQ(read.connectTimeout, std::chrono::seconds(10));
  EXPECT_EQ(read.totalTimeout, std::chrono::seconds(30));

  // The final slash is dropped on reading, so paths that begin with a slash can be appended.
  settings.Set(kCatalogueSetting, "https://tonos.example/");
  settings.Set(kConnectTimeoutSetting, "3");
  settings.Set(kTotalTimeoutSetting, "7");
  read = ReadCatalogueSettings(settings, "");
  EXPECT_EQ(read.baseUrl, "https://tonos.example");
  EXPECT_EQ(read.connectTimeout, std::chrono::seconds(3));
  EXPECT_EQ(read.totalTimeout, std::chrono::seconds(7));

  // The server from the command line wins over the stored one, which is still set here.
  EXPECT_EQ(ReadCatalogueSettings(settings, "http://127.0.0.1:9000").baseUrl,
            "http://127.0.0.1:9000");
}

TEST(CatalogueSettingsTest, UnusableTimeoutsFallBackToTheDefaults) {
  MapSettings settings;
  // In turn: zero, negative, trailing letters, a leading space and a number that is too large.
  for (const char* text : {"0", "-4", "10s", " 5", "99999999999"}) {
    settings.Set(kTotalTimeoutSetting, text);
    EXPECT_EQ(ReadCatalogueSettings(settings, "").totalTimeout, std::chrono::seconds(30)) << text;
  }
}

}  // namespace
}  // namespace tv
