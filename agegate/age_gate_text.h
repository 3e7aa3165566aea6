// The age gate's texts as pictures: each is rendered once under its cur_render name, in the
// language of the content in use (or the device's before one was chosen), and drawn tinted.
#pragma once
#include <string>

#include "agegate/age_texts.h"
#include "engine/game.h"

namespace agegate {

AgeTexts currentAgeTexts(engine::Game& game);

struct TextPicture {
  const engine::Sprite* sprite = nullptr;
  void make(engine::Game& game, const std::string& renderName, const std::string& text, int size, int style,
            int maxWidth);
  void release(engine::Game& game);
  void draw(engine::Game& game, double x, double y, platform::Rgba color, double alpha = 1) const;
  double width() const;
};

}  // namespace agegate
