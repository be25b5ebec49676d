#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

// The composer reader's shared state: the defaults and keypress position of
// the running conversion and its error log, with the mapping tables. One
// instance serves the program (its CNokia owns it); notes and note lists are
// handed it so that separate conversions never share state by accident.
class modNOK {
 public:
  std::string NokDefaultDuration = "4";
  std::string NokDefaultOctave = "5";
  std::string NokCurrentDuration = "4";
  std::string NokCurrentOctave = "1";
  std::string NokErrors;

  // Composer octave to RTTTL octave and back ("1" <-> "5"); logs the
  // unsupported octaves 4 and 8; empty for any other text.
  std::string_view GetOctave(std::string_view octave);

  // The keypad key of a note letter ("c" -> "1", "-" -> "0"), else empty.
  static std::string_view GetNoteKey(std::string_view letter);

  // Presses of 8 (longer step) or 9 (shorter step) from NokCurrentDuration
  // to newLength, among the lengths 1, 2, 4, 8, 16 and 32.
  std::string GetDurationKeys(std::int16_t newLength) const;

  // Presses of "*" that cycle NokCurrentOctave (1 to 3) to newOctave.
  std::string GetOctaveKeys(std::int16_t newOctave) const;

  // Appends "[source] message"; entries are separated by one carriage return.
  void AddError(std::string_view source, std::string_view message);
  const std::string& GetErrors() const { return NokErrors; }

  // Outer spaces and every line break removed, then one trailing comma.
  static std::string CleanComposerText(std::string_view text);
};

}  // namespace tv
