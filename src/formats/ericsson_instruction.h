#pragma once

namespace tv {

// What the instructions of the Ericsson rows (EMelody, iMelody) end with.
inline constexpr const char* kEricssonLater =
    " Puedes introducirlas mediante cable, o introducirlas manualmente (en la ayuda se incluye "
    "una explicación de como saber que teclas pulsar). En un futuro podrás ver directamente las "
    "pulsaciones a introducir en Ericsson.";

}  // namespace tv
