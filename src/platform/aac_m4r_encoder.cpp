/*
 * Encodes interleaved float samples to AAC through FFmpeg and writes them to a file as they come.
 * Open builds the muxer, stream and codec context, Write cuts the incoming samples into
 * encoder-sized frames, and Finish sends the remainder, drains the encoder and completes the file.
 * EncodeFrame and Drain carry both paths, sharing one reused frame and one reused packet. Callers
 * get an encoder only after Open has succeeded, which Write and Finish rely on.
 */
#include "platform/aac_m4r_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <vector>

namespace tv {
namespace {

constexpr std::int64_t kBitRate = 128000;

class M4rEncoder : public AudioEncoder {
 public:
  // Also cleans up after an Open that stopped halfway, since the pointers start null. The stream
  // belongs to the muxer and goes with it; after Finish the output is already closed and its
  // pointer null.
  ~M4rEncoder() override {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    if (muxer_ != nullptr) {
      avio_closep(&muxer_->pb);
      avformat_free_context(muxer_);
    }
  }

  bool Open(const std::string& path, const StreamShape& shape) {
    channels_ = shape.channels;
    const AVCodec* aac = avcodec_find_encoder_by_name("aac");
    if (aac == nullptr || avformat_alloc_output_context2(&muxer_, nullptr, "ipod", path.c_str()) < 0) {
      return false;
    }
    stream_ = avformat_new_stream(muxer_, nullptr);
    codec_ = avcodec_alloc_context3(aac);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (stream_ == nullptr || codec_ == nullptr || frame_ == nullptr || packet_ == nullptr) return false;
    codec_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec_->sample_rate = shape.sampleRate;
    av_channel_layout_default(&codec_->ch_layout, shape.channels);
    codec_->bit_rate = kBitRate;
    codec_->time_base = AVRational{1, shape.sampleRate};
    // Must be set before the codec opens: such containers keep the codec's setup data in their
    // header, not in the packets.
    if ((muxer_->oformat->flags & AVFMT_GLOBALHEADER) != 0) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The fast coder: the default search costs several times more for little gain at 128 kb/s.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "aac_coder", "fast", 0);
    int opened = avcodec_open2(codec_, aac, &options);
    av_dict_free(&options);
    // Copied only after opening, when the codec context holds its final setup data.
    if (opened < 0 ||
        avcodec_parameters_from_context(stream_->codecpar, codec_) < 0) {
      return false;
    }
    // Only a request: writing the header may change the stream's time base, so Drain rescales each
    // packet.
    stream_->time_base = codec_->time_base;
    av_dict_set(&muxer_->metadata, "title", shape.title.c_str(), 0);
    return avio_open(&muxer_->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
           avformat_write_header(muxer_, nullptr) >= 0;
  }

  bool Write(const float* interleaved, long frames) override {
    pending_.insert(pending_.end(), interleaved, interleaved + frames * channels_);
    // Counts floats, not frames: with a frame_size of 1024, stereo needs 2048. Writing 1500 stereo
    // frames (3000 floats) encodes one block and leaves 952 floats pending.
    const auto frameSamples = static_cast<std::size_t>(codec_->frame_size * channels_);
    std::size_t used = 0;
    bool ok = true;
    for (; ok && pending_.size() - used >= frameSamples; used += frameSamples) {
      ok = EncodeFrame(pending_.data() + used, codec_->frame_size);
    }
    // Erased once after the loop, so the leftover samples move to the front a single time.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(used));
    return ok;
  }

  bool Finish() override {
    // The encoder takes a shorter last frame, so the file ends where the samples do.
    int left = static_cast<int>(pending_.size()) / channels_;
    bool ok = (left == 0 || EncodeFrame(pending_.data(), left)) && Drain(nullptr);
    // The trailer is written even when encoding failed; ok comes last so that it cannot skip the
    // call.
    ok = av_write_trailer(muxer_) == 0 && ok;
    return avio_closep(&muxer_->pb) == 0 && ok;
  }

 private:
  bool EncodeFrame(const float* interleaved, int frames) {
    // Drops the last buffer and resets the fields, so the shape is set again before
    // av_frame_get_buffer, which sizes the new buffer from it.
    av_frame_unref(frame_);
    frame_->nb_samples = frames;
    frame_->format = codec_->sample_fmt;
    frame_->sample_rate = codec_->sample_rate;
    if (av_channel_layout_copy(&frame_->ch_layout, &codec_->ch_layout) < 0 || av_frame_get_buffer(frame_, 0) < 0) {
      return false;
    }
    for (int c = 0; c < channels_; ++c) {
      auto* plane = reinterpret_cast<float*>(frame_->data[c]);
      // Planar layout, one plane per channel: in stereo, sample 3 of channel 1 comes from
      // interleaved[7].
      for (int i = 0; i < frames; ++i) plane[i] = interleaved[i * channels_ + c];
    }
    // Timestamps count samples per channel, matching the codec's time base of 1/sampleRate.
    frame_->pts = samplesSent_;
    samplesSent_ += frames;
    return Drain(frame_);
  }

  // Sends a frame (nothing at the end) and writes every packet that comes out.
  bool Drain(const AVFrame* frame) {
    if (avcodec_send_frame(codec_, frame) < 0) return false;
    for (;;) {
      int received = avcodec_receive_packet(codec_, packet_);
      // EAGAIN means the encoder wants more input; EOF follows a null frame once everything is
      // out.
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
      if (received < 0) return false;
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      // Takes over the packet's data and leaves packet_ blank for the next round.
      if (av_interleaved_write_frame(muxer_, packet_) < 0) return false;
    }
  }

  int channels_ = 2;
  std::int64_t samplesSent_ = 0;
  std::vector<float> pending_;
  AVFormatContext* muxer_ = nullptr;
  AVStream* stream_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioEncoder> OpenM4rEncoder(const std::string& path, const StreamShape& shape) {
  // The library reports through its own log; the user hears from us instead.
  av_log_set_level(AV_LOG_QUIET);
  auto encoder = std::make_unique<M4rEncoder>();
  // On failure the unique_ptr destroys the half-open encoder.
  if (!encoder->Open(path, shape)) return nullptr;
  return encoder;
}

}  // namespace tv
