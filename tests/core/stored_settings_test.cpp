// The folders below the progress store read its settings and keep their files through
// core::storedSettings; a game wired without a store keeps nothing and says so.
#include <gtest/gtest.h>

#include "core/stored_settings.h"
#include "progress/progress_store.h"
#include "progress/protected_map.h"

namespace {

using testing_support::TestGame;

TEST(StoredSettings, ReadsWhatTheStoreHoldsAtTheMomentOfAsking) {
  TestGame t;
  core::StoredSettings& seen = core::storedSettings(t.game());
  auto& progress = progress::gameProgress(t.game());
  progress.set("sound", true);
  progress.set("startCounter", 3);
  progress.set("language", "ru");
  EXPECT_TRUE(seen.getBool("sound"));
  EXPECT_EQ(seen.getInt("startCounter"), 3);
  EXPECT_EQ(seen.getText("language"), "ru");
  progress::clearMainSettings(t.game());  // the map replaced whole, as a fresh start does
  progress::gameProgress(t.game()).set("language", "es");
  EXPECT_EQ(seen.getText("language"), "es");
  EXPECT_EQ(seen.getInt("missing"), 0);
}

TEST(StoredSettings, FilesKeptThroughItAreTheStoresOwn) {
  TestGame t;
  core::FlatMap map{{"a", 1}, {"b", std::string("text")}};
  ASSERT_TRUE(core::storedSettings(t.game()).writeMap("kept.bin", map));
  // Read back by the store itself, and damaged: its old copy still answers.
  EXPECT_EQ(t.game().service<progress::ProgressStore>().readMap("kept.bin"), map);
  map["a"] = 2;
  ASSERT_TRUE(core::storedSettings(t.game()).writeMap("kept.bin", map));
  t.storage().write("kept.bin", "damaged");
  const auto back = core::storedSettings(t.game()).readMap("kept.bin");
  ASSERT_TRUE(back);
  EXPECT_EQ(std::get<int>(back->at("a")), 1);
}

TEST(StoredSettings, AGameWithoutAStoreReadsUnsetAndKeepsNoFile) {
  TestGame wired;  // only for its storage directory and platform
  engine::Game bare(wired->platform(), {});
  bare.log().quiet(true);
  core::StoredSettings& seen = core::storedSettings(bare);
  EXPECT_FALSE(seen.writeMap("kept.bin", {{"a", 1}}));
  EXPECT_FALSE(seen.readMap("kept.bin"));
  EXPECT_FALSE(seen.getBool("sound"));
  EXPECT_EQ(seen.getText("language"), "");
  EXPECT_FALSE(wired.storage().exists("kept.bin"));
}

}  // namespace
