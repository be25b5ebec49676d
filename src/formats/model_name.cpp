/*
 * Resolves a typed phone name to one table row, or to a list of suggestions. Typed text and table
 * names are folded the same way, and each row is scored by its nearest name. A score of 0 is a
 * match and takes precedence over text that equals only a brand. The other scores just order the
 * suggestions when neither kind of match exists.
 */
#include "formats/model_name.h"

#include <algorithm>

#include "core/letter_case.h"
#include "core/text_split.h"

namespace tv {
namespace {

constexpr std::size_t kClosestShown = 5;

// Case and blanks do not count.
std::string Folded(const std::string& text) {
  std::string folded;
  for (char c : text) {
    if (c != ' ' && c != '\t') folded += LowerLetter(c);
  }
  return folded;
}

// Every name that means the row: its model text and each phone of its list,
// alone and after the brand.
std::vector<std::string> NamesOfRow(const std::string& brand, const std::string& model) {
  // Brand "Nokia" with model "3310,3330" gives "3310,3330", "3310" and "3330", then the same three
  // with "nokia" in front.
  std::vector<std::string> names{Folded(model)};
  if (model.find(',') != std::string::npos) {
    for (const std::string& phone : SplitText(',', model)) names.push_back(Folded(phone));
  }
  // Taken before the loop, which appends to the vector it reads and would not end if it tested the
  // growing size.
  std::size_t alone = names.size();
  for (std::size_t i = 0; i < alone; ++i) names.push_back(Folded(brand) + names[i]);
  return names;
}

std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous row's value at j - 1, which row[j - 1] no longer holds, so a single row
    // is enough.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// 0 for a name of the row; a name that holds the text counts as near.
std::size_t Distance(const std::string& wanted, const std::vector<std::string>& names) {
  std::size_t best = std::string::npos;
  for (const std::string& name : names) {
    // Empty input would be found in every name and score 1 everywhere, so it goes to the edit
    // distance instead.
    std::size_t distance = name == wanted                                    ? 0
                           : !wanted.empty() && name.find(wanted) != std::string::npos ? 1
                                                                               : EditDistance(wanted, name);
    best = std::min(best, distance);
  }
  return best;
}

}  // namespace

ModelNameMatch MatchModelName(const std::string& typed, const FormatRegistry& formats) {
  const std::string wanted = Folded(typed);
  std::vector<std::pair<std::size_t, PhoneModel>> scored;  // distance, row
  std::vector<PhoneModel> exact;
  std::vector<PhoneModel> ofBrand;
  for (const PhoneModel& phone : formats.Phones()) {
    std::size_t distance = Distance(wanted, NamesOfRow(phone.brand, phone.model));
    if (distance == 0) exact.push_back(phone);
    if (Folded(phone.brand) == wanted) ofBrand.push_back(phone);
    scored.emplace_back(distance, phone);
  }
  ModelNameMatch match;
  if (exact.size() == 1) {
    match.model = exact.front().model;
  } else if (!exact.empty() || !ofBrand.empty()) {
    // A brand typed alone ends here even if it has just one row. These lists are not cut to
    // kClosestShown.
    match.ambiguous = true;
    match.closest = exact.empty() ? ofBrand : exact;
  } else {
    // Stable, so rows at equal distance stay in table order.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < scored.size() && i < kClosestShown; ++i) {
      match.closest.push_back(scored[i].second);
    }
  }
  return match;
}

}  // namespace tv
