#include "games/game_scenes.h"
#include "games/mini_game_frame.h"
#include "games/review/review_room_buttons.h"
#include "games/review/review_room_controller.h"
#include "games/review/review_room_letter.h"
#include "games/review/review_room_picture.h"
#include "ui/first_time_help.h"
#include "ui/scene_backgrounds.h"

namespace games {

namespace {
// Layout in scene units (1024 x 576): the letter on the left above its two buttons, the pictures on
// the right.
constexpr double kLetterX = 260, kLetterY = 285;
constexpr double kPictureX[] = {590, 830, 710};
constexpr double kPictureY[] = {225, 225, 440};
constexpr double kPrevX = 150, kNextX = 370, kButtonsY = 510;
constexpr double kDepthGame = 0, kDepthButtons = -10;

void createReviewRoom(engine::Game& g) {
  g.create<ui::BackgroundReview>(0, 0, ui::BackgroundReview::kDepth);
  createMiniGameFrame(g);
  g.create<reviewRoomLetter>(kLetterX, kLetterY, kDepthGame);
  g.create<reviewRoomFirstPicture>(kPictureX[0], kPictureY[0], kDepthGame);
  g.create<reviewRoomSecondPicture>(kPictureX[1], kPictureY[1], kDepthGame);
  g.create<reviewRoomThirdPicture>(kPictureX[2], kPictureY[2], kDepthGame);
  g.create<reviewRoomPrevButton>(kPrevX, kButtonsY, kDepthButtons);
  g.create<reviewRoomNextButton>(kNextX, kButtonsY, kDepthButtons);
  g.create<reviewRoomController>(0, 0);
}

// The first closing of the help tip shows the next letter and plays the intro again.
void reviewRoomFirstTimeHelp(engine::Game& g) {
  auto* controller = g.first<reviewRoomController>();
  if (!controller) return;
  controller->onTimer(reviewRoomController::kNextLetter);
  controller->setTimer(reviewRoomController::kIntro, 1);
}
}  // namespace

void registerReviewRoomScene(engine::Game& game) {
  game.addScene({"reviewRoom", 1024, 576, createReviewRoom});
  ui::firstTimeHelp(game).actions["reviewRoom"] = reviewRoomFirstTimeHelp;
}

}  // namespace games
