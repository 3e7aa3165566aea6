#include "learn/learn_and_trace_scenes.h"

#include "art/learn_art.h"
#include "content/pictures.h"
#include "core/session.h"
#include "input/obj_mtPool.h"
#include "learn/learn_and_trace_backdrop.h"
#include "learn/learn_and_trace_menu_button.h"
#include "learn/learn_and_trace_next_button.h"
#include "learn/rewards/learn_and_trace_duck.h"
#include "learn/rewards/obj_learn_and_trace_medal.h"
#include "learn/stage_one/learn_and_trace_first_stage_controller.h"
#include "learn/stage_one/learn_and_trace_first_stage_letter.h"
#include "learn/stage_one/learn_and_trace_picture.h"
#include "learn/stage_three/learn_and_trace_third_stage_controller.h"
#include "learn/stage_three/learn_and_trace_third_stage_door.h"
#include "learn/stage_three/learn_and_trace_third_stage_letter.h"
#include "learn/stage_three/learn_and_trace_third_stage_picture.h"
#include "learn/stage_three/third_stage_state.h"

namespace learn {

namespace {
// Layout of stage one in scene units (1024 x 576): the letter on the left, the pictures on the right.
constexpr double kLetterX = 250, kLetterY = 280;
constexpr double kPictureX[] = {585, 865, 705};
constexpr double kPictureY[] = {195, 195, 425};
constexpr double kDuckX = 90, kDuckY = 505, kDuckScale = 0.8;
constexpr double kMenuButtonX = 70, kMenuButtonY = 66;
constexpr double kMedalRowRightX = 737, kMedalRowY = 40;  // the tenth slot; the row is centred on the scene

constexpr double kDepthDecor = 5, kDepthStage = 0, kDepthButtons = -10, kDepthMedals = -20;

// Stage three: the letter on the left, the three pictures in a row behind the door on the right.
constexpr double kThirdLetterX = 150, kThirdLetterY = 320;
constexpr double kDoorX = 630, kDoorY = 330;
constexpr double kThirdPictureSpacing = 220;
constexpr double kDepthDoorway = 8;

void createFirstStage(engine::Game& g) {
  g.create<learnAndTraceBackdrop>(0, 0, learnAndTraceBackdrop::kDepth);
  g.create<input::obj_mtPool>(0, 0);
  g.create<learnAndTraceFirstStageLetter>(kLetterX, kLetterY, kDepthStage);
  g.create<learnAndTracePictureFirst>(kPictureX[0], kPictureY[0], kDepthStage);
  g.create<learnAndTracePictureSecond>(kPictureX[1], kPictureY[1], kDepthStage);
  g.create<learnAndTracePictureThird>(kPictureX[2], kPictureY[2], kDepthStage);
  auto* duck = g.create<learnAndTraceDuck>(kDuckX, kDuckY, kDepthDecor);
  duck->xscale = duck->yscale = kDuckScale;
  g.create<learnAndTraceNextButton>(0, 0, kDepthButtons);
  createMenuButton(g);
  createMedalRow(g);
  // Last, so that it finds the letter and the pictures it starts.
  g.create<learnAndTraceFirstStageController>(0, 0);
}

// The backdrop, the letter and its word pictures (the menu button is the menu's own).
std::vector<engine::Picture> firstStagePictures(engine::Game& g) {
  const auto& s = core::session(g);
  std::vector<engine::Picture> out{{art::kLearnBackdrop}, {art::kLettersPrefix + s.language, s.currentLetter - 1}};
  const int pictures = content::getLetterPicturesNumber(g, s.language, s.currentLetter);
  for (int slot = 1; slot <= pictures; ++slot)
    if (std::string name = content::getPictureSprite(g, s.language, s.currentLetter, slot); !name.empty())
      out.push_back({std::move(name)});
  return out;
}

void createThirdStage(engine::Game& g) {
  thirdStage(g) = ThirdStageState{};
  g.create<learnAndTraceBackdrop>(0, 0, learnAndTraceBackdrop::kDepth);
  g.create<input::obj_mtPool>(0, 0);
  auto* doorway = g.create<engine::Entity>(kDoorX, kDoorY, kDepthDoorway);
  doorway->setSprite(art::kDoorway);
  doorway->imageSpeed = 0;
  g.create<learnAndTraceThirdStageLetter>(kThirdLetterX, kThirdLetterY, kDepthStage);
  g.create<learnAndTraceThirdStageFirstPicture>(kDoorX - kThirdPictureSpacing, kDoorY, kDepthStage);
  g.create<learnAndTraceThirdStageSecondPicture>(kDoorX, kDoorY, kDepthStage);
  g.create<learnAndTraceThirdStageThirdPicture>(kDoorX + kThirdPictureSpacing, kDoorY, kDepthStage);
  g.create<learnAndTraceThirdStageDoor>(kDoorX, kDoorY);
  createMenuButton(g);
  createMedalRow(g);
  // Last, so that it finds the letter and the pictures it starts.
  g.create<learnAndTraceThirdStageController>(0, 0);
}
}  // namespace

void createMedalRow(engine::Game& game) {
  game.create<obj_learnAndTraceMedal>(kMedalRowRightX, kMedalRowY, kDepthMedals);
}

void createMenuButton(engine::Game& game) {
  game.create<learnAndTraceMenuButton>(kMenuButtonX, kMenuButtonY, kDepthButtons);
}

void registerLearnAndTraceScenes(engine::Game& game) {
  // The tracing always follows: its board is read while the child listens.
  game.addScene({"learnAndTraceFirstStage", 1024, 576, createFirstStage, firstStagePictures,
                 [](engine::Game&) { return std::string("room_trace_letter"); }});
  game.addScene({"learnAndTraceThirdStage", 1024, 576, createThirdStage});
}

}  // namespace learn
