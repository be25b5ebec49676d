#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/format_registry.h"

namespace tv {

// What a user typed for a phone model, matched against the model table.
struct ModelNameMatch {
  // The model text of the one row it names, exactly as the table has it.
  std::optional<std::string> model;
  // Without one: whether several rows fit equally, and the rows closest to
  // what was typed, best first.
  bool ambiguous = false;
  std::vector<PhoneModel> closest;
};

// Finds the row a typed name means, without regard to case and blanks: the
// row's model text (" RTTTL (cable)"), one phone of its list ("3310", "v60i"),
// either of them after the brand ("Nokia 3310").
ModelNameMatch MatchModelName(const std::string& typed,
                              const FormatRegistry& formats = ProgramFormats());

}  // namespace tv
