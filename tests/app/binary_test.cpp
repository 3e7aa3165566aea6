// The binary as a parent or CI runs it: headless screenshots and clear refusals of bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "app/options.h"
#include "platform/headless/script.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::freshDirectory;
using testing_support::runBinary;

// Exit code 0 alone would not show that anything was drawn, so the picture is loaded back through
// a headless renderer and examined.
TEST(Binary, HeadlessRunWritesANonBlankScreenshotOfTheWindowSize) {
  const auto dir = freshDirectory("run");
  const auto shot = dir / "out.png";
  ASSERT_EQ(runBinary("--headless --frames 120 --data-dir " + (dir / "data").string() + " --screenshot " + shot.string()), 0);
  platform::Backend backend;
  platform::Platform plat;
  platform::HeadlessOptions o;
  o.dataDir = (dir / "data").string();
  o.decodeSounds = false;
  auto parts = backend.makeHeadless(o, plat);
  platform::Image img;
  ASSERT_TRUE(parts.renderer->loadImage(shot.string(), img));
  EXPECT_EQ(img.w, 1024);
  EXPECT_EQ(img.h, 576);
  std::set<std::uint32_t> colours(img.pixels.begin(), img.pixels.end());
  // A frame cleared to one colour would have the right size too; more than ten distinct colours
  // show that a scene was drawn on it.
  EXPECT_GT(colours.size(), 10u);
}

// A first run's menu opens the language list; a run that found the last one's progress would not.
TEST(Binary, HeadlessRunsWithoutADataDirStartAfreshAndLeaveNothing) {
  const auto dir = freshDirectory("fresh-runs");
  const auto tmp = dir / "tmp";
  std::filesystem::create_directory(tmp);
  const char* before = std::getenv("TMPDIR");
  // The value is copied at once, since the setenv call below may invalidate the pointer that
  // getenv returned. The pointer itself is used later only to tell whether the variable was set.
  const std::string saved = before ? before : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  for (const char* shot : {"first.png", "second.png"})
    EXPECT_EQ(runBinary("--headless --fast --frames 60 --screenshot " + (dir / shot).string()), 0);
  // A variable that was unset before is removed again, not left as empty text, which programs may
  // treat differently.
  before ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
  // rfind with position 0 tests for a prefix, so npos means that the entry's name does not begin
  // with it. Other entries in the folder are tolerated.
  for (const auto& entry : std::filesystem::directory_iterator(tmp))
    EXPECT_EQ(entry.path().filename().string().rfind("abecedary-headless", 0), std::string::npos) << entry.path();
  std::ifstream first(dir / "first.png", std::ios::binary), second(dir / "second.png", std::ios::binary);
  const std::string a{std::istreambuf_iterator<char>(first), {}}, b{std::istreambuf_iterator<char>(second), {}};
  // Two missing files would both read as empty and compare equal, so the first is checked for
  // content before the comparison means anything.
  EXPECT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "the second run saw the first one's progress";
}

TEST(Binary, RefusesBadOptionsAndScriptLinesNamingTheFault) {
  const auto dir = freshDirectory("bad");
  std::ofstream(dir / "wiggle.txt") << "# a comment\n\n12 wiggle 1 2\n";
  std::ofstream(dir / "a_file") << "x";
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  const std::string d = dir.string();
  // A complete, acceptable command line. Cases built on it append one bad option, so that option
  // is the only thing left to refuse.
  const std::string run = "--headless --frames 1 --data-dir " + d + "/data ";
  auto script = [&](const std::string& name, const std::string& line) {
    std::ofstream(dir / name) << line << "\n";
    return "--headless --script " + d + "/" + name;
  };
  struct Case {
    std::string args, mentions;
  };
  // Some cases need a reason. One frame count overflows 64 bits, while 9999999999999 fits and is
  // still refused. An option followed by another option lacks its value, as in "--log --fast". In
  // late.txt the frame is the largest signed 64-bit number, and a tap needs its release one frame
  // later, which cannot be represented. On Linux /dev/full opens normally and fails on writing, so
  // those cases catch an output that checks only the opening.
  const Case cases[] = {
      {"--frames x", "--frames"},
      {"--frames", "--frames"},
      {"--frames 99999999999999999999", "--frames"},
      {"--frames 9999999999999", "--frames"},
      {"--window 10", "--window"},
      {"--window 16384x16384", "--window"},
      {"--bogus", "--bogus"},
      {"--log --fast", "--log needs a value"},
      {"--data-dir --headless", "--data-dir needs a value"},
      {"--headless --script " + (dir / "wiggle.txt").string(), "line 3"},
      {"--headless --script " + (dir / "missing.txt").string(), "missing.txt"},
      {"--headless --script " + d + "/folder", "folder"},
      {script("nan.txt", "1 tap nan 5"), "line 1"},
      {script("inf.txt", "1 down 0 5 inf"), "line 1"},
      {script("huge.txt", "1 tap 1e30 5"), "line 1"},
      {script("overflow.txt", "99999999999999999999 back"), "line 1"},
      {script("late.txt", "9223372036854775807 tap 1 1"), "line 1"},
      {"--headless --data-dir " + d + "/a_file", "a_file"},
      {"--headless --data-dir " + d + "/a_file/under", "a_file"},
      {run + "--log " + d + "/folder", "--log"},
      {run + "--log " + d + "/nowhere/log.txt", "--log"},
      {run + "--events " + d + "/folder", "--events"},
      {run + "--events " + d + "/nowhere/e.jsonl", "--events"},
      {run + "--content-dir " + d + "/nowhere", "--content-dir"},
      {run + "--screenshot " + d + "/nowhere/x.png", "--screenshot"},
      {run + "--screenshot /proc/abecedary.png", "screenshot"},
      // Values that cannot serve: not a web address, a remote source that is no file, outputs that take no bytes.
      {run + "--server notaurl", "--server notaurl"},
      {run + "--server ftp://127.0.0.1/", "--server ftp://"},
      {run + "--server file:///etc/passwd", "--server file://"},
      {run + "--server http://", "--server http://"},
      {run + "--remote-config " + d + "/missing.json", "--remote-config"},
      {run + "--remote-config " + d + "/folder", "--remote-config"},
      {run + "--remote-config " + d + "/fifo", "--remote-config"},
      {run + "--remote-config ftp://127.0.0.1/r.json", "--remote-config ftp://"},
      {run + "--strokes-dir " + d + "/nowhere", "--strokes-dir"},
      {run + "--strokes-dir " + d + "/a_file", "--strokes-dir"},
      {run + "--screenshot /dev/full", "--screenshot /dev/full"},
      {run + "--events /dev/full", "--events /dev/full"},
      {run + "--screenshot " + d + "/fifo", "--screenshot"},
      {script("full.txt", "1 screenshot /dev/full"), "screenshot /dev/full"},
  };
  for (const auto& c : cases) {
    std::string errors;
    // Code 2 stands for refused input, as against 1 when there is no display. Each message must
    // also name the option, file or line at fault.
    EXPECT_EQ(runBinary(c.args, &errors), 2) << c.args;
    EXPECT_NE(errors.find(c.mentions), std::string::npos) << c.args << " said: " << errors;
  }
}

// With no display SDL would draw nowhere and the game run on unseen; it says so and stops.
TEST(Binary, WithoutADisplayTheWindowedGameExitsSayingSo) {
  // Holds only the variables that were set, so the loop after the run restores exactly those and
  // leaves the others unset. SDL_VIDEODRIVER is cleared too, because it could choose a driver that
  // needs no display.
  std::map<std::string, std::string> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    if (const char* v = std::getenv(name)) saved[name] = v;
    ::unsetenv(name);
  }
  const auto dir = freshDirectory("no-display");
  std::string errors;
  // No --headless here, so a window is really asked for. The frame limit ends the run should the
  // game start after all.
  const int code = runBinary("--fast --frames 600 --data-dir " + (dir / "data").string(), &errors);
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(code, 1);
  EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
}

TEST(Options, ParseEveryOption) {
  const char* argv[] = {"abecedary", "--data-dir", "d", "--content-dir", "c", "--headless", "--frames", "9",
                        "--fast", "--seed", "7", "--device-language", "ru", "--window", "800x600", "--fullscreen",
                        "--script", "s", "--screenshot", "p", "--events", "e", "--server", "http://127.0.0.1:1",
                        "--remote-config", "r.json", "--log", "l"};
  // Parsing alone touches no files: "d", "c" and "s" need not exist for the error to stay empty.
  // The count passed includes the program name in front.
  const auto parsed = app::parseOptions(sizeof(argv) / sizeof(argv[0]), argv);
  ASSERT_EQ(parsed.error, "");
  const auto& o = parsed.options;
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_TRUE(o.headless && o.fast && o.fullscreen);
  EXPECT_EQ(o.frames, 9);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.deviceLanguage, "ru");
  EXPECT_EQ(o.windowW, 800);
  EXPECT_EQ(o.windowH, 600);
  EXPECT_EQ(o.script, "s");
  EXPECT_EQ(o.screenshot, "p");
  EXPECT_EQ(o.events, "e");
  EXPECT_EQ(o.server, "http://127.0.0.1:1");
  EXPECT_EQ(o.remoteConfig, "r.json");
  EXPECT_EQ(o.log, "l");
}

TEST(Script, ParsesEveryVerbInFrameOrder) {
  // The lines are out of order on purpose. A tap becomes a Down in its own frame and an Up in the
  // next, so "5 tap" yields events at 5 and 6, and "back" arrives as a Key. Within one frame the
  // written order holds: in frame 2 the Down precedes the Key.
  const auto parsed = platform::headless::parseScript("5 tap 10 20\n2 down 3 1.5 2.5\n# note\n2 key F1\n9 back\n9 screenshot a.png\n7 move 3 4 5\n8 up 3 4 5\n");
  ASSERT_EQ(parsed.error, "");
  using K = platform::headless::ScriptEvent::Kind;
  std::vector<std::pair<long, K>> got;
  for (const auto& e : parsed.events) got.push_back({e.frame, e.kind});
  const std::vector<std::pair<long, K>> want{{2, K::Down}, {2, K::Key}, {5, K::Down}, {6, K::Up}, {7, K::Move},
                                             {8, K::Up},   {9, K::Key}, {9, K::Screenshot}};
  EXPECT_EQ(got, want);
  // After sorting, the first event is the "2 down 3" from the second line, not the tap written
  // above it.
  EXPECT_EQ(parsed.events[0].finger, 3);
  EXPECT_FLOAT_EQ(parsed.events[0].x, 1.5f);
}

// The wheel turns in the frame it is scripted; a modifier stays held until it is released.
TEST(Script, WheelAndModifiersReachTheFrame) {
  auto parsed = platform::headless::parseScript("1 wheel -2\n1 hold ctrl\n2 hold shift\n3 release ctrl\n");
  ASSERT_EQ(parsed.error, "");
  platform::headless::ScriptInput input(parsed.events);
  platform::RawInput f;
  struct Want {
    int wheel;
    bool ctrl, shift;
  };
  // The rows are frames 0 to 3: the first poll yields frame 0, before anything scripted. Shift,
  // pressed in frame 2, outlasts the release of ctrl in frame 3, so each modifier is tracked on
  // its own.
  for (Want w : {Want{0, false, false}, Want{-2, true, false}, Want{0, true, true}, Want{0, false, true}}) {
    // The same RawInput serves each poll. The wheel is cleared by hand so that what is read
    // afterwards belongs to this frame; the modifiers are left alone because they have to carry
    // over.
    f.wheel = 0;
    input.poll(f);
    EXPECT_EQ(f.wheel, w.wheel) << "frame " << input.frame();
    EXPECT_EQ(f.ctrl, w.ctrl) << "frame " << input.frame();
    EXPECT_EQ(f.shift, w.shift) << "frame " << input.frame();
    EXPECT_FALSE(f.alt);
  }
}

TEST(Script, ScreenshotsOfFramesRunTogetherAreAllDue) {
  auto parsed = platform::headless::parseScript("1 screenshot a.png\n2 screenshot b.png\n4 screenshot c.png\n");
  ASSERT_EQ(parsed.error, "");
  platform::headless::ScriptInput input(parsed.events);
  platform::RawInput f;
  input.poll(f);
  EXPECT_TRUE(input.takeScreenshotsDue().empty()) << "frame 0";
  input.poll(f), input.poll(f);  // a window catching up after a slow frame runs frames 1 and 2 at once
  // Requests gather across polls until they are taken, in frame order, and taking them empties the
  // list. Keeping only the latest would lose a.png here.
  EXPECT_EQ(input.takeScreenshotsDue(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(input.takeScreenshotsDue().empty()) << "each is due once";
  // These two polls are frames 3 and 4, and c.png falls due in the second.
  input.poll(f), input.poll(f);
  EXPECT_EQ(input.takeScreenshotsDue(), (std::vector<std::string>{"c.png"}));
}

// Each text has one fault, and the message must name the part at fault, not just the line.
// Well-formed numbers can be refused too: finger 7, frame -1 and a wheel turn of 0 notches.
TEST(Script, NamesTheFaultyLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"x tap 1 2", "line 1"}, {"1 down 7 1 2", "finger"}, {"1 tap 1", "x and y"},
      {"1 key hyper", "hyper"}, {"1 tap 1 2 3", "unexpected"}, {"-1 back", "frame"},
      {"1 wheel", "notches"}, {"1 wheel 0", "notches"}, {"1 wheel 1.5", "notches"}, {"1 hold meta", "ctrl, shift or alt"},
      {"1 release", "modifier is missing"},
  };
  for (auto [text, mention] : cases) {
    const auto parsed = platform::headless::parseScript(text);
    EXPECT_NE(parsed.error.find(mention), std::string::npos) << text << " said: " << parsed.error;
    // A faulty script yields no events at all, so a caller cannot run part of it by mistake.
    EXPECT_TRUE(parsed.events.empty());
  }
}

}  // namespace
