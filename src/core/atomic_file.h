#pragma once

#include <cstddef>
#include <string>

namespace tv {

// A file written in pieces under a temporary name in the target's folder and
// renamed over the target by Commit, so the target is either the old file or
// the whole new one. A file never committed is removed.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Whether the temporary file could be made.
  bool IsOpen() const { return fd_ >= 0; }
  // The temporary file, for libraries that open files by name themselves.
  const std::string& TempPath() const { return tempPath_; }

  // False when the bytes could not all be written.
  bool Write(const char* data, std::size_t size);
  // Writes at an offset, for headers that are known only at the end.
  bool WriteAt(const char* data, std::size_t size, long offset);
  // Flushes the file to disk and renames it over the target; false on any
  // failure (the temporary file is then removed).
  bool Commit();

 private:
  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
};

// Writes the whole content to a temporary file in the target's folder and
// renames it over the target, so the target is either the old file or the
// new one, never half written. False on any failure (nothing left behind).
bool WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace tv
