#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "formats/format_row.h"

namespace tv {

// One line of the phone table.
struct PhoneModel {
  std::string brand;
  std::string model;  // the text the model lists show, " Compositor" or "3210,3310"
  std::string code;   // the format row it converts with
};

// The format rows keyed by code and the phone table that names them.
class FormatRegistry {
 public:
  // Adds a family's row; a code can be registered once.
  void Register(FormatRow row);
  // Adds a phone after the ones already there.
  void AddPhone(PhoneModel phone);

  const FormatRow* RowOfCode(const std::string& code) const;
  // The row of a phone's model text (exact comparison); nothing for a text
  // the phone table does not have, or whose code has no row.
  const FormatRow* RowOfModel(const std::string& model) const;
  // The phones in the order they were added.
  const std::vector<PhoneModel>& Phones() const { return phones_; }

 private:
  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
  // What a model text converts with: the code of the first phone with it,
  // and where that code's row is (kNoRow while it has none). Every
  // conversion asks, so the row is found with one lookup; places, unlike
  // pointers, stay right in a copy of the registry.
  struct ModelRow {
    std::string code;
    std::size_t row = kNoRow;
  };

  std::vector<FormatRow> rows_;
  std::unordered_map<std::string, std::size_t> rowOfCode_;
  std::vector<PhoneModel> phones_;
  std::unordered_map<std::string, ModelRow> rowOfModel_;
};

// The program's formats: every family's row and the phone table.
const FormatRegistry& ProgramFormats();

}  // namespace tv
