#pragma once

#include <optional>
#include <string>

#include <QString>

namespace tv {

// HTML for an RTF text, made by unrtf from a file in the program's private
// temporary folder (removed afterwards). Nothing when unrtf is missing,
// fails or does not finish in time.
std::optional<QString> RtfToHtml(const std::string& rtf);

}  // namespace tv
