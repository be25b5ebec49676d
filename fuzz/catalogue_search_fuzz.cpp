// A catalogue search with any query (first field) over a catalogue holding
// one upload (file name and text, the other two fields) if the rule accepts
// it: the words are UTF-8, the store answers every query, and a search for
// the words of the stored title or name finds the melody.
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz_input.h"
#include "melody_store.h"
#include "search_text.h"
#include "catalogue/protocol.h"
#include "sqlite_melody_store.h"

namespace {

constexpr std::size_t kLimit = 200;

std::vector<tv::server::CatalogueEntry> Search(tv::server::MelodyStore& store, const std::string& query) {
  const std::vector<std::string> words = tv::server::SearchWords(query);
  for (const std::string& word : words) tv::fuzz::RequireUtf8(word, "a search word is UTF-8");
  try {
    return store.Search(words, kLimit);
  } catch (const tv::server::StoreError& error) {
    tv::fuzz::Fail("the store answers every search", error.what());
  }
}

void RequireFound(tv::server::MelodyStore& store, const std::string& query, const std::string& fileName) {
  if (tv::server::SearchWords(query).empty()) return;
  for (const tv::server::CatalogueEntry& entry : Search(store, query)) {
    if (entry.file_name == fileName) return;
  }
  tv::fuzz::Fail("a search for the stored words finds the melody", query);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = tv::fuzz::SplitFields(data, size, 3);
  tv::server::SqliteMelodyStore store(":memory:");
  const tv::UploadCheck check = tv::CheckUploadRules(fields[1], fields[2]);
  const auto* melody = std::get_if<tv::StoredMelody>(&check);
  if (melody != nullptr) store.Add(*melody);
  Search(store, fields[0]);
  if (melody != nullptr) {
    RequireFound(store, melody->title, melody->file_name);
    RequireFound(store, melody->name, melody->file_name);
  }
  return 0;
}
