// The analytics entity's own reports: sessions, scene funnels, ten-second counters, user flow and
// the scenes discovered for the first time ever.
#include <gtest/gtest.h>

#include "analytics/discovered.h"
#include "analytics/obj_analytics.h"
#include "core/helpers.h"
#include "tests/analytics/analytics_support.h"

namespace {

using namespace analytics_test;
using Names = std::vector<std::string>;

// The list as JSON text, the form in which the kept store holds enable_metrica. With each event
// tested here allowed, a missing report means the event was not due or came before the list was
// read, not that its name was left out.
const std::string kEveryOwnEvent =
    R"(["session_numb","new_session","session","10_counter","funnel","user_flow","discovered"])";

// Twenty-five seconds at 60 frames each, long enough for the ten-second events to fall due. The
// two log lines keep the empty result from being hollow: the events were raised and then held back
// by the empty default list.
TEST(ObjAnalytics, WithTheDefaultListNothingAtAllIsReported) {
  TestGame t(wholeGame());
  start(t);
  t.step(60 * 25);
  EXPECT_TRUE(client(t).reported().empty());
  EXPECT_TRUE(t->log().contains("$$ Didn't send metrica: session_numb"));
  EXPECT_TRUE(t->log().contains("$$ Didn't send metrica: 10_counter"));
}

// The entity raises its session events while it is being made, and the kept list is applied only
// after that, so listing the names cannot let these two through.
TEST(ObjAnalytics, CreationEventsAreDroppedEvenWhenTheKeptListAllowsThem) {
  TestGame t(wholeGame());
  keepRemoteValues(t, {{"enable_metrica", kEveryOwnEvent}});
  start(t);
  EXPECT_TRUE(reported(t, "session_numb").empty());
  EXPECT_TRUE(reported(t, "new_session").empty());
  // rm_start was entered before the list was read and left after it.
  EXPECT_EQ(reported(t, "funnel"), (Names{R"({"rm_start":{"end":"1"}})", R"({"newMainMenu":{"enter":"1"}})"}));
  EXPECT_EQ(reported(t, "discovered"), Names{R"({"newMainMenu":""})"});
}

TEST(ObjAnalytics, SessionEveryTenSecondsAndTheSceneEveryTenSecondsInIt) {
  TestGame t(wholeGame());
  addStubScene(t, "guessGame");
  keepRemoteValues(t, {{"enable_metrica", kEveryOwnEvent}});
  start(t);  // the menu is entered at the end of this frame
  // Frame arithmetic: start() ran one frame, so 599 more make 600, ten seconds for the entity. The
  // menu was entered at the end of that first frame and stands at 599, one short of its own ten
  // seconds.
  t.step(599);
  EXPECT_EQ(reported(t, "session").size(), 1u) << "ten seconds since the entity was made";
  EXPECT_TRUE(reported(t, "10_counter").empty());
  t.step(1);
  EXPECT_EQ(reported(t, "10_counter"), Names{R"({"newMainMenu":""})"}) << "ten seconds in the menu";
  t.step(300);
  core::room_goter(t.game(), "guessGame");
  t.step(1);
  t.step(599);
  EXPECT_EQ(reported(t, "10_counter").size(), 1u) << "the count starts again in each scene";
  t.step(1);
  EXPECT_EQ(reported(t, "10_counter"), (Names{R"({"newMainMenu":""})", R"({"guessGame":""})"}));
  // About 1502 frames have run in all, so the session event fell due at 600 and 1200 and the scene
  // changes did not restart its count.
  EXPECT_EQ(reported(t, "session").size(), 2u);
}

TEST(ObjAnalytics, LeavingASceneReportsItsEndAndTheUserFlow) {
  TestGame t(wholeGame());
  addStubScene(t, "playGame");
  keepRemoteValues(t, {{"enable_metrica", kEveryOwnEvent}});
  start(t);
  core::room_goter(t.game(), "playGame");
  t.step(1);
  // 1500 frames are 25 seconds: two full periods and a third begun, hence the "3" for playGame.
  // The scenes left within their first ten seconds report "1".
  t.step(25 * 60);
  core::room_goter(t.game(), "newMainMenu");
  t.step(1);
  // Run 1, third scene of the run, three started ten-second periods.
  EXPECT_EQ(reported(t, "user_flow"), (Names{R"({"1":{"1":{"rm_start":"1"}}})", R"({"1":{"2":{"newMainMenu":"1"}}})",
                                              R"({"1":{"3":{"playGame":"3"}}})"}));
  EXPECT_EQ(reported(t, "funnel"),
            (Names{R"({"rm_start":{"end":"1"}})", R"({"newMainMenu":{"enter":"1"}})", R"({"newMainMenu":{"end":"1"}})", R"({"playGame":{"enter":"1"}})",
                   R"({"playGame":{"end":"1"}})", R"({"newMainMenu":{"enter":"1"}})"}));
  // Visits are counted, not distinct scenes: rm_start, newMainMenu, playGame and newMainMenu again
  // make four.
  EXPECT_EQ(t->first<analytics::obj_analytics>()->room_session_counter, 4);
}

TEST(ObjAnalytics, MinutesCountInFunnelReports) {
  TestGame t(wholeGame());
  addStubScene(t, "reviewRoom");
  keepRemoteValues(t, {{"enable_metrica", R"(["funnel"])"}});
  start(t);
  // 7500 frames are 125 seconds, two whole minutes and a third begun, so the scene entered next
  // reports "3". In the first minute the same field reads "1".
  t.step(60 * 125);
  core::room_goter(t.game(), "reviewRoom");
  t.step(1);
  EXPECT_EQ(reported(t, "funnel").back(), R"({"reviewRoom":{"enter":"3"}})");
}

TEST(ObjAnalytics, ASceneIsDiscoveredOnceEver) {
  TestGame first(wholeGame());
  keepRemoteValues(first, {{"enable_metrica", R"(["discovered"])"}});
  start(first);
  EXPECT_EQ(reported(first, "discovered"), Names{R"({"newMainMenu":""})"});
  // rm_start is held as discovered although its report was dropped: the record is kept whether or
  // not the allow-list lets the event out.
  EXPECT_TRUE(analytics::check_discover(first.game(), "rm_start"));

  TestGame second(wholeGame());
  // Copying the whole folder brings the kept allow-list along with the record. Without the list
  // the second run would be silent for the wrong reason.
  for (const auto& e : std::filesystem::directory_iterator(first.dir()))
    std::filesystem::copy_file(e.path(), second.dir() / e.path().filename());
  start(second);
  EXPECT_TRUE(reported(second, "discovered").empty());
}

TEST(ObjAnalytics, ADamagedDiscoveredRecordStartsAfresh) {
  // The cases fail at successive depths: no bytes, bytes that are no map, a map without the entry,
  // an entry that is not JSON, JSON that is no object, and an object whose rooms is a number.
  const std::string damaged[] = {
      "",
      "not a protected map",
      progress::encodeProtectedMap({}),
      progress::encodeProtectedMap({{"me", "not json"}}),
      progress::encodeProtectedMap({{"me", R"(["newMainMenu"])"}}),
      progress::encodeProtectedMap({{"me", R"({"rooms":7})"}}),
      progress::encodeProtectedMap({{"me", std::string(50000, '[') + std::string(50000, ']')}}),  // 50000 deep
  };
  for (const auto& bytes : damaged) {
    TestGame t(wholeGame());
    keepRemoteValues(t, {{"enable_metrica", R"(["discovered"])"}});
    std::ofstream(t.dir() / analytics::kDiscoveredFile, std::ios::binary) << bytes;
    start(t);
    EXPECT_EQ(reported(t, "discovered"), Names{R"({"newMainMenu":""})"}) << bytes;
    // Read back from disk, so the damaged file itself must have been replaced by a whole record.
    // The ASSERT guards the dereferences below it.
    const auto record = analytics::load_struct(t.game(), analytics::kDiscoveredFile);
    ASSERT_TRUE(record) << bytes;
    EXPECT_EQ((*record)["rooms"], nlohmann::json({{"rm_start", 1}, {"newMainMenu", 1}}));
    EXPECT_EQ((*record)["file_name"], "discovered_rooms.map");
  }
}

}  // namespace
