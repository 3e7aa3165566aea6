// The pictures and outlines of the games and the course stand in numbered slots; each slot is a
// type of its own, so that a scene and a test find it, and all of them share the base's logic.
#pragma once

namespace ui {

template <class Base, int Slot>
class slotted final : public Base {
 public:
  slotted() : Base(Slot) {}
};

}  // namespace ui
