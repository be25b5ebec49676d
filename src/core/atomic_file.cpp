/*
 * Replaces a file in one step: the content goes to a temporary file beside the target, is synced,
 * and is then renamed over it. A failure before the rename leaves the target untouched.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace tv {

bool WriteFileAtomically(const std::string& path, const std::string& content) {
  // The same folder keeps both names on one file system, which rename needs.
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  const char* data = content.data();
  std::size_t left = content.size();
  bool ok = true;
  while (ok && left > 0) {
    // A write may take only part of the data, so the loop continues from where it stopped.
    ssize_t written = write(fd, data, left);
    if (written <= 0) {
      ok = false;
    } else {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  // mkstemp makes the file 0600; give it the usual mode of a user's file.
  ok = ok && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  // The close comes first in the expression so that it also runs after an earlier failure.
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace tv
