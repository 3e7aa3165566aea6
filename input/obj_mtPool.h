// The touch pool: one per interactive scene. At the start of every frame it reads the five fingers
// and the back key, decides which touchable entity (mtObj) a new press belongs to, keeps owners
// informed of their finger's position and delivers the touch hooks itself:
//   - one press per frame in the whole scene: the frontmost hit entity (smallest depth), the one
//     met first in entity order on equal depth, and within one entity the lowest finger;
//   - a release reaches the entity its finger owns: released on it when over it, then global release;
//     a release in the frame of its press reaches it one frame later, so a held button sees the hold;
//   - global listeners (mt_global) hear every press and release of every finger;
//   - the back key goes, one frame later, to the frontmost entity that tracks it (depth below 99999);
//     a press while one is pending is dropped.
#pragma once
#include <array>
#include <cstdint>

#include "engine/entity.h"
#include "platform/input.h"

namespace input {

class mtObj;

inline constexpr double kBackKeyDepthLimit = 99999;  // entities at this depth or behind never get the back key
inline constexpr int kBackKeyTimer = 1;

class obj_mtPool : public engine::Entity {
 public:
  // This frame's fingers as the pool read them.
  std::array<bool, platform::kFingers> pressed{};
  std::array<bool, platform::kFingers> released{};
  std::array<double, platform::kFingers> mt_pressed_coord_x{};
  std::array<double, platform::kFingers> mt_pressed_coord_y{};

  void onCreate() override { visible = false; }
  void onBeginFrame() override;
  void onTimer(int index) override;

  bool backKeyPending() const { return timerRunning(kBackKeyTimer); }
  std::uint64_t backKeyTarget() const { return backTarget_; }  // entity id, 0 for none

 private:
  std::uint64_t backTarget_ = 0;
  struct QuickRelease {
    std::uint64_t owner = 0;  // entity id, 0 for none
    int finger = -1;
    double x = 0, y = 0;
  };
  QuickRelease quick_;
  // The touchable entities in list order, found again only when the list changes.
  std::vector<mtObj*> touchables_;
  std::uint64_t touchablesVersion_ = ~std::uint64_t{0};
  const std::vector<mtObj*>& touchables();
  void releaseQuickClick();
  void routeBackKey();
  void hearGlobally(mtObj& e);
  bool hits(const mtObj& e, int finger) const;
  void copyPosition(mtObj& e, int finger) const;
  void releaseOwned(mtObj& e, bool over);
};

}  // namespace input
