#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "http_exchange.h"

namespace tv::server {

// Replies already sent, kept by what decides them (a route and its folded
// words or file name) and by the catalogue's generation: a reply of an older
// generation is never given again. The least recently used go first once the
// replies and their keys pass the byte cap. Any thread may use it; it is
// split in shards so that threads seldom wait for each other.
class ReplyCache {
 public:
  explicit ReplyCache(std::size_t byte_cap);

  std::optional<HttpReply> Find(const std::string& key, std::uint64_t generation);
  void Keep(const std::string& key, const HttpReply& reply, std::uint64_t generation);

 private:
  struct Kept {
    std::string key;
    HttpReply reply;
  };
  struct Shard {
    std::mutex mutex;
    std::uint64_t generation = 0;
    std::list<Kept> recent;  // most recently used first
    std::unordered_map<std::string_view, std::list<Kept>::iterator> by_key;
    std::size_t bytes = 0;
    // Empties the shard when the catalogue has moved on; false for a generation already past.
    bool Reach(std::uint64_t wanted);
  };
  static constexpr std::size_t kShards = 16;

  Shard& ShardOf(const std::string& key);

  std::size_t shard_cap_;
  std::array<Shard, kShards> shards_;
};

}  // namespace tv::server
