// The base of the doors in front of a row of pictures (the guess game's cupboard, stage three's
// double door): six frames from shut (0) to open (5), made shut and in front of the pictures. Each
// door steps through its frames at its own pace and says itself what opening and shutting free.
#pragma once
#include "engine/entity.h"

namespace ui {

class pictureDoor : public engine::Entity {
 public:
  static constexpr int kOpenFrame = 5;

  int frame() const { return static_cast<int>(imageIndex); }
  bool isOpen() const { return frame() >= kOpenFrame; }
  bool isShut() const { return frame() <= 0; }
  void onCreate() override;

 protected:
  // spriteName: its six frames; shutDepth: where it stands when made, in front of the pictures.
  pictureDoor(const char* spriteName, double shutDepth) : spriteName_(spriteName), shutDepth_(shutDepth) {}
  // One frame nearer open, or shut; nothing once there.
  void openOneFrame();
  void shutOneFrame();

 private:
  const char* spriteName_;
  double shutDepth_;
};

}  // namespace ui
