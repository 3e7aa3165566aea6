// Remote configuration: defaults, fetches from an address or a file, the allow-list, the parental
// gate variant, the advertising pause and values kept for the next start.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "analytics/send_event.h"
#include "core/session.h"
#include "startup/obj_ads_push_new.h"
#include "tests/analytics/analytics_support.h"

namespace {

using namespace analytics_test;
using Names = std::vector<std::string>;

// Only a key: it has to be the same text in the configuration and in the test's HTTP answers,
// which reply in place of a network.
constexpr const char* kSource = "http://config.test/remote.json";

// Call it before start(), whose single frame already sends the request. Calling it again replaces
// the answer for a later fetch. The body arrives some frames afterwards, so tests step a few
// frames before they look for its effects.
void serve(TestGame& t, const std::string& body, int status = 200) {
  t->service<core::AppConfig>().remoteConfig = kSource;
  t.http().answer(kSource, {status, body, 3});
}

// Dereferences the hub unchecked, so the tests call it after start().
startup::obj_ads_push_new& hub(TestGame& t) { return *startup::startupHub(t.game()); }
const std::vector<std::string>& allowList(TestGame& t) { return client(t).allowed_metrica_folders; }

TEST(RemoteConfig, DefaultsAreRegisteredInOrder) {
  TestGame t(wholeGame());
  start(t);
  // The defaults travel as one flat text of alternating names and values, in order of
  // registration. The same text is handed to RemoteConfig::initialise when a test starts a second
  // fetch by hand.
  EXPECT_EQ(analytics::f_build_rem_def(t.game()), "captcha_simple,1,inter_timeout,5,enable_metrica,[]");
  EXPECT_TRUE(allowList(t).empty());
  EXPECT_EQ(hub(t).captcha_simple, 1);
  EXPECT_FALSE(hub(t).fetch);
  // Two different quantities share this name: the remote value is 5, the session's pause is 30.
  // They agree through five times the value plus one, 5 * (5 + 1) = 30.
  EXPECT_EQ(core::session(t.game()).inter_timeout, 30);
  EXPECT_TRUE(t.http().requested().empty()) << "no source, no request";
}

TEST(RemoteConfig, AFetchedListLetsExactlyItsEventsThroughFromTheNextPass) {
  TestGame t(wholeGame());
  serve(t, R"({"enable_metrica":["session","funnel"]})");
  start(t);
  EXPECT_EQ(t.http().requested(), Names{kSource});
  EXPECT_TRUE(allowList(t).empty());
  t.step(5);
  EXPECT_TRUE(hub(t).fetch);
  EXPECT_EQ(allowList(t), (Names{"session", "funnel"}));
  // By now the menu has also been open for more than 600 frames, so 10_counter was due as well;
  // its absence is the work of the filter, not of the timing.
  t.step(600);
  EXPECT_EQ(reported(t, "session").size(), 1u);
  EXPECT_TRUE(reported(t, "10_counter").empty());
  EXPECT_TRUE(analytics::can_send_event(t.game(), "funnel"));
}

// Here the body as a whole is a good JSON object, so the fetch is accepted and replaces the kept
// list. Only the one value is unusable: an object, a broken array in text, a number and a bare
// word each end as an empty list, not as the previous one.
TEST(RemoteConfig, AListThatIsNotAnArrayEmptiesTheAllowList) {
  for (const char* value : {R"({"enable_metrica":{"a":1}})", R"({"enable_metrica":"[\"session\""})",
                            R"({"enable_metrica":7})", R"({"enable_metrica":"session"})"}) {
    TestGame t(wholeGame());
    keepRemoteValues(t, {{"enable_metrica", R"(["session"])"}});
    serve(t, value);
    start(t);
    EXPECT_EQ(allowList(t), Names{"session"}) << "the kept list holds until the fetch";
    t.step(5);
    EXPECT_TRUE(allowList(t).empty()) << value;
    EXPECT_TRUE(t->log().contains("Error parsing 'enable_metrica' json. Defaulting to empty array.")) << value;
  }
}

// The bodies are refused as a whole, so nothing of them is applied and the kept values stay in
// force. The last two cases look alike but differ: one lacks its closing brace, the other is well
// formed and is refused for its 404 status.
TEST(RemoteConfig, ASourceThatIsNotAJsonObjectChangesNothing) {
  const struct {
    const char* body;
    int status;
  } cases[] = {{"not json at all", 200}, {R"(["enable_metrica"])", 200}, {"42", 200}, {"", 200},
               {R"({"enable_metrica":["x"])", 200}, {R"({"enable_metrica":["x"]})", 404}};
  for (const auto& c : cases) {
    TestGame t(wholeGame());
    keepRemoteValues(t, {{"enable_metrica", R"(["session"])"}, {"captcha_simple", "2"}});
    serve(t, c.body, c.status);
    start(t);
    t.step(10);
    EXPECT_FALSE(hub(t).fetch) << c.body;
    EXPECT_EQ(allowList(t), Names{"session"}) << c.body;
    EXPECT_EQ(hub(t).captcha_simple, 1) << "read only after a completed fetch: " << c.body;
    // The kept "2" is available to callers of f_GetRemote even though the hub still shows 1,
    // because the hub takes the value over only once a fetch has completed.
    EXPECT_EQ(analytics::f_GetRemote(t.game(), "captcha_simple"), "2") << c.body;
    EXPECT_FALSE(t->service<analytics::RemoteConfig>().refusal().empty()) << c.body;
  }
}

// The refusal is about the last body only: a good fetch after a refused one clears it.
TEST(RemoteConfig, AGoodFetchAfterARefusedOneClearsTheRefusal) {
  const struct {
    const char* name;
    const char* body;
    int status;
  } refused[] = {{"not a JSON object", "not json at all", 200}, {"a failed fetch", R"({"captcha_simple":"3"})", 404}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    TestGame t(wholeGame());
    serve(t, c.body, c.status);
    start(t);
    t.step(5);
    auto& remote = t->service<analytics::RemoteConfig>();
    ASSERT_FALSE(remote.refusal().empty());
    serve(t, R"({"captcha_simple":"2"})");
    // Starts a second fetch in the same running game, so the refusal of the first is still set
    // when the good body arrives. A new TestGame would begin without one and prove nothing.
    remote.initialise(analytics::f_build_rem_def(t.game()), 0);
    t.step(5);
    EXPECT_EQ(remote.refusal(), "");
    EXPECT_EQ(remote.getString("captcha_simple"), "2");
  }
}

// Balanced brackets, so the result is valid JSON at any depth from one up: nested(3) is "[[[]]]".
// Depth is then the sole reason to refuse it.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Deep or large bodies never reach the stack or the store: refused whole, the kept values hold,
// and every later start reads what was kept. A deep text is only text, refused where it is read.
TEST(RemoteConfig, DeepOrLargeBodiesAreRefusedWholeAndNeverStored) {
  // The column taken tells whether the fetch counts as completed. The same brackets are refused as
  // a raw value but accepted inside quotes, where the body is just an object with one string of
  // 40000 characters, below the size limit; the list read from that string then comes out empty.
  // The third body is shallow and valid, and its 70000 characters of padding alone exceed the
  // 65536 bytes allowed.
  const struct {
    const char* name;
    std::string body;
    bool taken;
  } cases[] = {
      {"nested 20000 deep as a value", R"({"enable_metrica":)" + nested(20000) + "}", false},
      {"nested 20000 deep as text", R"({"enable_metrica":")" + nested(20000) + R"("})", true},
      {"larger than 64 KB", R"({"enable_metrica":["x"],"pad":")" + std::string(70000, 'x') + R"("})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame first(wholeGame());
    keepRemoteValues(first, {{"enable_metrica", R"(["session"])"}});
    serve(first, c.body);
    start(first);
    first.step(5);
    EXPECT_EQ(hub(first).fetch, c.taken);
    EXPECT_EQ(allowList(first), c.taken ? Names{} : Names{"session"});

    // This game has no source configured and receives only the store file, so the list it shows
    // can come from nowhere but what the first game kept. In the accepted case it must also get
    // through the deep text again at start.
    TestGame next(wholeGame());
    std::filesystem::copy_file(first.dir() / analytics::kRemoteStoreFile, next.dir() / analytics::kRemoteStoreFile);
    start(next);
    next.step(2);
    EXPECT_EQ(allowList(next), c.taken ? Names{} : Names{"session"}) << "what was refused was never kept";
  }
}

// The value is read leniently: a bare 2 works like "2", and "x3" gives 3 because the leading
// letter is passed over. Zero, empty text and a number too large to hold fall back to variant 1.
TEST(RemoteConfig, TheParentalGateVariantFollowsTheFetchedValue) {
  const struct {
    const char* value;
    int variant;
  } cases[] = {{R"("2")", 2}, {R"("1")", 1}, {R"("0")", 1}, {R"("")", 1}, {R"("x3")", 3}, {"2", 2},
               {R"("99999999999999999999999")", 1}};
  for (const auto& c : cases) {
    TestGame t(wholeGame());
    serve(t, std::string(R"({"captcha_simple":)") + c.value + "}");
    start(t);
    EXPECT_EQ(hub(t).captcha_simple, 1);
    t.step(5);
    EXPECT_EQ(hub(t).captcha_simple, c.variant) << c.value;
  }
}

// The pause is 5 * (value + 1), held between 10 and 40: 3 gives 20, 9 would give 50 and is cut to
// 40, -4 would give -15 and is raised to 10. Text that is no number leaves the pause at 30.
TEST(RemoteConfig, TheAdvertisingPauseIsFiveStepsOfItsValueWithinTenToForty) {
  const struct {
    const char* value;
    double pause;
    bool isNumber;
  } cases[] = {{"1", 10, true},  {"3", 20, true},    {"9", 40, true}, {"0", 10, true},
               {"-4", 10, true}, {"abc", 30, false}, {"", 30, false}};
  for (const auto& c : cases) {
    TestGame t(wholeGame());
    keepRemoteValues(t, {{"enable_metrica", R"(["Received_remote"])"}});
    // The list is sent again in the fetched body because a key missing from a fetch returns to its
    // default, here an empty list, which would swallow the second report.
    serve(t, std::string(R"({"enable_metrica":"[\"Received_remote\"]","inter_timeout":")") + c.value + R"("})");
    start(t);
    EXPECT_EQ(reported(t, "Received_remote"), Names{R"({"abtest_inter_timeout":"5"})"}) << "the default before the fetch";
    t.step(5);
    EXPECT_EQ(core::session(t.game()).inter_timeout, c.pause) << c.value;
    // A value that is not a number is not set: no report, the pause stays.
    const auto sent = reported(t, "Received_remote");
    EXPECT_EQ(sent.size(), c.isNumber ? 2u : 1u) << c.value;
    // The report carries the value as received, not the pause made from it: "9" is reported as 9
    // while the pause is 40.
    if (c.isNumber) {
      EXPECT_EQ(sent.back(), std::string(R"({"abtest_inter_timeout":")") + c.value + "\"}");
    }
  }
}

TEST(RemoteConfig, TheFirstLaunchReportsWhetherTheValueWasFetched) {
  TestGame t(wholeGame());
  keepRemoteValues(t, {{"enable_metrica", R"(["Received_remote_first_launch"])"}});
  serve(t, R"({"inter_timeout":"3","enable_metrica":"[\"Received_remote_first_launch\"]"})");
  start(t);
  // The shape of the attributes tells the two origins apart: a default is wrapped in an inner
  // "default" object, a fetched value stands directly under the name.
  EXPECT_EQ(reported(t, "Received_remote_first_launch"), Names{R"({"abtest_inter_timeout":{"default":"5"}})"});
  t.step(5);
  EXPECT_EQ(reported(t, "Received_remote_first_launch"),
            (Names{R"({"abtest_inter_timeout":{"default":"5"}})", R"({"abtest_inter_timeout":"3"})"}));

  TestGame second(wholeGame());
  keepRemoteValues(second, {{"enable_metrica", R"(["Received_remote_first_launch"])"}});
  // A kept run count makes this a later run. The list still allows the event, so its absence
  // follows from the count alone.
  std::ofstream(second.dir() / "gruns.dat") << "4";
  start(second);
  EXPECT_TRUE(reported(second, "Received_remote_first_launch").empty()) << "only in run 1";
}

TEST(RemoteConfig, FetchedValuesAreKeptForTheNextStart) {
  TestGame first(wholeGame());
  serve(first, R"({"enable_metrica":["discovered","funnel"],"captcha_simple":"2","extra":{"a":[1]}})");
  start(first);
  first.step(5);
  ASSERT_TRUE(hub(first).fetch);

  TestGame next(wholeGame());
  std::filesystem::copy_file(first.dir() / analytics::kRemoteStoreFile, next.dir() / analytics::kRemoteStoreFile);
  start(next);
  EXPECT_EQ(allowList(next), (Names{"discovered", "funnel"}));
  EXPECT_EQ(analytics::f_GetRemote(next.game(), "captcha_simple"), "2");
  // Values that are not strings are kept as their JSON text, and keys with no registered default
  // are kept too. This is why the array sent for enable_metrica can be read back like a list sent
  // as text.
  EXPECT_EQ(next->service<analytics::RemoteConfig>().getString("extra"), R"({"a":[1]})");
  EXPECT_EQ(analytics::f_GetRemote(next.game(), "inter_timeout"), "5") << "a key the fetch lacked has its default";
}

TEST(RemoteConfig, ALocalFileIsReadLikeAFetch) {
  TestGame t(wholeGame());
  // The space in the name shows that the path is used whole.
  const auto file = t.dir() / "my config.json";
  std::ofstream(file) << R"({"enable_metrica":["session"],"captcha_simple":"2"})";
  t->service<core::AppConfig>().remoteConfig = file.string();
  start(t);
  t.step(2);
  EXPECT_TRUE(hub(t).fetch);
  EXPECT_EQ(allowList(t), Names{"session"});
  EXPECT_EQ(hub(t).captcha_simple, 2);
  EXPECT_TRUE(t.http().requested().empty());

  // What cannot serve is refused at once and named: never read without end, never waited on.
  const auto fifo = t.dir() / "fifo";
  // Nothing opens this FIFO for writing, so an ordinary blocking open for reading would hang the
  // test. Likewise /dev/zero would never reach an end. The kind of file has to be settled before
  // any reading.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string source;
    const char* why;
  } refused[] = {
      {"missing", (t.dir() / "nowhere.json").string(), "missing"},
      {"a device without end", "/dev/zero", "not a regular file"},
      {"a FIFO", fifo.string(), "not a regular file"},
      {"a folder", t.dir().string(), "not a regular file"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    TestGame other(wholeGame());
    other->service<core::AppConfig>().remoteConfig = c.source;
    start(other);
    other.step(3);
    EXPECT_FALSE(hub(other).fetch);
    EXPECT_EQ(other->service<analytics::RemoteConfig>().refusal(), "cannot read " + c.source + ": " + c.why);
  }
}

// A received "0" or empty text counts as no value, so f_GetRemote cannot pass on a zero. The
// advertising pause does not follow this rule: a fetched "0" there gives 10, not the 30 that
// belongs to the default.
TEST(RemoteConfig, GetRemoteFallsBackToTheDefaultForEmptyZeroOrMissing) {
  TestGame t(wholeGame());
  keepRemoteValues(t, {{"captcha_simple", "0"}, {"inter_timeout", ""}, {"enable_metrica", "[\"a\"]"}});
  start(t);
  EXPECT_EQ(analytics::f_GetRemote(t.game(), "captcha_simple"), "1");
  EXPECT_EQ(analytics::f_GetRemote(t.game(), "inter_timeout"), "5");
  EXPECT_EQ(analytics::f_GetRemote(t.game(), "enable_metrica"), "[\"a\"]");
  EXPECT_EQ(analytics::f_GetRemote(t.game(), "unknown"), "");
  EXPECT_TRUE(t->log().contains("remote captcha_simple: received \"0\""));
  EXPECT_TRUE(t->log().contains("remote captcha_simple: default \"1\""));
}

}  // namespace
