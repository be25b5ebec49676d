/*
 * Recognises the no-result entries by their exact text alone.
 */
#include "catalogue/list_entry.h"

namespace tv {

bool IsNoResultEntry(const std::string& text) {
  return text == kNoMelodyFound || text == kTryFewerWords;
}

}  // namespace tv
