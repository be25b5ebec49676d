#pragma once

// What the fuzz targets share: splitting one input into the fields an entry
// point takes, a private folder for the targets that need real files, and
// the properties they check.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/text_encoding.h"

namespace tv::fuzz {

// The input as `count` fields separated by "\n"; the last field takes the
// rest, line breaks included, and missing fields are empty.
inline std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> fields;
  while (fields.size() + 1 < count) {
    const std::size_t end = rest.find('\n');
    fields.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  fields.emplace_back(rest);
  return fields;
}

// A failed property: the message and an abort, which libFuzzer keeps as a crash.
[[noreturn]] inline void Fail(const char* property, std::string_view detail = {}) {
  std::fprintf(stderr, "Property failed: %s\n%.*s\n", property, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void RequireUtf8(const std::string& text, const char* what) {
  if (!IsValidUtf8(text)) Fail(what, text);
}

// A folder of this process under the temporary folder, removed at exit.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tv-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("a scratch folder can be made");
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// Message boxes nobody reads.
class SilentDialogs : public Dialogs {
 public:
  void ShowMessage(const DialogMessage& /*message*/) override {}
};

}  // namespace tv::fuzz
