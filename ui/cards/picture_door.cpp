/*
 * Steps a door's frame by one per call and holds it at either end, so extra calls change nothing.
 */
#include "ui/cards/picture_door.h"

#include <string>

namespace ui {

void pictureDoor::onCreate() {
  setSprite(std::string(spriteName_));
  imageSpeed = 0;
  imageIndex = 0;
  setDepth(shutDepth_);
}

void pictureDoor::openOneFrame() {
  if (!isOpen()) imageIndex = frame() + 1;
}

void pictureDoor::shutOneFrame() {
  if (!isShut()) imageIndex = frame() - 1;
}

}  // namespace ui
