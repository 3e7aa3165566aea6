// The one event sender: attribute texts, the allow-list and where reported events go.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/send_event.h"
#include "tests/analytics/analytics_support.h"

namespace {

using namespace analytics_test;

TEST(SendEvent, AttributeTextsNestOneLevelPerValue) {
  // The first value is the event's name and is left out of the text. The last value becomes the
  // innermost value and those between become nested keys: x, a, b, c, d gives
  // {"a":{"b":{"c":"d"}}}. A single value after the name becomes a key with empty text.
  const struct {
    std::vector<std::string> values;
    const char* text;
  } cases[] = {
      {{"x"}, ""},
      {{"x", "y"}, R"({"y":""})"},
      {{"x", "y", "3"}, R"({"y":"3"})"},
      {{"x", "y", "z", "w"}, R"({"y":{"z":"w"}})"},
      {{"x", "a", "b", "c", "d"}, R"({"a":{"b":{"c":"d"}}})"},
      {{"x", "Бб", "b"}, R"({"Бб":"b"})"},
      {{"x", "say \"hi\"", "back\\slash"}, R"({"say \"hi\"":"back\\slash"})"},
      {{"x", "line\nbreak"}, R"({"line\nbreak":""})"},
  };
  for (const auto& c : cases) {
    // The index 1 % size names the first attribute in the message, or the event name when it
    // stands alone: 1 % 1 is 0, so the index stays in range.
    EXPECT_EQ(analytics::attributeText(c.values), c.text) << c.values[1 % c.values.size()];
    if (c.values.size() > 1) {
      // With exceptions turned off, a failed parse returns a discarded value. The case with the
      // name alone is skipped because its empty text is not JSON.
      EXPECT_FALSE(nlohmann::json::parse(c.text, nullptr, false).is_discarded());
    }
  }
}

TEST(SendEvent, NothingIsReportedUnlessTheNameIsAllowed) {
  TestGame t;
  client(t).initialise();
  analytics::send_event(t.game(), "session");
  EXPECT_TRUE(client(t).reported().empty());
  EXPECT_TRUE(t->log().contains("$$ Didn't send metrica: session"));
  EXPECT_FALSE(analytics::can_send_event(t.game(), "Session"));

  client(t).allowed_metrica_folders = {"session", "general"};
  analytics::send_event(t.game(), "session");
  analytics::send_event(t.game(), "general", "en", "review", 3, true);
  analytics::send_event(t.game(), "general", "en", "review", 3, true, "too many");
  analytics::send_event(t.game(), "funnel", "newMainMenu", "enter", 1);
  // Of the four sends after the list is set, two are reported: session, and general with five
  // values. The same call with a sixth value is dropped whole, not shortened, and funnel is not in
  // the list.
  ASSERT_EQ(client(t).reported().size(), 2u);
  EXPECT_FALSE(client(t).reported()[0].hasAttributes);
  // Numbers and booleans turn into text, so 3 becomes "3" and true becomes "1".
  EXPECT_EQ(client(t).reported()[1].attributes, R"({"en":{"review":{"3":"1"}}})");
}

TEST(SendEvent, TheEventsFileGetsOneJsonObjectPerReportedEvent) {
  TestGame t;
  const auto file = t.dir() / "events.jsonl";
  // The file name is set before initialise(), the order in which the endpoint test below sets its
  // address too.
  t->service<core::AppConfig>().eventsFile = file.string();
  client(t).initialise();
  client(t).allowed_metrica_folders = {"new_session", "funnel", "discovered"};
  // The test clock stands still between the sends, so the time in the file can be compared
  // exactly.
  t.os().setMillis(1234);
  analytics::send_event(t.game(), "new_session");
  analytics::send_event(t.game(), "funnel", "guessGame", "end", 2);
  analytics::send_event(t.game(), "session");  // not allowed
  analytics::send_event(t.game(), "discovered", "say \"hi\"");
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "new_session");
  EXPECT_FALSE(lines[0].contains("attributes"));
  EXPECT_EQ(lines[0]["time"], 1234);
  EXPECT_EQ(lines[1]["name"], "funnel");
  EXPECT_EQ(lines[1]["attributes"], R"({"guessGame":{"end":"2"}})");
  // The attributes are JSON text inside a JSON string, so they are parsed a second time. Comparing
  // the parsed value avoids spelling out the doubled escapes.
  EXPECT_EQ(nlohmann::json::parse(lines[2]["attributes"].get<std::string>()), nlohmann::json({{"say \"hi\"", ""}}));
}

TEST(SendEvent, NothingLeavesTheDeviceWithoutAnEndpoint) {
  TestGame t;
  client(t).initialise();
  client(t).allowed_metrica_folders = {"session"};
  analytics::send_event(t.game(), "session");
  // The steps give a request that is sent later than the event a chance to show up before the
  // check.
  t.step(2);
  EXPECT_TRUE(t.http().requested().empty());
}

TEST(SendEvent, AnEndpointInTheSettingsGetsEveryReportedEvent) {
  TestGame t;
  t->service<core::AppConfig>().analyticsEndpoint = "http://stats.test/e";
  client(t).initialise();
  client(t).allowed_metrica_folders = {"discovered", "session"};
  t.os().setMillis(50);
  analytics::send_event(t.game(), "discovered", "a b&c");
  analytics::send_event(t.game(), "session");
  analytics::send_event(t.game(), "funnel", "x");
  // Three events are sent but funnel is not allowed, so it causes no request.
  ASSERT_EQ(t.http().requested().size(), 2u);
  // The attributes {"a b&c":""} are percent-encoded. The & has to become %26, or it would start a
  // new query parameter. An event without attributes, as in the next check, leaves the parameter
  // out altogether.
  EXPECT_EQ(t.http().requested()[0], "http://stats.test/e?time=50&name=discovered&attributes=%7B%22a%20b%26c%22%3A%22%22%7D");
  EXPECT_EQ(t.http().requested()[1], "http://stats.test/e?time=50&name=session");
}

}  // namespace
