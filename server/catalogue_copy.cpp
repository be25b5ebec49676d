/*
 * Holds titles and file names in memory and answers the list calls from them under a shared lock.
 * Generation and Refresh both lead to CheckWithFeedHeld, which compares the feed's change mark,
 * reads the melodies past last_id_ into local buffers, and takes entries_mutex_ exclusively just
 * to add them. Readers therefore wait for the append but not for the feed. The generation rises
 * after the append, so a caller that sees the new number also finds the new entries.
 */
#include "catalogue_copy.h"

#include <algorithm>
#include <random>

namespace tv::server {
namespace {

std::int64_t SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::mt19937_64& ThreadRandom() {
  thread_local std::mt19937_64 random(std::random_device{}());
  return random;
}

}  // namespace

CatalogueCopy::CatalogueCopy(std::unique_ptr<CatalogueFeed> feed, std::chrono::nanoseconds check_every)
    : feed_(std::move(feed)), check_every_(check_every) {
  Refresh();
}

std::uint64_t CatalogueCopy::Generation() {
  if (SteadyNow() >= next_check_.load(std::memory_order_relaxed)) {
    // One thread checks; the others go on with what is known.
    if (std::unique_lock feed(feed_mutex_, std::try_to_lock); feed.owns_lock()) {
      CheckWithFeedHeld();
    }
  }
  return generation_.load(std::memory_order_acquire);
}

void CatalogueCopy::Refresh() {
  // Waits for the lock where Generation would give up: a check already under way may have read its
  // mark before this caller's change, so another has to follow it.
  const std::lock_guard feed(feed_mutex_);
  CheckWithFeedHeld();
}

// The mark is read before the new melodies, so a change committed in between
// is read again at the next check rather than missed.
void CatalogueCopy::CheckWithFeedHeld() {
  next_check_.store(SteadyNow() + check_every_.count(), std::memory_order_relaxed);
  const std::int64_t mark = feed_->ChangeMark();
  // The generation is 0 until the first load, so that load goes ahead even when the feed's mark
  // equals the starting mark_ of 0.
  if (mark == mark_ && generation_.load(std::memory_order_relaxed) > 0) {
    return;
  }
  mark_ = mark;
  std::string text;
  std::vector<Place> places;
  feed_->ReadAfter(last_id_, [&](std::int64_t id, std::string_view title, std::string_view file_name) {
    places.push_back({text.size(), static_cast<std::uint32_t>(title.size()),
                      static_cast<std::uint32_t>(file_name.size())});
    text.append(title).append(file_name);
    last_id_ = id;
  });
  {
    const std::unique_lock entries(entries_mutex_);
    if (places_.empty()) {  // the first load: a million melodies are not copied twice
      text_ = std::move(text);
      places_ = std::move(places);
    } else {
      // These starts count from the batch's own text: with 100 bytes already in text_, a start of
      // 12 becomes 112. The shift must come before text_ grows.
      for (Place& place : places) {
        place.start += text_.size();
      }
      text_ += text;
      places_.insert(places_.end(), places.begin(), places.end());
    }
  }
  generation_.fetch_add(1, std::memory_order_release);
}

// The caller holds entries_mutex_ and passes an index below places_.size(). The strings are
// copies, so they stay valid after the lock is gone.
CatalogueEntry CatalogueCopy::EntryAt(std::size_t index) const {
  const Place& place = places_[index];
  const char* title = text_.data() + place.start;
  return {std::string(title, place.title_size), std::string(title + place.title_size, place.file_name_size)};
}

std::int64_t CatalogueCopy::Count() const {
  const std::shared_lock entries(entries_mutex_);
  return static_cast<std::int64_t>(places_.size());
}

std::vector<CatalogueEntry> CatalogueCopy::Newest(std::size_t count) const {
  const std::shared_lock entries(entries_mutex_);
  std::vector<CatalogueEntry> newest;
  for (std::size_t i = places_.size(); i > 0 && newest.size() < count; --i) {
    newest.push_back(EntryAt(i - 1));
  }
  return newest;
}

std::vector<CatalogueEntry> CatalogueCopy::Random(std::size_t count) const {
  const std::shared_lock entries(entries_mutex_);
  const std::size_t size = places_.size();
  std::vector<std::size_t> picks;
  if (size <= count) {
    for (std::size_t i = 0; i < size; ++i) {
      picks.push_back(i);
    }
    std::shuffle(picks.begin(), picks.end(), ThreadRandom());
  } else {
    std::uniform_int_distribution<std::size_t> draw(0, size - 1);
    // Repeated draws are dropped. The loop can end because size is above count here, which also
    // keeps size - 1 from wrapping on an empty catalogue.
    while (picks.size() < count) {
      const std::size_t pick = draw(ThreadRandom());
      if (std::find(picks.begin(), picks.end(), pick) == picks.end()) {
        picks.push_back(pick);
      }
    }
  }
  std::vector<CatalogueEntry> chosen;
  chosen.reserve(picks.size());
  for (const std::size_t pick : picks) {
    chosen.push_back(EntryAt(pick));
  }
  return chosen;
}

std::vector<std::string> CatalogueCopy::AllFileNames() const {
  const std::shared_lock entries(entries_mutex_);
  std::vector<std::string> names;
  names.reserve(places_.size());
  for (std::size_t i = 0; i < places_.size(); ++i) {
    names.push_back(std::move(EntryAt(i).file_name));
  }
  return names;
}

}  // namespace tv::server
