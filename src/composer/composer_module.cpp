#include "composer/composer_module.h"

#include <algorithm>
#include <array>
#include <optional>

#include "composer/composer_text.h"
#include "core/text_trim.h"

namespace tv {
namespace {

constexpr const char* kOctaveSource = "modNok.GetOctave";
constexpr const char* kOctave4Message =
    "RTTTL Octave 4 Not supported by Nokia 3210.  Please increase the default octave by 1 in "
    "Tonallo (use octave 5,6,7 only).";
constexpr const char* kOctave8Message =
    "RTTTL Octave 8 is not a valid octave and is not supported by the Nokia 3210.";

struct TextPair {
  std::string_view given;
  std::string_view result;
};
// Each pair also appears reversed, so one lookup serves both directions: "1" gives "5" and "5"
// gives "1". An octave added here needs both rows.
constexpr std::array<TextPair, 8> kOctaves = {{{"1", "5"},
                                                 {"2", "6"},
                                                 {"3", "7"},
                                                 {"4", "0"},
                                                 {"5", "1"},
                                                 {"6", "2"},
                                                 {"7", "3"},
                                                 {"8", "4"}}};

constexpr std::array<TextPair, 8> kNoteKeys = {{{"c", "1"},
                                                  {"d", "2"},
                                                  {"e", "3"},
                                                  {"f", "4"},
                                                  {"g", "5"},
                                                  {"a", "6"},
                                                  {"b", "7"},
                                                  {"-", "0"}}};

// The order matters: the distance between two positions is the number of key presses between those
// lengths.
constexpr std::array<int, 6> kLengthSteps = {1, 2, 4, 8, 16, 32};

// The result views a string literal in the table, so it stays valid after the call.
std::string_view Lookup(const std::array<TextPair, 8>& table, std::string_view given) {
  auto row = std::find_if(table.begin(), table.end(),
                          [given](const TextPair& pair) { return pair.given == given; });
  return row == table.end() ? std::string_view{} : row->result;
}

std::optional<int> LengthStep(int length) {
  auto step = std::find(kLengthSteps.begin(), kLengthSteps.end(), length);
  if (step == kLengthSteps.end()) return std::nullopt;
  return static_cast<int>(step - kLengthSteps.begin());
}

}  // namespace

// Octaves 4 and 8 are logged and still mapped, to "0" and "4". The log entry, not the return
// value, marks them as unsupported.
std::string_view modNOK::GetOctave(std::string_view octave) {
  if (octave == "4") AddError(kOctaveSource, kOctave4Message);
  if (octave == "8") AddError(kOctaveSource, kOctave8Message);
  return Lookup(kOctaves, octave);
}

std::string_view modNOK::GetNoteKey(std::string_view letter) { return Lookup(kNoteKeys, letter); }

// From 4 to 16 the positions are 2 and 4, which gives "88"; from 4 to 1 they are 2 and 0, which
// gives "99". A current or new length outside the table gives no presses.
std::string modNOK::GetDurationKeys(std::int16_t newLength) const {
  std::optional<std::int16_t> current = ReadInt16(NokCurrentDuration);
  std::optional<int> from = current ? LengthStep(*current) : std::nullopt;
  std::optional<int> to = LengthStep(newLength);
  if (!from || !to) return {};
  int steps = *to - *from;
  return steps >= 0 ? std::string(static_cast<std::size_t>(steps), '8')
                    : std::string(static_cast<std::size_t>(-steps), '9');
}

std::string modNOK::GetOctaveKeys(std::int16_t newOctave) const {
  std::optional<std::int16_t> current = ReadInt16(NokCurrentOctave);
  auto inRange = [](int octave) { return octave >= 1 && octave <= 3; };
  if (!current || !inRange(*current) || !inRange(newOctave)) return {};
  // The key only cycles forward, so 3 to 1 is one press: (1 - 3) % 3 is -2, plus 3 is 1. Without
  // adding 3 the negative remainder would become a huge string length in the cast.
  int presses = ((newOctave - *current) % 3 + 3) % 3;
  return std::string(static_cast<std::size_t>(presses), '*');
}

void modNOK::AddError(std::string_view source, std::string_view message) {
  // The separator goes before each entry except the first, so the log never ends in a carriage
  // return.
  if (!NokErrors.empty()) NokErrors += '\r';
  NokErrors.append("[").append(source).append("] ").append(message);
}

std::string modNOK::CleanComposerText(std::string_view text) {
  std::string cleaned;
  for (char c : TrimBlanks(text)) {
    if (c != '\n' && c != '\r') cleaned += c;
  }
  cleaned = std::string(TrimBlanks(cleaned));
  if (!cleaned.empty() && cleaned.back() == ',') cleaned.pop_back();
  return cleaned;
}

}  // namespace tv
