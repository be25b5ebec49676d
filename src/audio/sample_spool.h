#pragma once

#include <cstddef>
#include <string>

namespace tv {

// Rendered samples kept in an unnamed file of the private temporary folder
// between rendering and encoding: the peak must be known before the first
// sample is encoded, and a long ring tone must not sit whole in memory.
class SampleSpool {
 public:
  explicit SampleSpool(const std::string& folder);
  ~SampleSpool();
  SampleSpool(const SampleSpool&) = delete;
  SampleSpool& operator=(const SampleSpool&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // False when the samples could not all be kept (a full disk).
  bool Append(const float* samples, std::size_t count);
  // Reads samples back from a position counted in samples.
  bool Read(std::size_t at, float* samples, std::size_t count) const;

 private:
  int fd_ = -1;
  std::size_t count_ = 0;
};

}  // namespace tv
