#include "menu/main_menu_configuration_button.h"

#include "audio/sound_playback.h"
#include "core/helpers.h"
#include "core/language_records.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/obj_hold1.h"
#include "ui/menu_events.h"
#include "ui/overlays.h"

namespace menu {

namespace {
constexpr double kHintDx = 30, kHintDxSpanish = 10, kHintDy = 70;
constexpr int kFirstHintWatch = 25, kHintWatchAgain = 15;
constexpr double kEdge = 20;
}  // namespace

void mainMenuConfigurationButton::onCreate() {
  setSprite(kSprite);
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
  setTimer(kAnchor, 1);
}

void mainMenuConfigurationButton::onPressed() {
  if (ui::exitWindowUp(game())) return;
  obj_press::onPressed();
  const core::LanguageRecord* r = core::languageRecord(game(), core::session(game()).language);
  const bool shifted = r && r->holdHintShift;  // a longer hint (Spanish) sits further right
  game().create<obj_hold1>(x + (shifted ? kHintDxSpanish : kHintDx), y + kHintDy, depth() - 1);
  setTimer(kOpen, kHoldFrames);
  setTimer(kHintWatch, kFirstHintWatch);
}

void mainMenuConfigurationButton::onReleased() { setTimer(kOpen, -1); }

void mainMenuConfigurationButton::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kRefreshFrame:
      imageIndex = core::session(g).languageIndex;
      break;
    case kHintWatch:
      if (g.input().fingers[0].down)
        setTimer(kHintWatch, kHintWatchAgain);
      else
        g.each<obj_hold1>([](obj_hold1& h) { h.destroy(); });
      break;
    case kOpen:
      // A child can hold a button as long as a grown-up: the hold asks for the gate's sum.
      g.each<obj_hold1>([](obj_hold1& h) { h.destroy(); });
      if (ui::exitWindowUp(g) || ui::parentalGateUp(g) || ui::languageListUp(g) || ui::dimLayerUp(g)) break;
      if (const auto& open = ui::overlayHooks(g).openParentalGate) open(g);
      break;
    case kAnchor: {
      const auto& v = g.views()[0];
      const double ox = sprite ? sprite->xorigin : 0, oy = sprite ? sprite->yorigin : 0;
      x = v.x + v.w - ox - kEdge;
      // The mode buttons keep their place in the scene on every screen shape; so does the row they share.
      y = oy + kEdge;
      break;
    }
    default:
      break;
  }
}

}  // namespace menu
