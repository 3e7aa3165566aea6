/*
 * Remembers across runs which scenes were entered, so that a first entry can be told from a later
 * one. The record lives in the DiscoveredScenes service: buildDiscovered fills it from the file,
 * check_discover reads it, and discover_room updates memory, file and event in that order. Callers
 * check before they discover, since discover_room reports each time it is called.
 */
#include "analytics/discovered.h"

#include "analytics/send_event.h"
#include "core/stored_settings.h"
#include "platform/bounded_read.h"

namespace analytics {

void buildDiscovered(engine::Game& game) {
  auto& discovered = game.service<DiscoveredScenes>();
  discovered = DiscoveredScenes{};
  if (auto stored = load_struct(game, kDiscoveredFile)) {
    // Takes over just the scene map, so the rest of the record keeps its fresh values.
    if (stored->contains("rooms") && (*stored)["rooms"].is_object()) discovered.data["rooms"] = (*stored)["rooms"];
    else game.log().line(std::string(kDiscoveredFile).append(" holds no scene list; starting afresh"));
  }
}

bool check_discover(engine::Game& game, const std::string& scene) {
  const auto& rooms = game.service<DiscoveredScenes>().data["rooms"];
  auto it = rooms.find(scene);
  if (it == rooms.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  // A stored 0 counts as not entered, as does text or another type.
  return it->is_number() && it->get<double>() != 0;
}

void discover_room(engine::Game& game, const std::string& scene) {
  auto& discovered = game.service<DiscoveredScenes>();
  discovered.data["rooms"][scene] = 1;
  save_struct(game, discovered.data, kDiscoveredFile);
  send_anal(game, scene);
}

void send_anal(engine::Game& game, const std::string& scene) { send_event(game, "discovered", scene); }

bool save_struct(engine::Game& game, const nlohmann::json& record, const std::string& file) {
  core::FlatMap map;
  map["me"] = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return core::storedSettings(game).writeMap(file, map);
}

std::optional<nlohmann::json> load_struct(engine::Game& game, const std::string& file) {
  auto map = core::storedSettings(game).readMap(file);
  if (!map || map->empty()) return std::nullopt;
  auto it = map->find("me");
  if (it == map->end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  auto record = platform::parseJson(std::get<std::string>(it->second));
  if (!record || !record->is_object()) return std::nullopt;
  return record;
}

}  // namespace analytics
