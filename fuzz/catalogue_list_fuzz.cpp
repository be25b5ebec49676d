// A list reply as the catalogue (or anything pretending to be it) may send
// it, read as the search view reads it, in both forms of entry: every entry
// is UTF-8, and each names a melody file inside the melody folder or is
// refused before the download asks for it.
#include <cstdint>
#include <string>

#include "catalogue/catalogue_list.h"
#include "catalogue/download.h"
#include "core/melody_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string reply = tv::ToUtf8(std::string(reinterpret_cast<const char*>(data), size));
  for (const bool shortForm : {true, false}) {
    tv::MelodyList list;
    tv::ParseCatalogueList(reply, shortForm, list);
    for (const tv::ListEntry& entry : list) {
      tv::fuzz::RequireUtf8(entry.text, "the entry is UTF-8");
      const std::string name = tv::EntryMelodyName(entry.text);
      const std::string path = tv::MelodyFilePath("/p", entry.text, entry.MelodyNumber);
      if (tv::IsPlainFileName(name) && path.rfind("/p/melodias/", 0) != 0) {
        tv::fuzz::Fail("a plain name stays in the melody folder", path);
      }
    }
  }
  return 0;
}
