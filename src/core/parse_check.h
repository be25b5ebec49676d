#pragma once

#include "core/dialogs.h"
#include "core/rtttl_parser.h"

namespace tv {

// The message for a parse result, or an empty text for codes of 0 or below.
std::string ParseResultMessage(ParseCode code);

// Shows the parse result's message, if it has one.
void CheckParseResult(ParseCode code, Dialogs& dialogs);

}  // namespace tv
