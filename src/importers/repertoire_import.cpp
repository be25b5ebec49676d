/*
 * Turns one ring-tone file into a numbered melody in the program's "melodias" folder. The path
 * picks an importer, the bytes are read whole, and the importer's RTTTL must parse before the disk
 * is touched. Every step that fails leaves through Refuse, so a caller sees either a filled result
 * or just a message.
 */
#include "importers/repertoire_import.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "catalogue/repertoire_list.h"
#include "core/atomic_file.h"
#include "core/melody_file.h"
#include "core/rtttl_parser.h"
#include "importers/importer_registry.h"

namespace tv {
namespace {

// Old ring-tone files are a few kilobytes; MIDI files of whole songs may be
// larger, but nothing a phone played comes near this.
constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;
constexpr long kMostCopies = 100000;

namespace fs = std::filesystem;

// The closing full stop is added here, so reasons come without one; imported keeps its default of
// false.
ImportResult Refuse(const std::string& path, const std::string& reason) {
  ImportResult result;
  result.message = "No se ha importado «" + path + "»: " + reason + ".";
  return result;
}

std::string UnreadableReason(int error) {
  switch (error) {
    case ENOENT: return "no existe";
    case EACCES: return "no hay permiso para leerlo";
    default: return "no se puede leer";
  }
}

std::optional<std::string> ReadBytes(const std::string& path, std::string& reason) {
  std::error_code error;
  // An error here is ignored: a path that does not exist counts as no folder, and file_size below
  // then reports why.
  if (fs::is_directory(path, error)) {
    reason = "es una carpeta";
    return std::nullopt;
  }
  std::uintmax_t size = fs::file_size(path, error);
  if (error) {
    reason = UnreadableReason(error.value());
    return std::nullopt;
  }
  // Checked before the buffer is allocated, so the size of a huge file never decides how much
  // memory is taken.
  if (size > kLargestFile) {
    reason = "es demasiado grande para ser un tono de llamada";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // A read that ends short of the measured size fails as a whole; an empty file passes and is left
  // to the importer.
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    reason = UnreadableReason(errno);
    return std::nullopt;
  }
  return bytes;
}

// The melody's name, as its RTTTL text gives it.
std::string MelodyName(const std::string& rtttl) { return rtttl.substr(0, rtttl.find(':')); }

// Takes the lowest gap: with "Foo.1" and "Foo.3" present, "Foo" gets 2. A number whose file cannot
// be checked is skipped, not taken as free.
std::optional<long> FreeNumber(const fs::path& folder, const std::string& name) {
  for (long number = 1; number <= kMostCopies; ++number) {
    std::error_code error;
    if (!fs::exists(folder / (name + "." + std::to_string(number)), error) && !error) {
      return number;
    }
  }
  return std::nullopt;
}

// Parses into a throwaway record. A text that parses without error but yields no notes is turned
// down too.
bool Opens(const std::string& rtttl) {
  MelodyRecord record;
  record.Rtttl = rtttl;
  return ParseRtttl(record) == 0 && !record.Notes.empty();
}

}  // namespace

ImportResult ImportIntoRepertoire(const std::string& path, const std::string& programFolder,
                                  const ImportOptions& options) {
  const ImporterRow* importer = FindImporter(path);
  if (importer == nullptr) {
    return Refuse(path, "no es un tipo de fichero que se pueda importar (" + ImportPatterns() + ")");
  }
  std::string reason;
  std::optional<std::string> bytes = ReadBytes(path, reason);
  if (!bytes) return Refuse(path, reason);
  ImportReading reading = importer->read(*bytes, fs::path(path).stem().string(), options);
  if (!reading.rtttl) return Refuse(path, reading.error);
  if (!Opens(*reading.rtttl)) return Refuse(path, "su melodía no se puede leer como RTTTL");

  fs::path folder = fs::path(programFolder) / "melodias";
  std::error_code error;
  fs::create_directories(folder, error);
  std::string name = MelodyName(*reading.rtttl);
  std::optional<long> number = FreeNumber(folder, name);
  // This error is still the one from create_directories, since FreeNumber keeps its own.
  if (error || !number) return Refuse(path, "no se ha podido guardar en el repertorio");
  std::string fileName = name + "." + std::to_string(*number);
  if (!WriteFileAtomically((folder / fileName).string(), EscapeSharps(*reading.rtttl) + "\r\n")) {
    return Refuse(path, "no se ha podido guardar en el repertorio");
  }
  ImportResult result;
  result.imported = true;
  result.number = *number;
  // The caller gets the text with plain sharps; only the stored file and the list entry use the
  // escaped form.
  result.rtttl = *reading.rtttl;
  result.losses = std::move(reading.losses);
  std::optional<ListEntry> entry = RepertoireEntry(fileName, EscapeSharps(*reading.rtttl));
  result.entryText = entry ? entry->text : name;
  return result;
}

}  // namespace tv
