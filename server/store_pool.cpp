/*
 * Lends out database connections and keeps returned ones for reuse. Each Lease refers to its pool,
 * so the pool must outlive it.
 */
#include "store_pool.h"

namespace tv::server {

StorePool::StorePool(std::filesystem::path database) : database_(std::move(database)) {}

StorePool::Lease StorePool::Acquire() {
  {
    const std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<MelodyStore> store = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(store));
    }
  }
  // Opened outside the lock, so other threads needn't wait.
  return Lease(*this, std::make_unique<MelodyStore>(database_));
}

void StorePool::Return(std::unique_ptr<MelodyStore> store) {
  const std::lock_guard lock(mutex_);
  idle_.push_back(std::move(store));
}

}  // namespace tv::server
