#pragma once

#include <string>

#include "catalogue/catalogue_connection.h"
#include "catalogue/list_entry.h"
#include "core/dialogs.h"

namespace tv {

inline constexpr const char* kDownloadedMessage =
    "La melodía se ha bajado correctamente. Puedes verla en tu repertorio";
inline constexpr const char* kUnsafeNameMessage =
    "La melodía no se ha bajado, pues su nombre no es un nombre de fichero válido.";
inline constexpr const char* kDownloadFailedMessage =
    "La melodía no se ha podido bajar de nuestro servidor. Inténtalo de nuevo más tarde.";
inline constexpr const char* kNotStoredMessage =
    "La melodía no se ha podido guardar en tu repertorio.";

enum class DownloadOutcome {
  NothingSelected,  // no entry, or a no-result entry: nothing happens
  Refused,          // the name cannot be a file name inside the melody folder
  Failed,           // no reply, an error status, an oversized or empty reply, a cancellation
  NotStored,        // the file could not be written
  Stored,
};

// Whether a melody name can name a file inside the melody folder and nothing
// else: not empty, no "/", "\" or NUL, not "." or "..", no leading "-".
bool IsPlainFileName(const std::string& name);

// "Descargar melodía" on the selected entry: fetches the melody and stores it
// in the melody folder (created when missing) as name.number, its text
// followed by "\r\n", replacing an older copy whole. Every outcome but
// NothingSelected is told in a box.
DownloadOutcome DownloadMelody(const CatalogueConnection& catalogue, const ListEntry& selected,
                               const std::string& programFolder, Dialogs& dialogs);

}  // namespace tv
