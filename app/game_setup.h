// Wires the game's subsystems into a runtime: scenes, catalogues, services.
#pragma once
#include <optional>

#include "core/app_config.h"
#include "core/language_records.h"
#include "engine/game.h"

namespace app {

// Registers every scene and catalogue; the first scene is "rm_start". The language records are
// those of the content, read here unless the caller has read them already.
void setupGame(engine::Game& game, const core::AppConfig& config,
               std::optional<core::LanguageRecords> records = std::nullopt);
// How lower folders reach the progress store and ask after the overlays of higher ones; part of
// setupGame, and enough for a game that creates its entities itself.
void registerFeatureHooks(engine::Game& game);
inline constexpr const char* kFirstScene = "rm_start";

}  // namespace app
