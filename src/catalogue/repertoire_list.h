#pragma once

#include <optional>
#include <string>

#include "catalogue/list_entry.h"

namespace tv {

// The entry of one melody file, from its name (name.number) and its first
// line: the base name when it equals the title the line gives, else
// title + " (" + base name + ")". Nothing when the number is not a whole
// number that fits in 32 bits.
std::optional<ListEntry> RepertoireEntry(const std::string& fileName, const std::string& firstLine);

// The repertoire list: one entry per ordinary, not hidden file of the
// program folder's "melodias", in the order the directory lists them. A file
// that cannot be read gives an empty title; a missing folder an empty list.
MelodyList BuildRepertoireList(const std::string& programFolder);

}  // namespace tv
