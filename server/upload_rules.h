#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tv::server {

// One melody as the catalogue keeps it.
struct StoredMelody {
  std::string file_name;  // name + "." + number, the address of the melody
  std::string name;
  std::string title;      // shown in list replies and pages
  std::string text;       // the RTTTL text with "nez6vrn" for "#"
};

enum class UploadRefusal {
  kMissingField,   // no file name or no text
  kNotOneLine,     // not UTF-8 text, or a line break or other control character in it
  kTooLong,
  kBadFileName,
  kNotRtttl,       // fails the client's own validity check
  kDotInName,
  kDuplicate,      // decided by the store, worded here
};

inline constexpr std::size_t kMaxMelodyChars = 4000;

// The melody to store, or why the upload is refused.
using UploadCheck = std::variant<StoredMelody, UploadRefusal>;

// Applies the catalogue's rules to an upload (file name and text as received,
// percent-decoding done) and, when they pass, gives the melody to store.
UploadCheck CheckUpload(std::string_view file_name, std::string_view contents);

// The Spanish reply for a refused upload and for a stored one.
std::string RefusalMessage(UploadRefusal refusal, std::string_view file_name);
std::string StoredMessage(std::string_view file_name);

}  // namespace tv::server
