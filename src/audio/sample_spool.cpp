/*
 * Keeps float samples in a temporary file that loses its name as soon as it is made. Append writes
 * at the end and Read copies from a given position, both through one loop that repeats partial
 * transfers. Offsets are worked out from sample counts, so the descriptor's own file position
 * plays no part. count_ is both the place of the next append and the bound for reads.
 */
#include "audio/sample_spool.h"

#include <unistd.h>

#include <cstdlib>

namespace tv {
namespace {

// pwrite and pread may move fewer bytes than asked, so the loop goes on from where the last call
// stopped. An error (-1) and an end of file (0) both give false; a size of zero gives true without
// a call.
bool Transfer(ssize_t (*io)(int, void*, std::size_t, off_t), int fd, char* bytes, std::size_t size,
              off_t offset) {
  while (size > 0) {
    ssize_t done = io(fd, bytes, size, offset);
    if (done <= 0) return false;
    bytes += done;
    size -= static_cast<std::size_t>(done);
    offset += done;
  }
  return true;
}

// pwrite takes a const buffer; this gives it the same signature as pread, so Transfer can take
// either.
ssize_t WriteSome(int fd, void* bytes, std::size_t size, off_t offset) {
  return pwrite(fd, bytes, size, offset);
}

}  // namespace

SampleSpool::SampleSpool(const std::string& folder) {
  // Without the private folder the file would land in the current one.
  if (folder.empty()) return;
  std::string name = folder + "muestras.XXXXXX";
  fd_ = mkstemp(name.data());
  // Unnamed from the start: nothing is left behind, whatever happens.
  if (fd_ >= 0) unlink(name.c_str());
}

SampleSpool::~SampleSpool() {
  if (fd_ >= 0) close(fd_);
}

bool SampleSpool::Append(const float* samples, std::size_t count) {
  auto* bytes = reinterpret_cast<char*>(const_cast<float*>(samples));
  bool ok = fd_ >= 0 && Transfer(WriteSome, fd_, bytes, count * sizeof(float),
                                 static_cast<off_t>(count_ * sizeof(float)));
  // Counted only once everything is written: after a failed append the next one starts at the same
  // offset, over the partial bytes.
  if (ok) count_ += count;
  return ok;
}

bool SampleSpool::Read(std::size_t at, float* samples, std::size_t count) const {
  return fd_ >= 0 && at + count <= count_ &&
         Transfer(pread, fd_, reinterpret_cast<char*>(samples), count * sizeof(float),
                  static_cast<off_t>(at * sizeof(float)));
}

}  // namespace tv
