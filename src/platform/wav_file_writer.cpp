/*
 * Writes the header twice around the samples: the constructor puts one down with a data size of
 * zero, Append adds blocks behind it and counts their bytes in dataBytes_, and Finish rewrites it
 * with the final sizes before committing. A failure sticks in failed_, so later Appends and Finish
 * return false.
 */
#include "platform/wav_file_writer.h"

namespace tv {
namespace {

constexpr long kHeaderBytes = 44;

// Lowest byte first: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

WavFileWriter::WavFileWriter(const std::string& path, int channels, int sampleRate,
                             std::uint64_t largestDataBytes)
    : file_(path), channels_(channels), sampleRate_(sampleRate), largestDataBytes_(largestDataBytes) {
  failed_ = !WriteHeader();
}

bool WavFileWriter::WriteHeader() {
  // Bytes in one frame, at two per sample: 4 for stereo.
  auto blockAlign = static_cast<std::uint64_t>(channels_) * 2;
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
  AppendLittleEndian(bytes, 36 + dataBytes_, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);
  AppendLittleEndian(bytes, 1, 2);  // PCM
  AppendLittleEndian(bytes, static_cast<std::uint64_t>(channels_), 2);
  AppendLittleEndian(bytes, static_cast<std::uint64_t>(sampleRate_), 4);
  AppendLittleEndian(bytes, static_cast<std::uint64_t>(sampleRate_) * blockAlign, 4);
  AppendLittleEndian(bytes, blockAlign, 2);
  AppendLittleEndian(bytes, 16, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes_, 4);
  return file_.WriteAt(bytes.data(), bytes.size(), 0);
}

bool WavFileWriter::Append(const std::vector<std::int16_t>& samples) {
  std::uint64_t size = samples.size() * 2;
  // Checked before anything is written. A block that ends exactly on the limit still fits, and one
  // refusal is final even if a smaller block follows.
  full_ = full_ || dataBytes_ + size > largestDataBytes_;
  failed_ = failed_ || full_;
  if (failed_) return false;
  std::string bytes;
  bytes.reserve(size);
  for (std::int16_t sample : samples) AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  failed_ = !file_.WriteAt(bytes.data(), bytes.size(), kHeaderBytes + static_cast<long>(dataBytes_));
  dataBytes_ += size;
  return !failed_;
}

bool WavFileWriter::Finish() { return !failed_ && WriteHeader() && file_.Commit(); }

}  // namespace tv
