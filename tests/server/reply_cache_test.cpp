/*
 * Tests the two in-memory layers that answer without the database: the cache of finished replies
 * and the copy of the catalogue. Both work with generation numbers: the copy's number rises when a
 * refresh brings in new melodies, and the cache gives out a reply only for the generation it was
 * kept under. A fake feed over a plain vector stands in for the database, so a test can add
 * melodies without the copy being told.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue_copy.h"
#include "reply_cache.h"

namespace {

using tv::server::CatalogueCopy;
using tv::server::CatalogueEntry;
using tv::server::HttpReply;
using tv::server::ReplyCache;

TEST(ReplyCache, GivesAReplyOnlyForItsOwnGeneration) {
  ReplyCache cache(1 << 20);
  cache.Keep("/listatonos.php\nelisa", {200, "Para Elisa (para_elisa.134)498"}, 3);
  // An assertion that stops the test, because the next line dereferences the result.
  ASSERT_TRUE(cache.Find("/listatonos.php\nelisa", 3));
  EXPECT_EQ(cache.Find("/listatonos.php\nelisa", 3)->body, "Para Elisa (para_elisa.134)498");
  // Keys match whole: a shorter search text is another request, even though it is a prefix of the
  // kept one.
  EXPECT_FALSE(cache.Find("/listatonos.php\nelis", 3));
  EXPECT_FALSE(cache.Find("/listatonos.php\nelisa", 4));
  // Moved on once, the cache does not go back nor keep what an older reply said.
  EXPECT_FALSE(cache.Find("/listatonos.php\nelisa", 3));
  // This is a reply worked out before the change and finished after it. It must not be kept, or
  // generation 4 would be answered with old content.
  cache.Keep("/listatonos.php\nelisa", {200, "viejo"}, 3);
  EXPECT_FALSE(cache.Find("/listatonos.php\nelisa", 4));
}

TEST(ReplyCache, DropsTheLeastRecentlyUsedPastItsCap) {
  // One shard's share of the cap holds about three of these replies.
  ReplyCache cache(16 * 3 * 1200);
  const std::string body(1000, 'x');
  std::vector<std::string> keys;
  for (int i = 0; keys.size() < 200; ++i) {
    keys.push_back("/tonos/t" + std::to_string(i));
  }
  for (const std::string& key : keys) {
    cache.Keep(key, {200, body}, 1);
    // This lookup also renews the first reply's use, so its shard has to evict others in its
    // place.
    ASSERT_TRUE(cache.Find(keys.front(), 1)) << "the first reply is used all along and stays";
  }
  std::size_t kept = 0;
  for (const std::string& key : keys) {
    kept += cache.Find(key, 1) ? 1 : 0;
  }
  // At most 16 × 3 = 48 replies fit. The lower bound of more than 16 shows that shards hold more
  // than a single reply.
  EXPECT_LT(kept, 16u * 3 + 1);
  EXPECT_GT(kept, 16u);
  EXPECT_FALSE(cache.Find("/tonos/grande", 1));
  // One mebibyte is far beyond a shard's 3600 bytes.
  cache.Keep("/tonos/grande", {200, std::string(1 << 20, 'x')}, 1);
  EXPECT_FALSE(cache.Find("/tonos/grande", 1)) << "a reply above a shard's cap is not kept";
}

// A catalogue in memory that another process may add to.
class FakeFeed : public tv::server::CatalogueFeed {
 public:
  // The feed refers to the test's own vector, which must therefore outlive it.
  explicit FakeFeed(std::vector<CatalogueEntry>& entries) : entries_(entries) {}
  // The size can serve as the mark because the tests only ever add entries.
  std::int64_t ChangeMark() override { return static_cast<std::int64_t>(entries_.size()); }
  void ReadAfter(std::int64_t after, const Take& take) override {
    // Ids start at 1, so id 1 is entries_[0] and reading after 0 gives everything. After 3, with
    // 1003 entries, it gives ids 4 to 1003.
    for (auto id = after + 1; id <= static_cast<std::int64_t>(entries_.size()); ++id) {
      const CatalogueEntry& entry = entries_[static_cast<std::size_t>(id - 1)];
      take(id, entry.title, entry.file_name);
    }
  }

 private:
  std::vector<CatalogueEntry>& entries_;
};

TEST(CatalogueCopy, AnswersFromMemoryAndTakesInWhatIsAdded) {
  std::vector<CatalogueEntry> entries;
  // With an hour between checks, no automatic one falls within the test, so changes come in only
  // through Refresh.
  CatalogueCopy copy(std::make_unique<FakeFeed>(entries), std::chrono::hours(1));
  const auto empty = copy.Generation();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_TRUE(copy.Random(20).empty());
  EXPECT_TRUE(copy.Newest(5).empty());

  // The empty title and the one with a line break must come back unchanged.
  entries = {{"Para Elisa", "para_elisa.134"}, {"", "vacio.1"}, {"Himno\nraro", "himno.2"}};
  EXPECT_EQ(copy.Generation(), empty) << "not checked again before its time";
  copy.Refresh();
  EXPECT_GT(copy.Generation(), empty);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Newest(2), (std::vector<CatalogueEntry>{entries[2], entries[1]}));
  EXPECT_EQ(copy.AllFileNames(), (std::vector<std::string>{"para_elisa.134", "vacio.1", "himno.2"}));
  const auto all = copy.Random(20);
  EXPECT_EQ(std::set<std::string>({all.at(0).file_name, all.at(1).file_name, all.at(2).file_name}).size(), 3u);
  EXPECT_EQ(all.size(), 3u);

  for (int i = 0; i < 1000; ++i) {
    entries.push_back({"t" + std::to_string(i), "t." + std::to_string(i)});
  }
  const auto before = copy.Generation();
  // The second refresh adds to a copy that already holds three melodies, going from 3 to 1003.
  copy.Refresh();
  EXPECT_GT(copy.Generation(), before);
  const auto twenty = copy.Random(20);
  std::set<std::string> distinct;
  for (const CatalogueEntry& entry : twenty) {
    distinct.insert(entry.file_name);
  }
  EXPECT_EQ(distinct.size(), 20u);
  EXPECT_EQ(copy.Newest(1).at(0).file_name, "t.999");
}

}  // namespace
