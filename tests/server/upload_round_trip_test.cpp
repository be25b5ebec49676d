// Every upload the catalogue accepts comes back to the program as an entry it
// can download, list in the repertoire, convert and play: the catalogue's
// list reply read by the program's own list parser, download, repertoire,
// melody file name and RTTTL parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <variant>

#include "catalogue/catalogue_address.h"
#include "catalogue/catalogue_list.h"
#include "catalogue/download.h"
#include "catalogue/melody_file_name.h"
#include "catalogue/protocol.h"
#include "catalogue/repertoire_list.h"
#include "core/melody_file.h"
#include "core/rtttl_parser.h"
#include "formats/dispatcher.h"
#include "replies.h"
#include "support/recording_dialogs.h"
#include "support/run_program.h"

namespace tv::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBase = "http://catalogo.invalid";

// A catalogue holding one melody: its address gives its text, any other fails.
class OneMelodyCatalogue : public HttpClient {
 public:
  explicit OneMelodyCatalogue(const StoredMelody& melody) : melody_(melody) {}
  HttpReply Get(const HttpRequest& request) override {
    const std::string& url = request.url;
    const std::size_t dot = melody_.file_name.find('.');
    const long number = std::stol(melody_.file_name.substr(dot + 1));
    if (url == MelodyAddress(kBase, melody_.name, number)) {
      return {melody_.text + "\n", HttpFailure::None, ""};
    }
    return {"", HttpFailure::Unreachable, ""};
  }

 private:
  const StoredMelody& melody_;
};

// The whole way back for one stored melody; failures name what broke.
void ExpectRoundTrip(const StoredMelody& melody, const std::string& program_folder) {
  SCOPED_TRACE(melody.file_name + " | " + melody.text);
  const long number = std::stol(melody.file_name.substr(melody.file_name.find('.') + 1));
  const std::string reply = ListReply({{melody.title, melody.file_name}});
  for (const bool search_view : {true, false}) {
    MelodyList list;
    ParseCatalogueList(reply, search_view, list);
    ASSERT_EQ(list.size(), 1u) << reply;
    EXPECT_EQ(list[0].MelodyNumber, number) << list[0].text;
    EXPECT_EQ(EntryMelodyName(list[0].text), melody.name) << list[0].text;

    fs::remove_all(program_folder);
    OneMelodyCatalogue http(melody);
    tv::testing::RecordingDialogs dialogs;
    ASSERT_EQ(DownloadMelody({http, kBase}, list[0], program_folder, dialogs), DownloadOutcome::Stored)
        << list[0].text;

    const MelodyList repertoire = BuildRepertoireList(program_folder);
    ASSERT_EQ(repertoire.size(), 1u);
    const ListEntry& entry = repertoire[0];
    EXPECT_EQ(entry.MelodyNumber, number) << entry.text;
    const std::optional<std::string> text =
        ReadMelodyFile(MelodyFilePath(program_folder, entry.text, entry.MelodyNumber), dialogs);
    ASSERT_TRUE(text) << entry.text;
    EXPECT_EQ(*text, UnescapeSharps(melody.text));

    MelodyRecord record;
    ConversionView view;
    ConversionServices services{dialogs};
    EXPECT_EQ(ConvertSelectedMelody(record, {entry.text, entry.MelodyNumber, " RTTTL (cable)", program_folder, std::nullopt},
                                    services, view),
              ConversionOutcome::Converted);
    record.Rtttl = *text;
    EXPECT_EQ(ParseRtttl(record), 0) << "the player could not read it";
    EXPECT_TRUE(dialogs.shown.size() == 1) << "only the download is told";
  }
}

class UploadRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = tv::testing::MakeTempFolder("tv-round-trip"); }
  void TearDown() override { fs::remove_all(folder_); }
  std::string ProgramFolder() const { return (fs::path(folder_) / "programa").string(); }

  std::string folder_;
};

TEST_F(UploadRoundTrip, WhatTheRulesAcceptComesBackUsableAndWhatCouldNotIsRefused) {
  const struct {
    std::string file_name;
    std::string contents;
    bool accepted;
  } cases[] = {
      {"tema.23", "tema:d=4,o=5,b=125:8c#6", true},                   // title and name agree: the short form
      {"Tema.23", "tema:d=4,o=5,b=125:8cnez6vrn6", true},             // case counts
      {"blancos.37", "Dos  blancos:d=4,o=5,b=100:c,d,e", true},       // the repertoire drops single blanks
      {"blancos.37", "  Dos blancos  :d=4,o=5,b=100:c,d,e", true},
      {" blancos .40", " Dos  blancos :d=4,o=5,b=100:c,d,e", true},   // blanks around the file's name too
      {"fa.20", "Fa# mayor:d=4,o=5,b=125:c", true},                   // a sharp in the title
      {"igual.30", "a=b:d=4,o=5,b=125:c,8d.,e", true},                // "=" in the name, dots after it
      {"Canción de cuna-2_b.99999", "Canción de cuna:d=4,o=5,b=125:c", true},  // letters, "-", "_", five digits
      {"ñu.0", "ÑU:d=4,o=5,b=125:c", true},
      {"p.7", "Signos;]}{[<>:d=4,o=5,b=125:p,c", true},
      {"largo.4000", "largo:d=4,o=5,b=125:" + std::string(3980, 'c'), true},
      // The repertoire would read "Dos (blancos" and look for "blancos (nm.33".
      {"nm.33", "Dos  (blancos:d=4,o=5,b=100:c,d,e", false},
      {"nm.33", "Mi (gran) tema:d=4,o=5,b=125:c", false},
      {"nm.33", "a=b.c:d=4,o=5,b=125:c", false},   // the list would read the number after the title's dot
      {"nm.033", "tema:d=4,o=5,b=125:c", false},   // and 33 for 033
      {"nm.33", "tema:d=4,o=5,b=125:c,,d", false},  // the parser cannot read it
  };
  for (const auto& c : cases) {
    const UploadCheck check = CheckUploadRules(c.file_name, c.contents);
    ASSERT_EQ(std::holds_alternative<StoredMelody>(check), c.accepted) << c.file_name << " | " << c.contents;
    if (c.accepted) {
      ExpectRoundTrip(std::get<StoredMelody>(check), ProgramFolder());
    }
  }
}

// Uploads drawn from the characters the rule and the program treat apart.
TEST_F(UploadRoundTrip, GeneratedUploadsThatPassTheRulesComeBackUsable) {
  // File names mostly plain, melody names of anything; now and then one of the rest.
  const std::vector<std::string> file_chars = {"a", "Z", "ñ", "É", "0", " ", " ", "-", "_", "b", "o", "(", "."};
  const std::vector<std::string> name_chars = {"a", "Z", "ñ", "É", "0", " ", " ", " ", "(", ")", ".", "-", "_",
                                               "#", "=", ":", "/", "'", "&", "?", "\\", "\t", "»", "\xE1", "+",
                                               "  ", " (", "a", "e", "o", "n"};
  const std::vector<std::string> note_chars = {"c", "d", "8", "#", ".", ",", "p", " ", "6", ":", "e", "4", "b"};
  std::mt19937 random(906);
  auto pick = [&random](const std::vector<std::string>& chars, std::size_t most) {
    std::string text;
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, most)(random);
    for (std::size_t i = 0; i < length; ++i) {
      text += chars[std::uniform_int_distribution<std::size_t>(0, chars.size() - 1)(random)];
    }
    return text;
  };
  std::size_t accepted = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string name = pick(name_chars, 8);
    const std::string number = std::to_string(std::uniform_int_distribution<int>(0, 120000)(random));
    const std::string file_name = (round % 2 == 0 ? name : pick(file_chars, 8)) + "." +
                                  (round % 7 == 0 ? "0" + number : number);
    const std::string contents = name + ":d=4,o=5,b=125:" + pick(note_chars, 12) + ",c";
    const UploadCheck check = CheckUploadRules(file_name, contents);
    if (const auto* melody = std::get_if<StoredMelody>(&check)) {
      ++accepted;
      ExpectRoundTrip(*melody, ProgramFolder());
    }
    if (HasFailure()) {
      return;
    }
  }
  EXPECT_GT(accepted, 100u);  // the inputs reach past the rule
}

}  // namespace
}  // namespace tv::server
