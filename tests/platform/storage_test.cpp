// The app's storage: names stay inside it, writes are whole or not at all.
#include <gtest/gtest.h>

#include "platform/file_storage.h"

#include <fstream>
#include <sstream>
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

// Durable storage writes in the background, yet whoever reads sees every write made before, exactly
// as a storage that writes at once; and once the writes are finished the disk holds the same.
TEST(DurableStorage, ReadsSeeEveryEarlierWriteAndTheDiskEndsTheSame) {
  struct Step {
    const char* name;
    void (*apply)(platform::Storage&);
  };
  const Step steps[] = {
      {"a first write", [](platform::Storage& s) { s.write("a.bin", "one"); }},
      {"a write keeping the old file", [](platform::Storage& s) { s.writeKeepingOld("a.bin", "a.bin.prev", "two"); }},
      {"a file in a folder", [](platform::Storage& s) { s.write("fr/hello.ogg", "hi"); }},
      {"the same file again", [](platform::Storage& s) { s.writeKeepingOld("a.bin", "a.bin.prev", "three"); }},
      {"a plain write of the copy", [](platform::Storage& s) { s.write("a.bin.prev", "four"); }},
      {"a keeping write with no old file",
       [](platform::Storage& s) { s.writeKeepingOld("b.bin", "b.bin.prev", "five"); }},
      {"many writes of one file",
       [](platform::Storage& s) {
         for (int i = 0; i < 50; ++i) s.writeKeepingOld("c.bin", "c.bin.prev", std::to_string(i));
       }},
  };
  // The folder as given, and spelled the long way: a file waiting to be written is its file all the same.
  for (const bool longWay : {false, true}) {
    SCOPED_TRACE(longWay ? "a folder spelled with ./ and a slash at the end" : "a folder as made");
    platform::FileStorage plain(testing_support::freshDirectory("plain"));
    const auto folder = testing_support::freshDirectory("durable");
    platform::FileStorage durable(longWay ? folder / "." / "" : folder, true);
    const char* names[] = {"a.bin", "a.bin.prev", "fr/hello.ogg", "b.bin", "b.bin.prev", "c.bin", "c.bin.prev"};
    for (const auto& step : steps) {
      SCOPED_TRACE(step.name);
      step.apply(plain);
      step.apply(durable);
      for (const char* name : names) {
        EXPECT_EQ(durable.read(name), plain.read(name)) << name;
        EXPECT_EQ(durable.exists(name), plain.exists(name)) << name;
      }
      EXPECT_EQ(durable.list(""), plain.list(""));
      EXPECT_EQ(durable.list("fr"), plain.list("fr"));
    }
    durable.finishWrites();
    for (const char* name : names) {
      std::ifstream in(durable.root() / name, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      EXPECT_EQ(plain.read(name).value_or("(none)"), in ? bytes.str() : "(none)") << name;
    }
    EXPECT_TRUE(durable.takeWriteFailures().empty());
  }
}

// A write the disk refuses after it was taken is told, with the file's name, and never half done.
TEST(DurableStorage, AWriteThatFailsOnTheDiskIsToldAndLeavesTheOldFile) {
  platform::FileStorage s(testing_support::freshDirectory("durable"), true);
  ASSERT_TRUE(s.write("a.bin", "old"));
  s.finishWrites();
  std::filesystem::create_directories(s.root() / "d.bin" / "inside");  // a folder where the file goes
  EXPECT_TRUE(s.write("d.bin", "new")) << "taken now, written later";
  EXPECT_TRUE(s.write("e.bin", "beside it")) << "written with it, and not held back by it";
  s.finishWrites();
  const auto failures = s.takeWriteFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].name, "d.bin");
  EXPECT_FALSE(failures[0].why.empty());
  EXPECT_TRUE(s.takeWriteFailures().empty()) << "told once";
  EXPECT_FALSE(s.read("d.bin")) << "a folder is no file";
  EXPECT_EQ(s.read("e.bin"), "beside it");
  EXPECT_EQ(s.list(""), (std::vector<std::string>{"a.bin", "d.bin", "e.bin"})) << "no temporary file is left";
}

}  // namespace
