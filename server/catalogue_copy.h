#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "melody_store.h"

namespace tv::server {

// Where the in-memory copy of the catalogue reads from: a connection of its own.
class CatalogueFeed {
 public:
  virtual ~CatalogueFeed() = default;
  // A mark that differs from the last one read whenever a change was committed since.
  virtual std::int64_t ChangeMark() = 0;
  using Take = std::function<void(std::int64_t id, std::string_view title, std::string_view file_name)>;
  // Every melody with an id above after, in id order.
  virtual void ReadAfter(std::int64_t after, const Take& take) = 0;
};

// Every melody's title and file name, in the order they were added, kept in
// memory so that counts, the newest and random lists need no query. Melodies
// are only ever added, each with an id above all before it, so new ones are
// read by their id. Any thread may use it.
class CatalogueCopy {
 public:
  explicit CatalogueCopy(std::unique_ptr<CatalogueFeed> feed,
                         std::chrono::nanoseconds check_every = std::chrono::milliseconds(2));

  // Moves whenever the catalogue changes. A change made elsewhere (another
  // process on the same database) is noticed within check_every.
  std::uint64_t Generation();
  // Takes in a change made through this process, before its reply goes out.
  void Refresh();

  std::int64_t Count() const;
  std::vector<CatalogueEntry> Newest(std::size_t count) const;
  // Up to count distinct melodies drawn at random.
  std::vector<CatalogueEntry> Random(std::size_t count) const;
  std::vector<std::string> AllFileNames() const;

 private:
  void CheckWithFeedHeld();
  CatalogueEntry EntryAt(std::size_t index) const;

  std::unique_ptr<CatalogueFeed> feed_;
  const std::chrono::nanoseconds check_every_;
  std::mutex feed_mutex_;
  std::int64_t mark_ = 0;
  std::int64_t last_id_ = 0;
  std::atomic<std::int64_t> next_check_{0};  // steady clock, nanoseconds
  std::atomic<std::uint64_t> generation_{0};

  mutable std::shared_mutex entries_mutex_;
  // Each melody's title then file name, one after the other: a million
  // melodies cost their bytes and one place each.
  struct Place {
    std::size_t start;
    std::uint32_t title_size;
    std::uint32_t file_name_size;
  };
  std::string text_;
  std::vector<Place> places_;
};

}  // namespace tv::server
