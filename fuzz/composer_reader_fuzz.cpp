// The composer half of the upload view on any name, tempo and composer
// melody (three fields, the melody may run over several lines): the RTTTL it
// gives to listen to or upload is UTF-8 when what was typed is, and reads
// back through the RTTTL parser.
#include <cstdint>

#include "composer/composer_entry.h"
#include "core/rtttl_parser.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = tv::fuzz::SplitFields(data, size, 3);
  const tv::ComposerOutcome outcome = tv::RunComposerSteps(fields[0], fields[1], fields[2]);
  const bool typedUtf8 = tv::IsValidUtf8(fields[0]) && tv::IsValidUtf8(fields[1]) && tv::IsValidUtf8(fields[2]);
  if (typedUtf8) {
    tv::fuzz::RequireUtf8(outcome.Caption, "the caption is UTF-8");
    if (outcome.RtfText) tv::fuzz::RequireUtf8(*outcome.RtfText, "the composer box is UTF-8");
    if (outcome.PendingRtttl) tv::fuzz::RequireUtf8(*outcome.PendingRtttl, "the RTTTL is UTF-8");
  }
  if (outcome.PendingRtttl) {
    tv::MelodyRecord record;
    tv::InitMelodyRecord(record, "");
    record.Rtttl = *outcome.PendingRtttl;
    if (tv::ParseRtttl(record) == tv::kCodeFailure) {
      tv::fuzz::Fail("the composer's RTTTL parses", *outcome.PendingRtttl);
    }
  }
  return 0;
}
