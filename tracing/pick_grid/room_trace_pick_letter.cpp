/*
 * Builds the pick grid: the pool, background and menu button first, then the prompt or the
 * first-time help, then one tile for each frame of the language's tile sheet. Each tile gets its
 * appear timer and, when the session has locking on, its locks and effects from letter_locks.
 * Closing the help runs firstTimeHelp, which supplies the key and the prompt held back until then.
 */
#include "tracing/pick_grid/room_trace_pick_letter.h"

#include <cmath>

#include "content/alphabet.h"
#include "core/session.h"
#include "input/obj_mtPool.h"
#include "learn/course_state.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/rewards/learn_and_trace_key.h"
#include "progress/progress_store.h"
#include "tracing/pick_grid/letter_locks.h"
#include "tracing/pick_grid/obj_trace_selector.h"
#include "ui/buttons/games_help_tip.h"
#include "ui/buttons/main_menu_button.h"
#include "ui/first_time_help.h"
#include "ui/scene_backgrounds.h"

namespace tracing {

namespace {
constexpr const char* kScene = "room_trace_pick_letter";
// The grid fills the top of the scene; the way back waits in the corner no alphabet's last row reaches.
constexpr double kMenuButtonX = 948, kMenuButtonY = 500, kMenuButtonDepth = -20;
constexpr double kKeyStart = -50;

bool helpShown(engine::Game& g) { return progress::gameProgress(g).getBool("mainGameHelp" + content::Lang(g)); }

// "choose_a_letter", or "choose_the_next_letter" once after a completed stage three.
void sayChooseLetter(engine::Game& g) {
  auto& course = learn::courseState(g);
  auto& router = learn::router(g);
  if (course.learnAndTraceAlphabetAudio == 1) {
    router.setTimer(learn::learnAndTraceController::kChooseLetterTimer, 1);
  } else {
    // Any value but 1 leads here, and setting it back to 1 makes the next visit use the ordinary
    // prompt.
    router.setTimer(learn::learnAndTraceController::kChooseNextLetterTimer, 1);
    course.learnAndTraceAlphabetAudio = 1;
  }
}

// The help shown the first time in a language: closing it brings the key and the prompt.
void firstTimeHelp(engine::Game& g) {
  g.create<learn::learnAndTraceKey>(kKeyStart, kKeyStart);
  learn::courseState(g).learnAndTraceAlphabetBubbles = false;
  sayChooseLetter(g);
}

void createPickGrid(engine::Game& g) {
  const auto& s = core::session(g);
  auto& course = learn::courseState(g);
  g.create<input::obj_mtPool>(0, 0);
  g.create<ui::BackgroundLearn_2>(0, 0, ui::BackgroundLearn_2::kDepth);
  g.create<ui::mainMenuButton>(kMenuButtonX, kMenuButtonY, kMenuButtonDepth);
  // The search runs when the function is called, so it finds tiles created further down. It holds
  // the game by reference and must not be called after the game is gone.
  course.nearestPickGridLetter = [&g](double x, double y) -> engine::Entity* {
    return g.nearest<obj_trace_selector>(x, y);
  };
  if (helpShown(g)) {
    // Cleared before the tile loop, because the first open letter checks this flag to decide
    // whether to start the sound; left set from an earlier visit, it would keep the sound from
    // starting.
    course.learnAndTraceAlphabetBubbles = false;
    sayChooseLetter(g);
  } else {
    g.create<ui::GamesHelpTip>(g.sceneWidth() / 2.0, g.sceneHeight() / 2.0, ui::GamesHelpTip::kDepth);
  }
  const std::string tiles = "spr_trace_selector_" + s.language;
  const engine::Sprite* sheet = g.sprites().find(tiles);
  // Without a sheet for the language the count is 0 and the grid stays empty.
  const int count = sheet ? sheet->frameCount() : 0;
  for (int i = 0; i < count; ++i) {
    auto* tile = g.create<obj_trace_selector>(tileX(i, g.sceneWidth()), tileY(i));
    tile->setSprite(sheet);
    tile->imageIndex = i;
    // Rounding gives delays of 2, 3, 5 and 6 frames for the first four tiles.
    tile->setTimer(obj_trace_selector::kAppearTimer, static_cast<int>(std::lround((i + 1) * kTileAppearFrames)));
    // Letters that start no word (Russian 28 to 30) are never locked.
    if (const auto* l = content::letterRecord(g, s.language, i + 1); l && l->noLock) tile->enabled = false;
    // With locking off the tiles get no locks, bubbles or pulse. The enabled flag is settled above
    // because generateLock reads it.
    if (!s.lck) continue;
    // Letters count from 1 in the progress and alphabet records, tiles from 0. The unlock step
    // must come before the opening step, which reads the status it writes.
    createLockIfRequired(g, *tile, s.language, i + 1);
    createUnlockLetterEffectIfRequired(g, *tile, s.language, i + 1);
    createAnOpeningCharacterEffectIfRequired(g, *tile, s.language, i + 1);
  }
}
}  // namespace

// In a scene 1024 wide the columns are 824 / 6, about 137.3, apart. Tile 8 falls in column 1 of
// row 1, at about (237.3, 205).
double tileX(int i, double w) { return kGridLeft + (w - 2 * kGridLeft) / (kGridColumns - 1) * (i % kGridColumns); }
double tileY(int i) { return kGridTop + kGridRowStep * (i / kGridColumns); }

void registerPickLetterScene(engine::Game& game) {
  game.addScene({kScene, 1024, 576, createPickGrid});
  ui::firstTimeHelp(game).actions[kScene] = firstTimeHelp;
}

}  // namespace tracing
