#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "melody_store.h"

namespace tv::server {

// Opens one more connection to the catalogue's storage.
using StoreOpener = std::function<std::unique_ptr<MelodyStore>()>;

// Connections for the server's worker threads: each request borrows one and
// gives it back, so a connection serves one thread at a time.
class StorePool {
 public:
  explicit StorePool(StoreOpener open);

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

  StoreOpener open_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<MelodyStore>> idle_;
};

}  // namespace tv::server
