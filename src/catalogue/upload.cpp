/*
 * Decides whether a melody may join the catalogue, sends it, and tells the user the result in one
 * dialog box. UploadRtttl fetches the list of all names first, and that body feeds CheckUpload;
 * only a text without a refusal leads to the second request, which carries the melody in its
 * address. Failed requests end in TellFailure and refusals in TellRefusal, and both give back the
 * outcome that goes with the box shown.
 */
#include "catalogue/upload.h"

#include "catalogue/catalogue_address.h"
#include "catalogue/request_failure.h"
#include "core/melody_file.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

// How a refusal is told and what the caller learns of it.
UploadOutcome TellRefusal(UploadRefusal refusal, const std::string& fileName, const std::string& text,
                          const std::string& name, Dialogs& dialogs) {
  switch (refusal) {
    case UploadRefusal::kDuplicate:
      dialogs.Show(kAlreadyThereMessage, kProgramTitle, DialogIcon::Information);
      return UploadOutcome::Exists;
    case UploadRefusal::kNotRtttl:
      dialogs.Show(NotRtttlMessage(name), kProgramTitle, DialogIcon::Exclamation);
      return UploadOutcome::Invalid;
    case UploadRefusal::kDotInName:
      dialogs.Show(kDottedNameMessage);
      return UploadOutcome::DottedName;
    // These share one box, whose words depend on the file name and text. Naming them instead of
    // using a default lets the compiler point out a new refusal left unhandled.
    case UploadRefusal::kNotOneLine:
    case UploadRefusal::kTooLong:
    case UploadRefusal::kBadFileName:
    case UploadRefusal::kBracketInName:
    case UploadRefusal::kUnreadable:
      break;
  }
  dialogs.Show(UploadRefusalMessage(refusal, fileName, text), kProgramTitle, DialogIcon::Exclamation);
  return UploadOutcome::Refused;
}

// A catalogue that turns the upload down says why: the user reads that
// reason rather than an advice to try again.
UploadOutcome TellFailure(const HttpReply& reply, Dialogs& dialogs) {
  // Without a reason the box would be blank, so such a refusal takes the general message and
  // counts as Unreachable.
  if (reply.failure == HttpFailure::Refused && !reply.reason.empty()) {
    dialogs.Show(ToUtf8(reply.reason), kProgramTitle, DialogIcon::Exclamation);
    return UploadOutcome::Refused;
  }
  dialogs.Show(RequestFailureMessage(reply, kUploadUnreachableMessage), kProgramTitle,
               DialogIcon::Exclamation);
  return UploadOutcome::Unreachable;
}

}  // namespace

std::string UploadFileName(const std::string& name, const std::string& text) {
  // A text of 57 characters named Jota gives Jota.57.
  return name + "." + std::to_string(CharacterCount(text));
}

std::string RtttlUploadName(const std::string& text) {
  std::size_t colon = text.find(':');
  return colon == std::string::npos ? "" : text.substr(0, colon);
}

// The existence test comes first and uses the length before escaping: a melody
// the catalogue holds is reported as existing even when it is not valid.
std::optional<UploadRefusal> CheckUpload(const std::string& allMelodies, const std::string& name,
                                         const std::string& text) {
  std::string fileName = UploadFileName(name, text);
  if (allMelodies.find(fileName) != std::string::npos) return UploadRefusal::kDuplicate;
  UploadCheck rules = CheckUploadRules(fileName, text);
  if (const auto* refusal = std::get_if<UploadRefusal>(&rules)) return *refusal;
  return std::nullopt;
}

UploadOutcome UploadRtttl(const CatalogueConnection& catalogue, std::string& pendingRtttl,
                          const std::string& name, Dialogs& dialogs) {
  HttpReply all = catalogue.http.Get({AllMelodiesAddress(catalogue.baseUrl), kAllNamesReplyLimit});
  if (all.failed()) return TellFailure(all, dialogs);
  // Taken before the escaping below, which could otherwise change the length in the name.
  std::string fileName = UploadFileName(name, pendingRtttl);
  std::optional<UploadRefusal> refusal = CheckUpload(all.body, name, pendingRtttl);
  // The message in TellRefusal needs the text as the user wrote it, so a copy is kept before
  // escaping changes pendingRtttl.
  std::string typed = pendingRtttl;
  if (refusal != UploadRefusal::kDuplicate && refusal != UploadRefusal::kNotRtttl) {
    pendingRtttl = EscapeSharps(pendingRtttl);
  }
  if (refusal) return TellRefusal(*refusal, fileName, typed, name, dialogs);
  HttpReply sent =
      catalogue.http.Get({UploadAddress(catalogue.baseUrl, fileName, pendingRtttl), kMelodyReplyLimit});
  if (sent.failed()) return TellFailure(sent, dialogs);
  dialogs.Show(kUploadedMessage, kProgramTitle, DialogIcon::Information);
  return UploadOutcome::Sent;
}

}  // namespace tv
