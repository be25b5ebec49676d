/*
 * Builds the bodies of list replies by appending one record per item to a string, in the order
 * given; an empty list gives an empty body.
 */
#include "replies.h"

#include "catalogue/protocol.h"

namespace tv::server {

std::string ListReply(const std::vector<CatalogueEntry>& entries) {
  std::string reply;
  for (const CatalogueEntry& entry : entries) {
    AppendListRecord(reply, entry.title, entry.file_name);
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
