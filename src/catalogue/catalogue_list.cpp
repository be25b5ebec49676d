/*
 * Fetches a list from the catalogue and turns its records into entries for the search view.
 * Searching and the random list share one path: build the address, get the reply, convert it to
 * UTF-8 and parse it. They differ in the address and in whether an entry may be shortened to its
 * name alone. A failed request returns a message and no entries, while a reply without records
 * returns two explanatory entries.
 */
#include "catalogue/catalogue_list.h"

#include "catalogue/catalogue_address.h"
#include "catalogue/melody_file_name.h"
#include "catalogue/protocol.h"
#include "catalogue/request_failure.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

// A record is title " (" name "." number; its entry drops the number.
ListEntry EntryOfRecord(const std::string& record, bool shortFormAllowed) {
  ListEntry entry;
  std::size_t firstDot = record.find('.');
  // The number is what follows the first dot of the whole record. "Luna (luna.12" gives 12; if the
  // rest is not a whole number, the entry keeps 0.
  if (firstDot != std::string::npos) {
    entry.MelodyNumber = ParseMelodyNumber(std::string_view(record).substr(firstDot + 1)).value_or(0);
  }
  std::size_t extension = ExtensionDot(record);
  // The record's closing bracket was part of the separator, so it is put back: "Luna (luna.12"
  // becomes "Luna (luna)".
  entry.text = record.substr(0, extension) + ")";
  if (shortFormAllowed) {
    std::size_t open = entry.text.find(" (");
    if (open != std::string::npos) {
      std::size_t nameStart = open + 2;
      // Leaves out the bracket added above. "luna (luna)" shortens to "luna", but "Luna (luna)"
      // stays whole, as the comparison is by exact bytes.
      std::string name = entry.text.substr(nameStart, entry.text.size() - 1 - nameStart);
      if (name == entry.text.substr(0, open)) entry.text = name;
    }
  }
  return entry;
}

CatalogueListing FetchList(const CatalogueConnection& catalogue, const std::string& address,
                           bool shortFormAllowed) {
  CatalogueListing listing;
  HttpReply reply = catalogue.http.Get({address, kListReplyLimit});
  if (reply.failed()) {
    listing.reached = false;
    listing.failureMessage = RequestFailureMessage(reply, kCatalogueUnreachableMessage);
    return listing;
  }
  ParseCatalogueList(ToUtf8(reply.body), shortFormAllowed, listing.entries);
  if (listing.entries.empty()) {
    listing.entries.push_back({kNoMelodyFound, 0});
    listing.entries.push_back({kTryFewerWords, 0});
  }
  return listing;
}

}  // namespace

void ParseCatalogueList(std::string_view reply, bool shortFormAllowed, MelodyList& list) {
  std::size_t start = 0;
  std::size_t end;
  // A record counts only when its end mark is found, so a reply cut short loses its unfinished
  // last record.
  while ((end = reply.find(kRecordEnd, start)) != std::string_view::npos) {
    list.push_back(EntryOfRecord(std::string(reply.substr(start, end - start)), shortFormAllowed));
    start = end + kRecordEnd.size();
  }
}

CatalogueListing SearchCatalogue(const CatalogueConnection& catalogue, const std::string& words) {
  return FetchList(catalogue, SearchAddress(catalogue.baseUrl, words), true);
}

CatalogueListing RandomCatalogueList(const CatalogueConnection& catalogue) {
  return FetchList(catalogue, RandomListAddress(catalogue.baseUrl), false);
}

}  // namespace tv
