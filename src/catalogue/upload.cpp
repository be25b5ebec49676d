#include "catalogue/upload.h"

#include <initializer_list>

#include "catalogue/catalogue_address.h"
#include "catalogue/request_failure.h"
#include "core/melody_file.h"
#include "core/text_encoding.h"

namespace tv {
namespace {

bool ContainsAll(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    if (text.find(part) == std::string::npos) return false;
  }
  return true;
}

bool ContainsNoneOf(const std::string& text, const char* characters) {
  return text.find_first_of(characters) == std::string::npos;
}

bool IsUploadableRtttl(const std::string& text, const std::string& fileName) {
  return ContainsAll(text, {":d=", ",o=", ",b=", ","}) && ContainsNoneOf(text, "/\\?'&") &&
         ContainsNoneOf(fileName, "/'\\&?");
}

// A dot after the first "=" is a dotted note; one before it is in the name.
bool HasDottedName(const std::string& text) {
  std::size_t dot = text.find('.');
  return dot != std::string::npos && dot < text.find('=');
}

// A catalogue that turns the upload down says why: the user reads that
// reason rather than an advice to try again.
UploadOutcome TellFailure(const HttpReply& reply, Dialogs& dialogs) {
  if (reply.failure == HttpFailure::Refused && !reply.reason.empty()) {
    dialogs.Show(ToUtf8(reply.reason), kProgramTitle, DialogIcon::Exclamation);
    return UploadOutcome::Refused;
  }
  dialogs.Show(RequestFailureMessage(reply, kUploadUnreachableMessage), kProgramTitle,
               DialogIcon::Exclamation);
  return UploadOutcome::Unreachable;
}

}  // namespace

std::string NotRtttlMessage(const std::string& name) {
  return "La melodia " + name + " NO es una melodia RTTTL valida.";
}

std::string UploadFileName(const std::string& name, const std::string& text) {
  return name + "." + std::to_string(CharacterCount(text));
}

std::string RtttlUploadName(const std::string& text) {
  std::size_t colon = text.find(':');
  return colon == std::string::npos ? "" : text.substr(0, colon);
}

// The existence test comes first and uses the length before escaping: a melody
// the catalogue holds is reported as existing even when it is not valid.
std::optional<UploadOutcome> CheckUpload(const std::string& allMelodies, const std::string& name,
                                         const std::string& text) {
  std::string fileName = UploadFileName(name, text);
  if (allMelodies.find(fileName) != std::string::npos) return UploadOutcome::Exists;
  if (!IsUploadableRtttl(text, fileName)) return UploadOutcome::Invalid;
  if (HasDottedName(EscapeSharps(text))) return UploadOutcome::DottedName;
  return std::nullopt;
}

UploadOutcome UploadRtttl(const CatalogueConnection& catalogue, std::string& pendingRtttl,
                          const std::string& name, Dialogs& dialogs) {
  HttpReply all = catalogue.http.Get({AllMelodiesAddress(catalogue.baseUrl), kAllNamesReplyLimit});
  if (all.failed()) return TellFailure(all, dialogs);
  std::optional<UploadOutcome> refusal = CheckUpload(all.body, name, pendingRtttl);
  if (refusal == UploadOutcome::Exists) {
    dialogs.Show(kAlreadyThereMessage, kProgramTitle, DialogIcon::Information);
    return UploadOutcome::Exists;
  }
  if (refusal == UploadOutcome::Invalid) {
    dialogs.Show(NotRtttlMessage(name), kProgramTitle, DialogIcon::Exclamation);
    return UploadOutcome::Invalid;
  }
  std::string fileName = UploadFileName(name, pendingRtttl);
  pendingRtttl = EscapeSharps(pendingRtttl);
  if (refusal == UploadOutcome::DottedName) {
    dialogs.Show(kDottedNameMessage);
    return UploadOutcome::DottedName;
  }
  HttpReply sent =
      catalogue.http.Get({UploadAddress(catalogue.baseUrl, fileName, pendingRtttl), kMelodyReplyLimit});
  if (sent.failed()) return TellFailure(sent, dialogs);
  dialogs.Show(kUploadedMessage, kProgramTitle, DialogIcon::Information);
  return UploadOutcome::Sent;
}

}  // namespace tv
