// The app's storage: names stay inside it, writes are whole or not at all.
#include <gtest/gtest.h>

#include "platform/file_storage.h"
#include "tests/support/test_game.h"

namespace {

TEST(FileStorage, RefusesNamesThatLeaveItsDirectory) {
  platform::FileStorage s(testing_support::freshDirectory("store"));
  for (const char* bad : {"../x", "a/../../x", "/etc/passwd", "", "fr/../../x"}) {
    EXPECT_FALSE(s.resolve(bad).has_value()) << bad;
    EXPECT_FALSE(s.write(bad, "x")) << bad;
    EXPECT_FALSE(s.read(bad).has_value()) << bad;
  }
  EXPECT_TRUE(s.write("fr/hello.ogg", "ok"));
  EXPECT_EQ(s.read("fr/hello.ogg").value_or(""), "ok");
  EXPECT_EQ(s.list("fr"), std::vector<std::string>{"hello.ogg"});
}

TEST(FileStorage, AFailedWriteLeavesTheOldFileWhole) {
  platform::FileStorage s(testing_support::freshDirectory("store"));
  ASSERT_TRUE(s.write("config_new.bin", "old bytes"));
  s.setCapacity(4);  // a disk with 4 bytes left
  EXPECT_FALSE(s.write("config_new.bin", "new longer bytes"));
  EXPECT_EQ(s.read("config_new.bin").value_or(""), "old bytes");
  s.setCapacity(-1);
  s.setWritable(false);
  EXPECT_FALSE(s.write("config_new.bin", "x"));
  EXPECT_FALSE(s.remove("config_new.bin"));
  EXPECT_EQ(s.read("config_new.bin").value_or(""), "old bytes");
  // No temporary file is left behind.
  EXPECT_EQ(s.list(""), std::vector<std::string>{"config_new.bin"});
}

TEST(FileStorage, AWriteKeepingTheOldFileLeavesItAsTheCopy) {
  platform::FileStorage s(testing_support::freshDirectory("store"));
  EXPECT_TRUE(s.writeKeepingOld("a.bin", "a.bin.prev", "one"));
  EXPECT_FALSE(s.exists("a.bin.prev")) << "no old file, no copy";
  EXPECT_TRUE(s.writeKeepingOld("a.bin", "a.bin.prev", "two"));
  EXPECT_EQ(s.read("a.bin").value_or(""), "two");
  EXPECT_EQ(s.read("a.bin.prev").value_or(""), "one");
  s.setCapacity(1);
  EXPECT_FALSE(s.writeKeepingOld("a.bin", "a.bin.prev", "three"));
  EXPECT_EQ(s.read("a.bin").value_or(""), "two");
  EXPECT_EQ(s.read("a.bin.prev").value_or(""), "one");
  EXPECT_EQ(s.list(""), (std::vector<std::string>{"a.bin", "a.bin.prev"}));
}

}  // namespace
