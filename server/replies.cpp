/*
 * Joins catalogue data into the plain-text replies, adding nothing around the records, so an empty
 * list gives an empty reply.
 */
#include "replies.h"

namespace tv::server {

std::string ListReply(const std::vector<CatalogueEntry>& entries) {
  std::string reply;
  for (const CatalogueEntry& entry : entries) {
    // Title "Paso" with file "paso.12" becomes "Paso (paso.12)498".
    reply.append(entry.title).append(" (").append(entry.file_name).append(")498");
  }
  return reply;
}

std::string AllNamesReply(const std::vector<std::string>& file_names) {
  std::string reply;
  for (const std::string& name : file_names) {
    reply.append(name).append("\n");
  }
  return reply;
}

}  // namespace tv::server
