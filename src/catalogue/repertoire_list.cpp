#include "catalogue/repertoire_list.h"

#include <filesystem>

#include "catalogue/melody_file_name.h"
#include "core/melody_file.h"

namespace tv {
namespace fs = std::filesystem;

std::optional<ListEntry> RepertoireEntry(const std::string& fileName, const std::string& firstLine) {
  std::string title = RepertoireTitle(firstLine);
  std::string baseName = fileName.substr(0, ExtensionDot(fileName));
  // The number is read after the first "." of title and file name together,
  // so a title with a "." leaves its file out of the list.
  std::string numbered = title + " (" + fileName;
  // Title "Ana" with file ana.12 leaves "12" after the dot; title "St. Ana" leaves " Ana (ana.12",
  // which is no number.
  std::size_t dot = numbered.find('.');
  std::optional<std::int32_t> number =
      dot == std::string::npos ? std::nullopt
                               : ParseMelodyNumber(std::string_view(numbered).substr(dot + 1));
  if (!number) return std::nullopt;
  return ListEntry{baseName == title ? baseName : title + " (" + baseName + ")", *number};
}

MelodyList BuildRepertoireList(const std::string& programFolder) {
  MelodyList list;
  std::error_code error;
  fs::directory_iterator files(fs::path(programFolder) / "melodias", error);
  for (fs::directory_iterator end; !error && files != end; files.increment(error)) {
    const fs::directory_entry& file = *files;
    std::string fileName = file.path().filename().string();
    std::error_code typeError;
    if (fileName.front() == '.' || !file.is_regular_file(typeError)) continue;
    // The title ends at the first ":", so a huge file costs no more than a small one.
    std::string line = ReadTitleLine(file.path().string()).value_or("");
    if (std::optional<ListEntry> entry = RepertoireEntry(fileName, line)) {
      list.push_back(std::move(*entry));
    }
  }
  return list;
}

}  // namespace tv
