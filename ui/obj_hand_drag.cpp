/*
 * Leads a hint hand along a list of points and then removes it. show_drag_hand() creates the hand,
 * fills in its points and calls start(); from there one timer moves phase_ on, and the end of the
 * path leads from the move to the hiding. Meanwhile onStep() fades the hand in or out as show
 * tells it.
 */
#include "ui/obj_hand_drag.h"

#include <algorithm>

#include "engine/game.h"

namespace ui {

namespace {
constexpr double kFade = 0.1;
constexpr double kPathSpeed = 120, kPointSpeedPercent = 10;  // 12 units per frame
// One timer walks the timeline, so each step waits exactly its frames.
constexpr int kStep = 0;
enum Phase { kGrab, kMove, kHide, kRemove };
// At 0.1 a frame the fade out takes ten frames, so the hand is already unseen when it is removed
// after twelve.
constexpr int kGrabAfter = 14, kMoveAfter = 10, kHideAfter = 14, kRemoveAfter = 12;
}  // namespace

obj_hand_drag* show_drag_hand(engine::Game& game, const std::vector<double>& xy) {
  auto* hand =
      game.create<obj_hand_drag>(xy.size() >= 2 ? xy[0] : 0, xy.size() >= 2 ? xy[1] : 0, obj_hand_drag::kDepth);
  // Stops before an unpaired last value: five numbers give two points, and both lists keep the
  // same length.
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
    hand->points_x.push_back(xy[i]), hand->points_y.push_back(xy[i + 1]);
  // Comes after the points are filled in, since start() puts the hand on the first of them.
  hand->start();
  return hand;
}

void obj_hand_drag::onCreate() {
  setSprite("spr_hand_drag");
  imageSpeed = 0;
  alpha = 0;
  show = false;
}

void obj_hand_drag::start() {
  show = true;
  imageIndex = 0;
  if (!points_x.empty()) x = points_x[0], y = points_y[0];
  phase_ = kGrab;
  setTimer(kStep, kGrabAfter);
}

void obj_hand_drag::onStep() { alpha = std::clamp(alpha + (show ? kFade : -kFade), 0.0, 1.0); }

void obj_hand_drag::onTimer(int index) {
  if (index != kStep) return;
  switch (phase_) {
    case kGrab:
      imageIndex = 1;
      phase_ = kMove;
      setTimer(kStep, kMoveAfter);
      break;
    case kMove:
      // Built anew in a member, so that the path passed by address outlives this call.
      path_ = engine::Path{};
      path_.smooth = true;
      for (std::size_t i = 0; i < points_x.size(); ++i) path_.add(points_x[i], points_y[i], kPointSpeedPercent);
      pathStart(&path_, kPathSpeed, true);
      if (!onPath()) onPathEnd();  // no path to follow: let go where it stands
      break;
    case kHide:
      show = false;
      phase_ = kRemove;
      setTimer(kStep, kRemoveAfter);
      break;
    case kRemove:
      destroy();
      break;
    default:
      break;
  }
}

// Also called directly from onTimer() when no path began, so the hand still reaches its removal.
void obj_hand_drag::onPathEnd() {
  imageIndex = 0;
  phase_ = kHide;
  setTimer(kStep, kHideAfter);
}

void removeDragHands(engine::Game& game) {
  game.each<obj_hand_drag>([](obj_hand_drag& hand) { hand.destroy(); });
}

}  // namespace ui
