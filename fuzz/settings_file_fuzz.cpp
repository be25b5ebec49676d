// The settings file with any content: reading never fails, and storing the
// model (any bytes, from the first field) reads back byte for byte and
// leaves every other setting in the file as it was.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "fuzz_input.h"
#include "platform/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = tv::fuzz::SplitFields(data, size, 2);
  const std::string& model = fields[0];
  const std::string path = (tv::fuzz::ScratchFolder() / "ajustes.conf").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fields[1];

  tv::SettingsFile settings(path);
  std::map<std::string, std::string> others;
  std::string_view rest = fields[1];
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    const std::string name(line.substr(0, line.find('=')));
    if (name != "modelo" && name.size() < line.size()) others[name] = settings.Get(name);
  }
  if (!settings.Set("modelo", model)) tv::fuzz::Fail("the settings file can be written");
  if (settings.Get("modelo") != model) tv::fuzz::Fail("the model reads back", model);
  for (const auto& [name, value] : others) {
    if (settings.Get(name) != value) tv::fuzz::Fail("other settings stay", name);
  }
  return 0;
}
