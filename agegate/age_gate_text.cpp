/*
 * Picks the language for the gate's texts and turns a text into a sprite. A null sprite is the
 * empty state: it draws nothing and has width 0. No destructor frees the sprite, so the owner must
 * call release.
 */
#include "agegate/age_gate_text.h"

#include "content/language_state.h"
#include "core/session.h"
#include "display/text_render.h"

namespace agegate {

AgeTexts currentAgeTexts(engine::Game& game) {
  const std::string& mod = content::languageState(game).current_mod;
  return ageTexts(game, mod.empty() ? game.os().deviceLanguage() : mod);
}

void TextPicture::make(engine::Game& game, const std::string& renderName, const std::string& text, int size, int style,
                       int maxWidth) {
  // Without this a second make would lose the pointer to the earlier sprite.
  release(game);
  core::session(game).cur_render = renderName;
  sprite = display::TextRender_toSprite(game, text, size, style, maxWidth);
}

void TextPicture::release(engine::Game& game) {
  if (sprite) display::deleteTextSprite(game, sprite);
  sprite = nullptr;
}

void TextPicture::draw(engine::Game& game, double x, double y, platform::Rgba color, double alpha) const {
  if (sprite) game.draw().sprite(sprite, 0, x, y, 1, 1, 0, color, alpha);
}

double TextPicture::width() const { return sprite ? sprite->width() : 0; }

}  // namespace agegate
