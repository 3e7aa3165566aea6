/*
 * Filters events by name and shapes their values into nested JSON before handing them to the
 * AnalyticsClient. The send_event template ends in sendEventValues, which asks can_send_event
 * first, so a refused event leaves just a log line.
 */
#include "analytics/send_event.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/analytics_client.h"

namespace analytics {

namespace {
std::string quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

std::string attributeText(const std::vector<std::string>& values) {
  if (values.size() < 2 || values.size() > 5) return "";
  // The innermost pair holds the last value (or "" when only a key is given); each level wraps it.
  const std::size_t keys = values.size() == 2 ? 1 : values.size() - 2;
  // Built from the inside out. For funnel, s, enter, 1 there are two keys: the text starts as "1",
  // becomes {"enter":"1"} and then {"s":{"enter":"1"}}.
  std::string text = quoted(values.size() == 2 ? std::string() : values.back());
  for (std::size_t k = keys; k >= 1; --k) text = "{" + quoted(values[k]) + ":" + text + "}";
  return text;
}

bool can_send_event(engine::Game& game, const std::string& name) {
  // Names must match exactly, and an empty list refuses every event.
  const auto& allowed = game.service<AnalyticsClient>().allowed_metrica_folders;
  if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) return true;
  game.log().line("$$ Didn't send metrica: " + name);
  return false;
}

void sendEventValues(engine::Game& game, const std::vector<std::string>& values) {
  if (values.empty() || values.size() > 5) return;
  if (!can_send_event(game, values[0])) return;
  auto& client = game.service<AnalyticsClient>();
  if (values.size() == 1) client.report(values[0]);
  else client.report(values[0], attributeText(values));
}

}  // namespace analytics
