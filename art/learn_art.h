// Generated art of the learn-and-trace course: the warm backdrop of its scenes, the medal row and
// its flying candies, the picture cards, the next button, the key, the bubble, the duck and the
// tap-again hint. Registered with the art catalogue by addLearnArt.
#pragma once
#include "engine/game.h"

namespace art {

void addLearnArt(engine::Game& game);

// Sprite names, so that the entities and the generators agree.
inline constexpr const char* kLearnBackdrop = "spr_learn_and_trace_bg";
inline constexpr const char* kMedalSlot = "spr_learn_and_trace_medal";
inline constexpr const char* kFlyingMedal = "spr_learn_and_trace_flying_medal";
inline constexpr const char* kNextButton = "spr_learn_and_trace_next_button";
inline constexpr const char* kKey = "spr_learn_and_trace_key";
inline constexpr const char* kBubble = "spr_learn_and_trace_bubble";
inline constexpr const char* kDuck = "spr_learn_and_trace_duck";
inline constexpr const char* kClickAgain = "spr_learn_and_trace_click_again";
inline constexpr const char* kPictureCard = "spr_learn_and_trace_card";
inline constexpr const char* kLettersPrefix = "spr_letters_";  // + language code: one frame per letter (letter art)

// Stage three: the doorway (posts, lintel and the wall behind the pictures), the door's two leaves
// (frames 0 closed to 5 open), the answer marks, the clapping hands and the candies they throw.
inline constexpr const char* kDoorway = "spr_learn_and_trace_doorway";
inline constexpr const char* kDoor = "spr_learn_and_trace_door";
inline constexpr const char* kCheckMark = "spr_learn_and_trace_check_mark";
inline constexpr const char* kCrossMark = "spr_learn_and_trace_cross_mark";
inline constexpr const char* kApplause = "spr_learn_and_trace_applause";
inline constexpr const char* kFlyCandies = "spr_learn_and_trace_fly_candies";
// The same candies already turned by D degrees counter-clockwise (0..359): kFlyCandies + "_" + D.
// Turning a picture per draw is dear on the software renderer; a turned copy costs a plain draw.
// The doorway's size in scene units (it is drawn at scale 1): the posts, the sill and the opening.
inline constexpr int kDoorwayWidth = 756, kDoorwayHeight = 298, kDoorPost = 28, kDoorSill = 20;
void addThirdStageArt(engine::Game& game);

}  // namespace art
