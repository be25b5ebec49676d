#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "melody_store.h"

namespace tv::server {

// Connections for the server's worker threads: each request borrows one, so
// readers run side by side under WAL while SQLite serialises the writers.
class StorePool {
 public:
  explicit StorePool(std::filesystem::path database);

  class Lease {
   public:
    Lease(StorePool& pool, std::unique_ptr<MelodyStore> store) : pool_(pool), store_(std::move(store)) {}
    ~Lease() { pool_.Return(std::move(store_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    MelodyStore& operator*() const { return *store_; }
    MelodyStore* operator->() const { return store_.get(); }

   private:
    StorePool& pool_;
    std::unique_ptr<MelodyStore> store_;
  };

  Lease Acquire();

 private:
  void Return(std::unique_ptr<MelodyStore> store);

  std::filesystem::path database_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<MelodyStore>> idle_;
};

}  // namespace tv::server
