#include "composer/composer_notes.h"

#include "composer/composer_failure.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"

namespace tv {
namespace {

// Puts the separator after each note, the last included; callers that don't want it at the end cut
// it off by its length.
template <typename Form>
std::string Join(const std::vector<cNote>& notes, Form form, std::string_view separator) {
  std::string joined;
  for (const cNote& note : notes) joined.append(form(note)).append(separator);
  return joined;
}

}  // namespace

cNote* CNotes::Add(std::string_view strNoteBatch, std::int32_t sSourceType) {
  cNote* note = nullptr;
  try {
    // A note that fails to parse stays, with the parts read so far.
    note = onlyRtttl_ ? &scratch_ : &notes_.emplace_back();
    *note = cNote{};
    note->SourceType = sSourceType;
    note->SetNoteBatch(strNoteBatch, *module_);
  } catch (const std::exception& failure) {
    module_->AddError("CNotes.Add", DescribeFailure(failure));
    note = nullptr;
  }
  if (onlyRtttl_) {
    rtttlNotes_.append(scratch_.Full_RTTTLNote()).append(",");
    ++rtttlCount_;
  }
  return note;
}

bool CNotes::Delete(std::int32_t index) {
  if (!IsPosition(index)) return false;
  notes_.erase(notes_.begin() + (index - 1));
  return true;
}

const cNote* CNotes::Item(std::int32_t index) const {
  return IsPosition(index) ? &notes_[static_cast<std::size_t>(index - 1)] : nullptr;
}

std::string CNotes::GetNotes(std::int16_t iType) const {
  try {
    std::string joined;
    switch (iType) {
      case kShowKeypresses:
        joined = Join(notes_, [](const cNote& note) { return note.Keypresses; }, ", ");
        joined = DropTrailingCharacters(joined, 2);
        break;
      case kShowComposerText:
        joined = Join(notes_, [](const cNote& note) { return note.Full_ComposerNote(); }, " ");
        break;
      case kShowRtttlNotes:
        joined = onlyRtttl_ ? rtttlNotes_
                            : Join(notes_, [](const cNote& note) { return note.Full_RTTTLNote(); }, ",");
        joined = DropTrailingCharacters(joined, 1);
        break;
      default:
        break;
    }
    return std::string(TrimTrailingBlanks(joined));
  } catch (const std::exception& failure) {
    module_->AddError("CNotes.GetNotes", DescribeFailure(failure));
    return {};
  }
}

}  // namespace tv
