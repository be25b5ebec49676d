#pragma once

#include <optional>
#include <string>

#include "catalogue/catalogue_connection.h"
#include "catalogue/protocol.h"
#include "core/dialogs.h"

namespace tv {

inline constexpr const char* kUploadedMessage =
    "Melodia subida correctamente. Gracias por colaborar con TonoVerbena.";
inline constexpr const char* kUploadUnreachableMessage =
    "La melodia NO se ha subido, pues no se ha podido conectar con nuestro servidor. "
    "Inténtalo de nuevo más tarde.";

enum class UploadOutcome {
  Sent,
  Exists,       // the catalogue already lists the file name
  Invalid,      // not an RTTTL text the catalogue takes
  DottedName,   // a "." in the name
  Refused,      // another rule of the catalogue's refuses it, here or there; the reason was shown
  Unreachable,  // a request to the catalogue failed; nothing is known to be stored
};

// The file name the catalogue stores a melody under: name + "." + the length
// of the text in characters (before any escaping).
std::string UploadFileName(const std::string& name, const std::string& text);

// The name the RTTTL half uploads under: the text before its first ":", empty
// when there is none.
std::string RtttlUploadName(const std::string& text);

// The checks before sending, in their order: already in the catalogue's list
// of all melodies (a duplicate), then the catalogue's own rules, so that
// nothing is sent that the catalogue would refuse. Nothing when the melody
// may be sent. The text is taken as typed, before escaping.
std::optional<UploadRefusal> CheckUpload(const std::string& allMelodies, const std::string& name,
                                         const std::string& text);

// Sends pendingRtttl under the name unless a check refuses it; once it passes
// the program's validity check, pendingRtttl holds the text with its sharps
// escaped. The outcome is told in a box.
UploadOutcome UploadRtttl(const CatalogueConnection& catalogue, std::string& pendingRtttl,
                          const std::string& name, Dialogs& dialogs);

}  // namespace tv
