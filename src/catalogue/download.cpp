/*
 * Downloads the selected melody and stores it in the melody folder. The steps run from checking
 * the entry and its name, through the request, to writing the file, and the first one that fails
 * ends the download. Nothing on disk is touched until a reply with text has arrived. Apart from an
 * empty selection, the result is shown to the user and returned in one step by Tell.
 */
#include "catalogue/download.h"

#include <filesystem>

#include "catalogue/catalogue_address.h"
#include "catalogue/request_failure.h"
#include "core/atomic_file.h"
#include "core/melody_file.h"

namespace tv {
namespace {

// Returns the outcome it was given, so a caller can show the message and leave in one statement.
// Only Stored gets the information icon.
DownloadOutcome Tell(Dialogs& dialogs, DownloadOutcome outcome, const std::string& text) {
  dialogs.Show(text, kProgramTitle,
               outcome == DownloadOutcome::Stored ? DialogIcon::Information
                                                  : DialogIcon::Exclamation);
  return outcome;
}

bool EnsureMelodyFolder(const std::string& programFolder) {
  std::error_code error;
  // With an error_code the call does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(std::filesystem::path(programFolder) / "melodias", error);
  return !error;
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
  // The length 3 is needed to keep the NUL in the set; read as a C string, the literal would end
  // before it.
  return !name.empty() && name != "." && name != ".." && name.front() != '-' &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

DownloadOutcome DownloadMelody(const CatalogueConnection& catalogue, const ListEntry& selected,
                               const std::string& programFolder, Dialogs& dialogs) {
  if (selected.text.empty() || IsNoResultEntry(selected.text)) {
    return DownloadOutcome::NothingSelected;
  }
  std::string name = EntryMelodyName(selected.text);
  // Checked before the name is used in an address or a path.
  if (!IsPlainFileName(name)) {
    return Tell(dialogs, DownloadOutcome::Refused, kUnsafeNameMessage);
  }
  HttpReply reply = catalogue.http.Get(
      {MelodyAddress(catalogue.baseUrl, name, selected.MelodyNumber), kMelodyReplyLimit});
  if (reply.failed()) {
    return Tell(dialogs, DownloadOutcome::Failed,
                RequestFailureMessage(reply, kDownloadFailedMessage));
  }
  std::string text = std::move(reply.body);
  // Drops one final line break, since the stored text gets its own "\r\n". A reply of just "\n"
  // becomes empty and counts as a failed download.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  // An empty reply is no melody: storing it would replace one with nothing.
  if (text.empty()) {
    return Tell(dialogs, DownloadOutcome::Failed, kDownloadFailedMessage);
  }
  std::string path = MelodyFilePath(programFolder, selected.text, selected.MelodyNumber);
  // The file is written only if the folder is there; both failures give the same message.
  if (!EnsureMelodyFolder(programFolder) || !WriteFileAtomically(path, text + "\r\n")) {
    return Tell(dialogs, DownloadOutcome::NotStored, kNotStoredMessage);
  }
  return Tell(dialogs, DownloadOutcome::Stored, kDownloadedMessage);
}

}  // namespace tv
