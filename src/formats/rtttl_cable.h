#pragma once

#include "formats/format_row.h"

namespace tv {

// The RTTTL text sent to a Nokia by cable: the melody as read, and the
// melody rewritten at tempo 125.
FormatRow RtttlAsReadFormat();
FormatRow RtttlTempo125Format();

}  // namespace tv
