// The catalogue's upload rule on any file name and text (two fields), and
// the round trip of every upload it accepts: the list reply that offers it
// reads back, in both forms, as one entry that downloads that very melody;
// the file the download stores shows in the repertoire as an entry that
// opens the same file; and its text goes through the conversion.
#include <cstdint>
#include <string>
#include <variant>

#include "catalogue/catalogue_list.h"
#include "catalogue/download.h"
#include "catalogue/melody_file_name.h"
#include "catalogue/repertoire_list.h"
#include "core/melody_file.h"
#include "formats/dispatcher.h"
#include "fuzz_input.h"
#include "replies.h"
#include "catalogue/protocol.h"

namespace {

constexpr const char* kFolder = "/programa";

void CheckRepertoire(const tv::StoredMelody& melody) {
  // The download writes the text as the catalogue keeps it, then "\r\n".
  const std::optional<tv::ListEntry> entry = tv::RepertoireEntry(melody.file_name, tv::ToUtf8(melody.text));
  if (!entry) tv::fuzz::Fail("the repertoire lists the downloaded file", melody.file_name);
  if (tv::MelodyFilePath(kFolder, entry->text, entry->MelodyNumber) !=
      std::string(kFolder) + "/melodias/" + melody.file_name) {
    tv::fuzz::Fail("the repertoire entry opens the downloaded file", entry->text);
  }
  tv::MelodyRecord record;
  tv::InitMelodyRecord(record);
  tv::fuzz::SilentDialogs dialogs;
  tv::ConversionServices services{dialogs};
  tv::ConversionRequest request{entry->text, entry->MelodyNumber, " RTTTL (cable)", kFolder, std::nullopt};
  tv::ConversionView view;
  const tv::ConversionOutcome outcome =
      tv::ConvertMelodyText(record, tv::UnescapeSharps(melody.text), request, services, view);
  if (outcome != tv::ConversionOutcome::Converted && outcome != tv::ConversionOutcome::Failed) {
    tv::fuzz::Fail("the downloaded melody goes through the conversion", melody.text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = tv::fuzz::SplitFields(data, size, 2);
  const tv::UploadCheck check = tv::CheckUploadRules(fields[0], fields[1]);
  const auto* melody = std::get_if<tv::StoredMelody>(&check);
  if (melody == nullptr) return 0;

  const std::string reply = tv::server::ListReply({{melody->title, melody->file_name}});
  for (const bool shortForm : {true, false}) {
    tv::MelodyList list;
    tv::ParseCatalogueList(tv::ToUtf8(reply), shortForm, list);
    if (list.size() != 1) tv::fuzz::Fail("the list reply reads as one entry", reply);
    const tv::ListEntry& entry = list.front();
    const std::string name = tv::EntryMelodyName(entry.text);
    if (!tv::IsPlainFileName(name)) tv::fuzz::Fail("the entry may be downloaded", entry.text);
    if (name + "." + std::to_string(entry.MelodyNumber) != melody->file_name) {
      tv::fuzz::Fail("the entry downloads the stored melody", entry.text + " -> " + melody->file_name);
    }
  }
  CheckRepertoire(*melody);
  return 0;
}
