#include "games/game_scenes.h"
#include "games/mini_game_frame.h"
#include "games/play/play_game_controller.h"
#include "games/play/play_game_outline.h"
#include "ui/first_time_help.h"
#include "ui/scene_backgrounds.h"

namespace games {

namespace {
// The outlines stand in a row in the upper half, their feet on one line; the letter to drag comes up
// below them in the middle.
constexpr double kOutlineX[] = {250, 512, 774};
constexpr double kOutlineFootY = 222;
constexpr double kBirdX = 900, kBirdY = 470;
constexpr double kDepthGame = 0, kDepthBird = 100;

void createPlayGame(engine::Game& g) {
  g.create<ui::BackgroundPlay>(0, 0, ui::BackgroundPlay::kDepth);
  g.create<ui::backgroundPlayBird>(kBirdX, kBirdY, kDepthBird);
  createMiniGameFrame(g);
  g.create<playGameFirstOutline>(kOutlineX[0], kOutlineFootY, kDepthGame);
  g.create<playGameSecondOutline>(kOutlineX[1], kOutlineFootY, kDepthGame);
  g.create<playGameThirdOutline>(kOutlineX[2], kOutlineFootY, kDepthGame);
  g.create<playGameController>(0, 0);
}
}  // namespace

void registerPlayGameScene(engine::Game& game) {
  game.addScene({"playGame", 1024, 576, createPlayGame});
  // The first closing of the help tip plays the intro prompts again.
  ui::firstTimeHelp(game).actions["playGame"] = [](engine::Game& g) {
    if (auto* controller = g.first<playGameController>()) controller->replayIntro();
  };
}

}  // namespace games
