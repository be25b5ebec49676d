// A melody file as the repertoire list reads it: the first field is the file
// name, the rest the file's bytes. The first line comes back as UTF-8 and
// the entry, when there is one, opens the same file again.
#include <cstdint>
#include <fstream>
#include <string>

#include "catalogue/repertoire_list.h"
#include "core/melody_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = tv::fuzz::SplitFields(data, size, 2);
  const std::string path = (tv::fuzz::ScratchFolder() / "melodia").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fields[1];
  const std::optional<std::string> line = tv::ReadFirstLine(path);
  if (!line) tv::fuzz::Fail("a written file can be read");
  tv::fuzz::RequireUtf8(*line, "the first line is UTF-8");
  const std::string& fileName = fields[0];
  const std::optional<tv::ListEntry> entry = tv::RepertoireEntry(fileName, *line);
  if (entry && tv::IsValidUtf8(fileName)) tv::fuzz::RequireUtf8(entry->text, "the entry is UTF-8");
  return 0;
}
