#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tv {

// The catalogue protocol as the program and the catalogue server both write
// it. Melody texts travel with every "#" written as core's kSharpEscape.

inline constexpr std::string_view kSearchPath = "/listatonos.php";
inline constexpr std::string_view kSearchWordsParameter = "cadenadebusqueda";
inline constexpr std::string_view kRandomListPath = "/azar.php";
inline constexpr std::string_view kMelodyPathPrefix = "/tonos/";  // + name "." number
inline constexpr std::string_view kAllMelodiesPath = "/todoslostonos.php";
inline constexpr std::string_view kUploadPath = "/uploadertonos.php";
inline constexpr std::string_view kUploadFileNameParameter = "filename";
inline constexpr std::string_view kUploadContentsParameter = "contents";
inline constexpr std::string_view kStartPagePath = "/mini.php";
inline constexpr std::string_view kVersionParameter = "version";
inline constexpr std::string_view kPage906Path = "/mini906.php";
inline constexpr std::string_view kBannerPath = "/banners.php";

// A list reply is a run of records title " (" name "." number ")498".
inline constexpr std::string_view kRecordEnd = ")498";
void AppendListRecord(std::string& reply, std::string_view title, std::string_view file_name);

// One melody as the catalogue keeps it.
struct StoredMelody {
  std::string file_name;  // name + "." + number, the address of the melody
  std::string name;
  std::string title;      // shown in list replies and pages
  std::string text;       // the RTTTL text with the sharp escape for "#"
};

enum class UploadRefusal {
  kNotRtttl,        // fails the program's own validity check
  kDotInName,       // a "." in the melody's name, or one before the first "="
  kNotOneLine,      // not UTF-8 text, or a line break or other control character in it
  kTooLong,
  kBadFileName,
  kBracketInName,   // a list entry ends its title at a bracket
  kUnreadable,      // the program's parser cannot read it
  kDuplicate,       // decided by the catalogue, worded here
};

inline constexpr std::size_t kMaxMelodyChars = 4000;

// The melody to store, or why the upload is refused.
using UploadCheck = std::variant<StoredMelody, UploadRefusal>;

// The catalogue's rules for an upload (file name and text as sent, sharps
// escaped or not) in their order; a melody that passes them comes back from
// the catalogue as an entry the program can download, list, convert and play.
UploadCheck CheckUploadRules(std::string_view file_name, std::string_view contents);

inline constexpr const char* kAlreadyThereMessage =
    "La melodia NO se ha subido, pues ya existia en nuestro servidor.";
inline constexpr const char* kDottedNameMessage =
    "La melodia NO se ha subido, pues no puede contener puntos en su nombre.";

// "La melodia " + name + " NO es una melodia RTTTL valida."
std::string NotRtttlMessage(const std::string& name);

// Why the upload of file_name and contents is refused, as the program and the
// catalogue both tell it.
std::string UploadRefusalMessage(UploadRefusal refusal, std::string_view file_name, std::string_view contents);

// The catalogue's reply to a stored upload.
std::string StoredMessage(std::string_view file_name);

}  // namespace tv
