// Many uploads at once, and a kill in the middle of them.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "support/running_catalogue.h"

namespace {

using tv::testing::RunningCatalogue;

// The upload the program sends for NAME:d=4,o=5,b=100:c,e,g, and the file name it is stored under.
struct Upload {
  std::string file_name;
  std::string target;
};

// The file name ends in the length of the whole text. For "paralela0" that is 9 + 20 = 29, giving
// "paralela0.29". The name goes into the target unescaped, so it must hold nothing but characters
// that are plain in a URL.
Upload UploadOf(const std::string& name) {
  const std::string text = name + ":d=4,o=5,b=100:c,e,g";
  const std::string file_name = name + "." + std::to_string(text.size());
  return {file_name, "/uploadertonos.php?filename=" + file_name + "&contents=" + name +
                         "%3Ad%3D4%2Co%3D5%2Cb%3D100%3Ac%2Ce%2Cg"};
}

// A request that fails gives an empty set, which the callers see as missing names.
std::set<std::string> StoredNames(int port) {
  httplib::Client client("127.0.0.1", port);
  auto all = client.Get("/todoslostonos.php");
  std::set<std::string> names;
  if (all) {
    std::istringstream lines(all->body);
    for (std::string line; std::getline(lines, line);) {
      names.insert(line);
    }
  }
  return names;
}

std::string IntegrityCheck(const std::filesystem::path& database) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty and valid
  // database. Write access lets SQLite recover what a killed process left in its journal.
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      // Copied into the string before finalize, which invalidates the column's memory.
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  // Also reached when the open failed: SQLite usually hands out a handle even then, and closing a
  // null one does nothing.
  sqlite3_close(db);
  return result;
}

TEST(CatalogueLoad, StoresEveryOneOfTwoHundredParallelUploads) {
  RunningCatalogue catalogue;
  constexpr int kUploads = 200;
  // Sized beforehand so each thread writes just its own element and needs no lock. A 0 that
  // remains means no reply came.
  std::vector<int> statuses(kUploads, 0);
  std::vector<std::thread> clients;
  for (int i = 0; i < kUploads; ++i) {
    clients.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", catalogue.Port());
      client.set_read_timeout(std::chrono::seconds(60));
      if (auto reply = client.Get(UploadOf("paralela" + std::to_string(i)).target)) {
        statuses[static_cast<std::size_t>(i)] = reply->status;
      }
    });
  }
  for (std::thread& client : clients) {
    client.join();
  }
  const std::set<std::string> stored = StoredNames(catalogue.Port());
  for (int i = 0; i < kUploads; ++i) {
    EXPECT_EQ(statuses[static_cast<std::size_t>(i)], 200) << i;
    EXPECT_TRUE(stored.contains(UploadOf("paralela" + std::to_string(i)).file_name)) << i;
  }
  EXPECT_EQ(stored.size(), static_cast<std::size_t>(kUploads));
}

TEST(CatalogueLoad, AKillDuringAnUploadStormLosesNothingAcknowledged) {
  auto catalogue = std::make_unique<RunningCatalogue>();
  const std::filesystem::path database = catalogue->Database();
  const int port = catalogue->Port();

  std::mutex mutex;
  std::condition_variable progress;
  std::vector<std::string> acknowledged;
  std::vector<std::thread> uploaders;
  for (int u = 0; u < 16; ++u) {
    uploaders.emplace_back([&, u] {
      httplib::Client client("127.0.0.1", port);
      // The loop has no count of its own; it ends when the server stops answering after the kill.
      for (int i = 0;; ++i) {
        const Upload upload = UploadOf("tormenta" + std::to_string(u) + "x" + std::to_string(i));
        auto reply = client.Get(upload.target);
        if (!reply) {
          return;  // the server is gone
        }
        // A name is recorded after its 200 has arrived, which is the moment the server has
        // promised to keep it.
        if (reply->status == 200) {
          const std::lock_guard lock(mutex);
          acknowledged.push_back(upload.file_name);
          progress.notify_all();
        }
      }
    });
  }
  {
    std::unique_lock lock(mutex);
    // Waits for 300 confirmed uploads, so the kill falls while the 16 threads are still sending.
    progress.wait(lock, [&] { return acknowledged.size() >= 300; });
  }
  catalogue->Kill();
  // With all threads joined, the list can be read below without the mutex.
  for (std::thread& uploader : uploaders) {
    uploader.join();
  }

  EXPECT_EQ(IntegrityCheck(database), "ok");
  RunningCatalogue restarted({}, database);
  const std::set<std::string> stored = StoredNames(restarted.Port());
  // Checked in one direction: a melody may be stored although the kill cut off its reply, so extra
  // names are no error.
  for (const std::string& name : acknowledged) {
    EXPECT_TRUE(stored.contains(name)) << name;
  }
}

}  // namespace
