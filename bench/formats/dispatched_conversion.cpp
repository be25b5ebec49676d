/*
 * Sends one melody at a time to the dispatcher for a fixed model, reusing one record while the
 * totals add up over every call.
 */
#include "formats/dispatched_conversion.h"

namespace tv::bench {

DispatchedConversion::DispatchedConversion(const std::string& model)
    : request_{"Tema", 0, model, "", std::nullopt} {
  InitMelodyRecord(record_, "");
}

ConversionOutcome DispatchedConversion::Convert(const std::string& melody) {
  view_ = {};
  ConversionOutcome outcome = ConvertMelodyText(record_, melody, request_, services_, view_);
  // Any outcome but Converted counts as a failure, Cancelled included.
  failures += outcome == ConversionOutcome::Converted ? 0 : 1;
  resultBytes += view_.result.size();
  return outcome;
}

}  // namespace tv::bench
