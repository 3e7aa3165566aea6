/*
 * Renders text into sprites kept in the game's sprite collection, and supplies the gear shown in
 * their place when rendering fails. A per-game set of live names links the two ends: making a
 * picture picks a name outside the set and adds it, and deleting one acts only on a name found
 * there.
 */
#include "display/text_render.h"

#include <cmath>
#include <set>

#include "art/canvas.h"
#include "art/catalogue.h"
#include "art/style.h"
#include "core/session.h"

namespace display {

namespace {

constexpr const char* kGear = "spr_gear";

// The names of the text pictures alive, so two texts of one cur_render never share a sprite.
struct TextPictures {
  std::set<std::string> live;
};

std::string freshName(TextPictures& pictures, const std::string& wanted) {
  const std::string base = "text:" + wanted;  // never the name of a sprite of the art catalogue
  std::string name = base;
  // Counting starts at 2: with text:a and text:a#2 alive, the next one wanted as a becomes
  // text:a#3. A name freed by deletion is taken again.
  for (int n = 2; pictures.live.count(name); ++n) name = base + "#" + std::to_string(n);
  return name;
}

std::unique_ptr<engine::Sprite> gear() {
  constexpr int kSize = 96, kTeeth = 8;
  constexpr double c = kSize / 2.0, outer = 46, inner = 34;
  art::Canvas canvas(kSize, kSize);
  for (int t = 0; t < kTeeth; ++t) {
    // A tooth's root spans 45 per cent of the 45 degree pitch, 20.25 degrees, and narrows to 80
    // per cent of that angle at the tip.
    const double a = t * 2 * M_PI / kTeeth, half = M_PI / kTeeth * 0.45;
    double xy[8];
    const double corners[4][2] = {
        {a - half, inner}, {a - half * 0.8, outer}, {a + half * 0.8, outer}, {a + half, inner}};
    for (int i = 0; i < 4; ++i) {
      xy[2 * i] = c + std::cos(corners[i][0]) * corners[i][1];
      xy[2 * i + 1] = c + std::sin(corners[i][0]) * corners[i][1];
    }
    canvas.polygon(xy, 4, art::style::kGrey);
  }
  // One unit wider than the teeth's roots, so disc and teeth overlap without a seam.
  canvas.circle(c, c, inner + 1, art::style::kGrey);
  canvas.ring(c, c, inner - 6, 4, art::style::kInk);
  canvas.circle(c, c, 14, art::style::kInk);
  canvas.circle(c, c, 8, art::style::kPaper);
  auto s = engine::Sprite::fromImages(kGear, {canvas.take()}, c, c);
  s->fitBoundingBoxToAlpha();
  return s;
}

}  // namespace

platform::TextStyle textStyleOf(int style) {
  platform::TextStyle s;
  s.bold = style == 5;
  s.italic = style == 22;
  return s;
}

const engine::Sprite* TextRender_toSprite(engine::Game& game, const std::string& text, int size, int style,
                                          int maxWidth) {
  platform::TextStyle look = textStyleOf(style);
  look.size = size;
  look.maxWidth = std::max(0, maxWidth);
  auto& pictures = game.service<TextPictures>();
  const std::string name = freshName(pictures, core::session(game).cur_render);
  platform::Image image;
  if (!game.platform().renderer || !game.renderer().renderText(text, look, image) || image.w <= 0 || image.h <= 0) {
    game.log().line("sprite load error: " + name);
    return game.sprites().find(kGear);
  }
  // Read before the image is moved into the sprite.
  const double w = image.w, h = image.h;
  auto sprite = engine::Sprite::fromImages(name, {std::move(image)}, w / 2, h / 2);
  // Only a rendered text takes up a name; the failure path above returns before this.
  pictures.live.insert(name);
  return game.sprites().add(std::move(sprite));
}

void deleteTextSprite(engine::Game& game, const engine::Sprite* picture) {
  if (!picture) return;
  auto& pictures = game.service<TextPictures>();
  const auto it = pictures.live.find(picture->name);
  // The gear's name lacks the text: prefix, so it never gets past this line.
  if (it == pictures.live.end()) return;
  pictures.live.erase(it);
  if (game.platform().renderer) game.sprites().remove(picture->name, game.renderer());
}

void registerDisplayArt(engine::Game& game) {
  game.service<art::Catalogue>().addGenerator(
      [](engine::Game&, const std::string& name) { return name == kGear ? gear() : nullptr; });
}

}  // namespace display
