/*
 * Maps a reply's failure kind to the words for the user; None and Refused share the caller's own
 * message with Unreachable, whatever reason the reply carries.
 */
#include "catalogue/request_failure.h"

namespace tv {

std::string RequestFailureMessage(const HttpReply& reply, const std::string& unreachableMessage) {
  switch (reply.failure) {
    case HttpFailure::Cancelled:
      return kRequestCancelledMessage;
    case HttpFailure::TimedOut:
      return kRequestTimedOutMessage;
    case HttpFailure::TooLarge:
      return kReplyTooLargeMessage;
    case HttpFailure::None:
    case HttpFailure::Refused:
    case HttpFailure::Unreachable:
      break;
  }
  return unreachableMessage;
}

}  // namespace tv
