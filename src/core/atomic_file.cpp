#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace tv {

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)), tempPath_(path_ + ".XXXXXX") {
  fd_ = mkstemp(tempPath_.data());
  if (fd_ < 0) tempPath_.clear();
}

AtomicFile::~AtomicFile() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(tempPath_.c_str());
}

bool AtomicFile::Write(const char* data, std::size_t size) {
  while (fd_ >= 0 && size > 0) {
    ssize_t written = write(fd_, data, size);
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return fd_ >= 0;
}

bool AtomicFile::WriteAt(const char* data, std::size_t size, long offset) {
  return fd_ >= 0 && pwrite(fd_, data, size, offset) == static_cast<ssize_t>(size);
}

bool AtomicFile::Commit() {
  if (fd_ < 0) return false;
  // mkstemp makes the file 0600; give it the usual mode of a user's file.
  bool ok = fchmod(fd_, 0644) == 0 && fsync(fd_) == 0;
  ok = close(fd_) == 0 && ok;
  fd_ = -1;
  ok = ok && std::rename(tempPath_.c_str(), path_.c_str()) == 0;
  if (!ok) unlink(tempPath_.c_str());
  return ok;
}

bool WriteFileAtomically(const std::string& path, const std::string& content) {
  AtomicFile file(path);
  return file.Write(content.data(), content.size()) && file.Commit();
}

}  // namespace tv
