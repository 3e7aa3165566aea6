/*
 * Registers the guess game's scene and fills it when it is entered: background, shared frame,
 * letter, three pictures, the door and the controller. The help tip's action starts no round
 * itself; it sets the controller's first-round timer, and the controller goes on from there.
 */
#include "games/game_scenes.h"
#include "games/guess/guess_game_controller.h"
#include "games/guess/guess_game_door.h"
#include "games/guess/guess_game_letter.h"
#include "games/guess/guess_game_picture.h"
#include "games/mini_game_frame.h"
#include "ui/first_time_help.h"
#include "ui/scene_backgrounds.h"

namespace games {

namespace {
// The letter on the left; the cupboard with the three pictures side by side on the right.
constexpr double kLetterX = 165, kLetterY = 330;
// The picture centres come out at 435, 650 and 865, so the middle one shares the door's position.
constexpr double kDoorX = 650, kDoorY = 330, kPictureGap = 215;
constexpr double kDepthLetter = 0, kDepthPictures = 1;

void createGuessGame(engine::Game& g) {
  g.create<ui::BackgroundLearn_2>(0, 0, ui::BackgroundLearn_2::kDepth);
  createMiniGameFrame(g);
  g.create<guessGameActiveLetter>(kLetterX, kLetterY, kDepthLetter);
  g.create<guessGameFirstPicture>(kDoorX - kPictureGap, kDoorY, kDepthPictures);
  g.create<guessGameSecondPicture>(kDoorX, kDoorY, kDepthPictures);
  g.create<guessGameThirdPicture>(kDoorX + kPictureGap, kDoorY, kDepthPictures);
  g.create<guessGameDoor>(kDoorX, kDoorY, guessGameDoor::kInFront);
  g.create<guessGameController>(0, 0);
}
}  // namespace

void registerGuessGameScene(engine::Game& game) {
  game.addScene({"guessGame", 1024, 576, createGuessGame});
  ui::firstTimeHelp(game).actions["guessGame"] = [](engine::Game& g) {
    // A scene without a controller is left alone.
    if (auto* controller = g.first<guessGameController>())
      controller->setTimer(guessGameController::kFirstRound, 1);
  };
}

}  // namespace games
