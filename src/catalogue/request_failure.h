#pragma once

#include <string>

#include "catalogue/http_client.h"

namespace tv {

// What the user is told when a catalogue request fails: the same words for
// every request that could not reach the catalogue.
inline constexpr const char* kCatalogueUnreachableMessage =
    "No se ha podido conectar con nuestro servidor. Inténtalo de nuevo más tarde.";
inline constexpr const char* kRequestCancelledMessage =
    "Has cancelado la petición a nuestro servidor.";
inline constexpr const char* kRequestTimedOutMessage =
    "Nuestro servidor no ha contestado a tiempo. Inténtalo de nuevo más tarde.";
inline constexpr const char* kReplyTooLargeMessage =
    "La respuesta de nuestro servidor es demasiado grande y se ha descartado: no se ha guardado "
    "nada.";

// The message for a failed reply: a cancellation, a timeout and an oversized
// reply say so; anything else is the request's own unreachable message.
std::string RequestFailureMessage(const HttpReply& reply, const std::string& unreachableMessage);

}  // namespace tv
