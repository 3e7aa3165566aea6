// A word picture on a paper card, the base of the mini-games' pictures: it grows and shrinks about
// its centre (its position), takes presses on its card while it has a picture, and draws nothing
// when it has none.
#pragma once
#include <string>

#include "input/obj_press.h"

namespace engine {
class Sprite;
}

namespace games {

class cardPicture : public input::obj_press {
 public:
  // cardSize: the card's side at scale 1, in scene units; the picture fills 79 % of it.
  explicit cardPicture(double cardSize) : cardSize_(cardSize) {}

  bool hasPicture() const { return picture_ != nullptr; }
  double scale() const { return scale_; }
  void setScale(double s);
  double cardSize() const { return cardSize_; }
  // Shows the named picture; "" or an unknown name leaves the card empty.
  void setPicture(const std::string& name);

  bool mtHit(double px, double py) const override;
  void onDraw() override;

 private:
  double cardSize_;
  const engine::Sprite* picture_ = nullptr;
  const engine::Sprite* card_ = nullptr;
  double fit_ = 1;
  double scale_ = 1;
};

}  // namespace games
