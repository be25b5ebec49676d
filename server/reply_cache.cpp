/*
 * Keeps HTTP replies in shards picked by the key's hash, each with its own lock, recency list and
 * byte count. Find and Keep both lock the shard and call Reach first, so a newer generation
 * empties it before anything is looked up or stored.
 */
#include "reply_cache.h"

#include <functional>

namespace tv::server {
namespace {

// What a kept reply costs besides its bytes: list node, map entry, strings.
constexpr std::size_t kEntryOverhead = 160;

std::size_t Cost(const std::string& key, const HttpReply& reply) {
  return key.size() + reply.body.size() + kEntryOverhead;
}

}  // namespace

ReplyCache::ReplyCache(std::size_t byte_cap) : shard_cap_(byte_cap / kShards) {}

ReplyCache::Shard& ReplyCache::ShardOf(const std::string& key) {
  return shards_[std::hash<std::string>{}(key) % kShards];
}

bool ReplyCache::Shard::Reach(std::uint64_t wanted) {
  if (wanted < generation) {
    return false;
  }
  if (wanted > generation) {
    by_key.clear();
    recent.clear();
    bytes = 0;
    generation = wanted;
  }
  return true;
}

std::optional<HttpReply> ReplyCache::Find(const std::string& key, std::uint64_t generation) {
  Shard& shard = ShardOf(key);
  const std::lock_guard lock(shard.mutex);
  if (!shard.Reach(generation)) {
    return std::nullopt;
  }
  const auto found = shard.by_key.find(key);
  if (found == shard.by_key.end()) {
    return std::nullopt;
  }
  // Splicing moves the node without copying it, so the iterator and the key view in by_key stay
  // valid.
  shard.recent.splice(shard.recent.begin(), shard.recent, found->second);
  return found->second->reply;
}

void ReplyCache::Keep(const std::string& key, const HttpReply& reply, std::uint64_t generation) {
  const std::size_t cost = Cost(key, reply);
  if (cost > shard_cap_) {
    return;
  }
  Shard& shard = ShardOf(key);
  const std::lock_guard lock(shard.mutex);
  if (!shard.Reach(generation) || shard.by_key.contains(key)) {
    return;
  }
  // Ends at the latest with an empty shard, as cost alone fits within shard_cap_.
  while (shard.bytes + cost > shard_cap_) {
    const Kept& oldest = shard.recent.back();
    shard.bytes -= Cost(oldest.key, oldest.reply);
    // The map's key is a view into the list node, so it goes before the node does.
    shard.by_key.erase(oldest.key);
    shard.recent.pop_back();
  }
  shard.recent.push_front({key, reply});
  // The view is taken from the node's own key, as the caller's string may not outlive the entry.
  shard.by_key.emplace(shard.recent.front().key, shard.recent.begin());
  shard.bytes += cost;
}

}  // namespace tv::server
