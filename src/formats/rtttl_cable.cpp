/*
 * Provides the two RTTTL rows of the format table; each names a small converter that ShowsText
 * wraps, one returning the melody's text untouched and the other its tempo 125 form.
 */
#include "formats/rtttl_cable.h"

#include "formats/tempo125.h"

namespace tv {
namespace {

const char* const kRtttlInstruction =
    "Este es el fichero RTTTL que puedes enviar a tu Nokia mediante cable o SMS.";

// The unnamed parameters keep the signature the converters share; neither converter here adds a
// message.
std::string MelodyAsRead(MelodyRecord& record, std::string&, int, Dialogs&) {
  return record.Rtttl;
}

std::string AtTempo125(MelodyRecord& record, std::string&, int, Dialogs&) {
  return RtttlAtTempo125(record);
}

}  // namespace

FormatRow RtttlAsReadFormat() {
  return {.code = "NRTLNOMOD", .printedName = "Nokia>RTTTL.",
          .captionEnding = " para Nokia en formato RTTTL.", .instruction = kRtttlInstruction,
          .convert = ShowsText<MelodyAsRead>};
}

FormatRow RtttlTempo125Format() {
  return {.code = "NRTL", .printedName = "Nokia>RTTTL, tempo 125.",
          .captionEnding = " para Nokia en formato RTTTL con tempo 125.",
          .instruction = kRtttlInstruction, .convert = ShowsText<AtTempo125>};
}

}  // namespace tv
