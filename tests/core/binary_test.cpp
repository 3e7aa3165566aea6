// The built binary, run as a parent or a tester would: the store on disk after a start, the run
// counter, and the analytics events file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/progress/store_support.h"

namespace {

using namespace store_test;
using testing_support::freshDirectory;
using testing_support::runBinary;

// Runs the built program through runBinary and judges it from outside, by its exit code, its
// stderr text and the files it leaves. Each test takes a fresh directory and passes paths inside
// it as options, so a store left by another test cannot change the result. Runs that share a data
// directory within a test build on each other's store. Event files are read as one JSON value per
// line, and a malformed line makes the parser throw, which fails the test.
std::vector<nlohmann::json> eventLines(const fsys::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(Binary, AStartOnAnEmptyDirectoryLeavesTheWholeStoreAndCountsTheRun) {
  const auto dir = freshDirectory("data");
  const std::string run = "--headless --fast --frames 5 --data-dir " + dir.string();
  ASSERT_EQ(runBinary(run), 0);
  for (const auto& name : storeFileNames()) EXPECT_TRUE(fsys::exists(dir / name)) << name;
  EXPECT_EQ(readBytes(dir / "gruns.dat"), "1");
  EXPECT_EQ(readBytes(dir / "global.lck"), "1");
  // The second run must use the same directory: the counter goes from 1 to 2 only if the first
  // run's store is read back.
  ASSERT_EQ(runBinary(run), 0);
  EXPECT_EQ(readBytes(dir / "gruns.dat"), "2");
  const auto config = progress::decodeProtectedMap(readBytes(dir / "config_new.bin"));
  // Decoding can fail, so this must hold before config is dereferenced below.
  ASSERT_TRUE(config);
  EXPECT_EQ(std::get<int>(config->at("startCounter")), 2);
}

TEST(Binary, TheEventsFileHoldsOnlyAllowedEvents) {
  const auto dir = freshDirectory("run");
  const auto remote = dir / "remote.json";
  // The remote configuration names the one event that may be written; the single line expected
  // below depends on this list.
  writeBytes(remote, R"({"enable_metrica":["10_counter"]})");
  const auto events = dir / "events.jsonl";
  std::string errors;
  ASSERT_EQ(runBinary("--headless --fast --frames 700 --data-dir " + (dir / "data").string() + " --events " +
                          events.string() + " --remote-config " + remote.string(),
                      &errors),
            0);
  const auto lines = eventLines(events);
  // Stops the test here when the count is wrong, since lines[0] on an empty vector would be
  // undefined.
  ASSERT_EQ(lines.size(), 1u) << errors;
  EXPECT_EQ(lines[0]["name"], "10_counter");
  // The attributes are a string that itself holds JSON text, not a nested object.
  EXPECT_EQ(lines[0]["attributes"], R"({"newMainMenu":""})");

  const auto quiet = dir / "quiet.jsonl";
  ASSERT_EQ(runBinary("--headless --fast --frames 700 --data-dir " + (dir / "fresh").string() + " --events " +
                      quiet.string()),
            0);
  // Without a remote configuration no event is written, whether the file is missing or empty. The
  // existence check comes first because file_size throws on a missing path.
  EXPECT_TRUE(!fsys::exists(quiet) || fsys::file_size(quiet) == 0);
}

TEST(Binary, DebugLinesGoToTheLogFile) {
  const auto dir = freshDirectory("log");
  std::string errors;
  ASSERT_EQ(runBinary("--headless --fast --frames 3 --data-dir " + (dir / "data").string() + " --log " +
                          (dir / "debug.log").string(),
                      &errors),
            0);
  EXPECT_NE(readBytes(dir / "debug.log").find("$$ Didn't send metrica: session_numb"), std::string::npos);
  // With --log the line is moved to the file, not copied there, so stderr must not hold it.
  EXPECT_EQ(errors.find("Didn't send metrica"), std::string::npos);
}

// Quiet unless asked: a normal run prints nothing, -v prints the debug lines, --log keeps them in
// a file, and a fault (a bad script line) reaches stderr in every case.
TEST(Binary, DebugLinesAppearOnlyWhereAskedAndFaultsAlways) {
  const auto dir = freshDirectory("quiet");
  std::ofstream(dir / "bad.script") << "2 wiggle 1 2\n";
  struct Case {
    std::string options;
    bool debugOnStderr;
  };
  const Case cases[] = {{"", false}, {" -v", true}, {" --verbose", true}, {" --log " + (dir / "debug.log").string(), false}};
  for (const Case& c : cases) {
    // Each option set runs without and then with the bad script, all eight runs on one data
    // directory.
    for (const bool fault : {false, true}) {
      SCOPED_TRACE("options '" + c.options + "'" + (fault ? " with a bad script" : ""));
      std::string errors;
      const std::string run = "--headless --fast --frames 4 --data-dir " + (dir / "data").string() + c.options +
                              (fault ? " --script " + (dir / "bad.script").string() : "");
      ASSERT_EQ(runBinary(run, &errors), fault ? 2 : 0) << errors;
      // Under -v the debug line is expected only from the good run; with the bad script it must be
      // absent even there.
      EXPECT_EQ(errors.find("Didn't send metrica") != std::string::npos, c.debugOnStderr && !fault) << errors;
      if (!c.debugOnStderr && !fault) {
        EXPECT_EQ(errors, "");
      }
      EXPECT_EQ(errors.find("wiggle") != std::string::npos, fault) << errors;
    }
  }
  EXPECT_NE(readBytes(dir / "debug.log").find("Didn't send metrica"), std::string::npos);
}

}  // namespace
