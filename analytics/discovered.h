// The record of scenes ever entered, discovered_struct, kept in "discovered_rooms.map": a protected
// map whose one key "me" holds the record as JSON text: {"file_name":...,"rooms":{"scene":1,...}}.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/game.h"

namespace analytics {

inline constexpr const char* kDiscoveredFile = "discovered_rooms.map";

struct DiscoveredScenes {
  nlohmann::json data = {{"rooms", nlohmann::json::object()}, {"file_name", kDiscoveredFile}};
};

// Starts the record afresh and takes the stored one when the file holds a record.
void buildDiscovered(engine::Game& game);
// The stored value of a scene, or false when it was never entered.
bool check_discover(engine::Game& game, const std::string& scene);
// Records the scene, writes the file and reports "discovered".
void discover_room(engine::Game& game, const std::string& scene);
void send_anal(engine::Game& game, const std::string& scene);

// Writes a record as the one key "me" of a protected map file; false (logged) when it cannot.
bool save_struct(engine::Game& game, const nlohmann::json& record, const std::string& file);
// The record of a file, or nothing when it is missing, unreadable, empty or not a record.
std::optional<nlohmann::json> load_struct(engine::Game& game, const std::string& file);

}  // namespace analytics
