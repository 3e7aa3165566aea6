/*
 * Draws the title in the session's language on a ribbon sized to the measured text. Three round
 * rectangles go down in order, shadow, ink and paper, and the paper is inset so that the ink shows
 * as an outline.
 */
#include "ui/scene_title.h"

#include "art/style.h"
#include "core/session.h"
#include "engine/game.h"

namespace ui {

void sceneTitle::onDraw() {
  namespace st = art::style;
  auto& d = game().draw();
  // The fallback to front() below needs at least one text.
  if (texts_.empty()) return;
  const int language = core::session(game()).languageIndex;
  const bool has = language >= 0 && language < static_cast<int>(texts_.size());
  const std::string& text = has ? texts_[static_cast<std::size_t>(language)] : texts_.front();
  engine::TextLook look{st::kTitleSize, true, false, st::kInk};
  double w = 0, h = 0;
  d.measureText(text, look, w, h);
  // Added on both sides: a text 100 wide gets a ribbon 168 wide.
  const double pad = 34;
  d.roundRect(x - w / 2 - pad, y - h / 2 - 8 + st::kShadowOffset, x + w / 2 + pad, y + h / 2 + 8 + st::kShadowOffset,
              30, st::kShadow);
  d.roundRect(x - w / 2 - pad, y - h / 2 - 8, x + w / 2 + pad, y + h / 2 + 8, 30, st::kInk);
  d.roundRect(x - w / 2 - pad + st::kOutline, y - h / 2 - 8 + st::kOutline, x + w / 2 + pad - st::kOutline,
              y + h / 2 + 8 - st::kOutline, 24, st::kPaper);
  d.text(x, y, text, look);
}

}  // namespace ui
