/*
 * Lends out store connections, reusing the one returned last and opening another when none is
 * idle.
 */
#include "store_pool.h"

namespace tv::server {

StorePool::StorePool(StoreOpener open) : open_(std::move(open)) {}

StorePool::Lease StorePool::Acquire() {
  {
    const std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<MelodyStore> store = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(store));
    }
  }
  // Opened outside the lock, so a slow connection does not hold up other threads.
  return Lease(*this, open_());
}

void StorePool::Return(std::unique_ptr<MelodyStore> store) {
  const std::lock_guard lock(mutex_);
  idle_.push_back(std::move(store));
}

}  // namespace tv::server
