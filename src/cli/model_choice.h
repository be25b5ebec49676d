#pragma once

#include <optional>
#include <string>

namespace tv {

// The table's model text for what the user typed (--model, model TEXT).
// Prints on standard error why and gives nothing when no one row fits.
std::optional<std::string> ChooseModel(const std::string& typed);

// Tells on standard error why convert has no row for the model in use.
void ReportNoModel(const std::string& selectedModel);

}  // namespace tv
