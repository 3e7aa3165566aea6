/*
 * Fills a game with its progress store, services, art and scenes in one fixed order, and starts
 * none of the scenes: the caller picks the first one afterwards. setupGame runs the overlay and
 * store hooks first, then puts the config and the language records into the game, and only then
 * calls the installers and registrations, which receive little more than the game itself.
 */
#include "app/game_setup.h"

#include "agegate/rm_age_input_scene.h"
#include "art/catalogue.h"
#include "art/games_art.h"
#include "art/generated_art.h"
#include "art/learn_art.h"
#include "audio/recorded_voices.h"
#include "content/content_tables.h"
#include "core/language_records.h"
#include "display/text_render.h"
#include "games/game_scenes.h"
#include "languages/overlay_hooks.h"
#include "languages/packs/obj_loading.h"
#include "learn/learn_and_trace_scenes.h"
#include "menu/main_menu_scene.h"
#include "menu/overlay_hooks.h"
#include "parents/pc_andr_scene.h"
#include "progress/progress_store.h"
#include "startup/start_scene.h"
#include "tracing/board/room_trace_letter_scene.h"
#include "tracing/pick_grid/room_trace_pick_letter.h"

namespace app {

void registerFeatureHooks(engine::Game& game) {
  progress::installStore(game);
  menu::registerMenuOverlayHooks(game);
  languages::registerLanguageOverlayHooks(game);
}

void setupGame(engine::Game& game, const core::AppConfig& config, std::optional<core::LanguageRecords> records) {
  registerFeatureHooks(game);
  game.service<core::AppConfig>() = config;
  // Records the caller has already read are moved in, so the folder is not read twice; without
  // them they are built from the game, after its AppConfig has been set.
  game.service<core::LanguageRecords>() = records ? std::move(*records) : core::LanguageRecords(game);
  game.service<art::Catalogue>().install(config.contentDir);
  audio::installRecordedVoices(game);
  game.service<content::ContentTables>();  // reads and checks the content tables now
  display::registerDisplayArt(game);
  art::addGeneratedArt(game);
  startup::registerStartScene(game);
  menu::registerMainMenuScene(game);
  art::addLearnArt(game);
  tracing::registerTraceLetterScene(game);
  learn::registerLearnAndTraceScenes(game);
  tracing::registerPickLetterScene(game);
  art::addGamesArt(game);
  games::registerReviewRoomScene(game);
  games::registerPlayGameScene(game);
  games::registerGuessGameScene(game);
  parents::registerParentsCornerScene(game);
  languages::registerLoadingScene(game);
  agegate::registerAgeGate(game);
}

}  // namespace app
