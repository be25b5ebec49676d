#pragma once

#include <optional>
#include <string>

#include "catalogue/catalogue_connection.h"
#include "core/dialogs.h"

namespace tv {

inline constexpr const char* kAlreadyThereMessage =
    "La melodia NO se ha subido, pues ya existia en nuestro servidor.";
inline constexpr const char* kDottedNameMessage =
    "La melodia NO se ha subido, pues no puede contener puntos en su nombre.";
inline constexpr const char* kUploadedMessage =
    "Melodia subida correctamente. Gracias por colaborar con TonoVerbena.";
inline constexpr const char* kUploadUnreachableMessage =
    "La melodia NO se ha subido, pues no se ha podido conectar con nuestro servidor. "
    "Inténtalo de nuevo más tarde.";

// "La melodia " + name + " NO es una melodia RTTTL valida."
std::string NotRtttlMessage(const std::string& name);

enum class UploadOutcome {
  Sent,
  Exists,       // the catalogue already lists the file name
  Invalid,      // not an RTTTL text the catalogue takes
  DottedName,   // a "." before the first "="
  Refused,      // the catalogue turned the upload down; its reason was shown
  Unreachable,  // a request to the catalogue failed; nothing is known to be stored
};

// The file name the catalogue stores a melody under: name + "." + the length
// of the text in characters (before any escaping).
std::string UploadFileName(const std::string& name, const std::string& text);

// The name the RTTTL half uploads under: the text before its first ":", empty
// when there is none.
std::string RtttlUploadName(const std::string& text);

// The checks before sending, in their order, against the catalogue's list of
// all melodies: already there, not valid RTTTL, a dotted name. Nothing when
// the melody may be sent. The text is taken as typed, before escaping.
std::optional<UploadOutcome> CheckUpload(const std::string& allMelodies, const std::string& name,
                                         const std::string& text);

// Sends pendingRtttl under the name unless a check refuses it; once the checks
// pass, pendingRtttl holds the text with its sharps escaped. The outcome is
// told in a box.
UploadOutcome UploadRtttl(const CatalogueConnection& catalogue, std::string& pendingRtttl,
                          const std::string& name, Dialogs& dialogs);

}  // namespace tv
