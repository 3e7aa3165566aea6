/*
 * Paints the two faces of one round button with canvas shapes and hooks them, along with the
 * letter art, into the game's Catalogue service; registering paints no button, since that happens
 * when the generator is called with the sprite's name.
 */
#include "art/generated_art.h"

#include "art/canvas.h"
#include "art/catalogue.h"
#include "art/letter_source.h"
#include "art/style.h"

namespace art {

namespace {

constexpr int kRoundButton = 96;

platform::Image roundButton(bool pause) {
  // The radius gives up the shadow offset so that the shadow, moved down by half of it, still ends
  // inside the canvas.
  const double s = kRoundButton, c = s / 2, r = s / 2 - style::kShadowOffset;
  Canvas canvas(kRoundButton, kRoundButton);
  canvas.circle(c, c + style::kShadowOffset / 2.0, r, style::kShadow);
  canvas.circle(c, c, r, style::kBlue);
  canvas.circle(c, c - r * 0.08, r * 0.86, {100, 181, 246, 255});
  if (pause) {
    canvas.roundRect(c - r * 0.36, c - r * 0.42, r * 0.24, r * 0.84, r * 0.08, style::kWhite);
    canvas.roundRect(c + r * 0.12, c - r * 0.42, r * 0.24, r * 0.84, r * 0.08, style::kWhite);
  } else {
    // The corners' x offsets (-0.26, -0.26, +0.48) nearly cancel, so the triangle's centre of mass
    // sits on the disc's centre.
    const double tri[] = {c - r * 0.26, c - r * 0.45, c - r * 0.26, c + r * 0.45, c + r * 0.48, c};
    canvas.polygon(tri, 3, style::kWhite);
  }
  return canvas.take();
}

// Paints both images anew on each matching call, as nothing is kept here.
std::unique_ptr<engine::Sprite> buttons(engine::Game&, const std::string& name) {
  if (name != "spr_audio_pause") return nullptr;
  return engine::Sprite::fromImages(name, {roundButton(true), roundButton(false)}, kRoundButton / 2.0,
                                    kRoundButton / 2.0);
}

}  // namespace

void addGeneratedArt(engine::Game& game) {
  auto& catalogue = game.service<Catalogue>();
  addLetterArt(catalogue, contentLetters(game));
  catalogue.addGenerator(buttons);
}

}  // namespace art
