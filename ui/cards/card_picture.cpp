/*
 * Keeps a picture and its card at one common scale, from which both the hit test and the drawing
 * work. setPicture() finds the sprites and the factor that fits the picture to its size,
 * setScale() multiplies that factor in, and fadeIn() raises the opacity from one timer call to the
 * next.
 */
#include "ui/cards/card_picture.h"

#include <algorithm>
#include <cmath>

#include "art/learn_art.h"
#include "engine/game.h"
#include "ui/cards/pop_steps.h"

namespace ui {

void cardPicture::setPicture(const std::string& name) {
  auto& g = game();
  if (!card_) card_ = g.sprites().find(art::kPictureCard);
  picture_ = name.empty() ? nullptr : g.sprites().find(name);
  fading_ = false;
  imageSpeed = 0;
  if (picture_) {
    setSprite(picture_);
    // The larger side decides: a 400 by 200 picture with a size of 100 gets 0.25. The inner max
    // keeps the divisor from being zero.
    fit_ = pictureSize_ / std::max(1, std::max(picture_->width(), picture_->height()));
  } else {
    sprite = nullptr;
  }
  // The fit may have changed with the picture, so the same scale is applied again.
  setScale(scale_);
}

void cardPicture::setScale(double s) {
  scale_ = s;
  xscale = yscale = s * fit_;
}

bool cardPicture::mtHit(double px, double py) const { return visible && onCard(px, py); }

bool cardPicture::onCard(double px, double py) const {
  if (!picture_) return false;
  // Uses scale_, not xscale, which also holds the picture's fit; the card's edges count as hits.
  const double half = cardSize_ / 2 * scale_;
  return std::abs(px - x) <= half && std::abs(py - y) <= half;
}

cardPicture::FadeIn cardPicture::fadeIn(int timer, double scale, double step) {
  // With a step of 0.25 the first call returns Begun, the next four Fading and the sixth Whole.
  if (!fading_) {
    fading_ = true;
    setScale(scale);
    visible = true;
    alpha = 0;
    setTimer(timer, 1);
    return FadeIn::Begun;
  }
  if (alpha < 1 - kPopTolerance) {
    alpha = std::min(1.0, alpha + step);
    setTimer(timer, 1);
    return FadeIn::Fading;
  }
  alpha = 1;
  fading_ = false;
  return FadeIn::Whole;
}

void cardPicture::onDraw() {
  if (!visible || !picture_) return;
  if (card_) {
    const double cardScale = cardSize_ / std::max(1, card_->width()) * scale_;
    game().draw().sprite(card_, 0, x, y, cardScale, cardScale, 0, {255, 255, 255, 255}, alpha);
  }
  drawSelf();
}

}  // namespace ui
