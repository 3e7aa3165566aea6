// A word picture on a paper card, the base of the mini-games' and the course's pictures: it grows
// and shrinks about its centre (its position), takes presses on its card while it has a picture,
// and draws nothing when it has none.
#pragma once
#include <string>

#include "input/obj_press.h"

namespace engine {
class Sprite;
}

namespace ui {

class cardPicture : public input::obj_press {
 public:
  static constexpr double kPictureShare = 0.79;  // of the card's side, unless told otherwise

  // cardSize: the card's side at scale 1, in scene units; pictureSize: the picture's larger side on it.
  cardPicture(double cardSize, double pictureSize) : cardSize_(cardSize), pictureSize_(pictureSize) {}
  explicit cardPicture(double cardSize) : cardPicture(cardSize, cardSize * kPictureShare) {}

  bool hasPicture() const { return picture_ != nullptr; }
  double scale() const { return scale_; }
  void setScale(double s);
  double cardSize() const { return cardSize_; }
  // Shows the named picture, any fade-in dropped; "" or an unknown name leaves the card empty.
  void setPicture(const std::string& name);

  bool mtHit(double px, double py) const override;
  void onDraw() override;

 protected:
  // Whether the point is on the card of a picture, seen or not.
  bool onCard(double px, double py) const;

  enum class FadeIn { Begun, Fading, Whole };
  // One frame of a fade-in on `timer`: the first shows the picture at `scale`, unseen, and each
  // next one adds `step` of opacity; the timer runs again until the picture is whole.
  FadeIn fadeIn(int timer, double scale, double step);

 private:
  double cardSize_;
  double pictureSize_;
  const engine::Sprite* picture_ = nullptr;
  const engine::Sprite* card_ = nullptr;
  double fit_ = 1;
  double scale_ = 1;
  bool fading_ = false;
};

}  // namespace ui
