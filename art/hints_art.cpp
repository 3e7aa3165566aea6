// Hint hands, the help tip and its button, and the backgrounds of the game scenes.
#include <cmath>

#include "art/menu_art.h"
#include "art/menu_art_parts.h"
#include "art/menu_paint.h"

namespace art::parts {

namespace {

using paint::Localised;
using platform::Rgba;
namespace st = art::style;

// The help tip has frames en 0, es 1, ru 2.
constexpr const char* kTipTitle[] = {"Watch the hand", "Mira la mano", "Смотри на ручку"};
// Indexed together with kTipTitle by the frame loop of helpTip, so both arrays need the same three
// languages in the same order.
constexpr const char* kTipBody[] = {"and do the same!", "¡y haz lo mismo!", "и делай так же!"};

constexpr int kHandW = 100, kHandH = 134;
// The fingertip inside the frame. The painter and the sprite's origin both use it, so placing the
// sprite at a point puts the fingertip there.
constexpr double kHandTipX = 38, kHandTipY = 30;

// Frame 0 is the raised hand and frame 1 the pressing one. The ripple can appear in frame 1 alone,
// so with the flag off the two frames differ just by the press.
std::unique_ptr<engine::Sprite> hand(const std::string& name, bool rippleWhenPressing) {
  std::vector<platform::Image> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(kHandW, kHandH);
    paint::pointingHand(c, kHandTipX, kHandTipY, 1.0, f == 1, rippleWhenPressing && f == 1);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kHandTipX, kHandTipY);
}

std::unique_ptr<engine::Sprite> helpTip(engine::Game& game, const std::string& name) {
  constexpr int kW = 600, kH = 360;
  std::vector<platform::Image> frames;
  for (int f = 0; f < 3; ++f) {
    Canvas c(kW, kH);
    paint::panel(c, 0, 0, kW, kH);
    // A star waiting to be tapped, and the hand that taps it.
    paint::star(c, kW / 2.0 - 20, 112, 60, 26, st::kInk);
    // The ink star beneath is 8 larger and lies 2 lower, so what this one leaves uncovered becomes
    // an outline that is a little heavier below.
    paint::star(c, kW / 2.0 - 20, 110, 52, 22, st::kSun);
    paint::pointingHand(c, kW / 2.0 + 6, 128, 0.9, true, true);
    // The last argument is the width the text must fit: 600 - 80 = 520, which leaves 40 free on
    // either side whatever the language.
    paint::fittedText(c, game.renderer(), kTipTitle[f], st::kTitleSize - 10, true, kW / 2.0, 250, st::kInk, kW - 80);
    paint::fittedText(c, game.renderer(), kTipBody[f], st::kLabelSize, false, kW / 2.0, 300,
                      paint::lighter(st::kInk, 0.2), kW - 80);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kW / 2.0, kH / 2.0);
}

std::unique_ptr<engine::Sprite> helpButton(engine::Game& game, const std::string& name) {
  constexpr int kS = 84;
  Canvas c(kS, kS);
  paint::buttonFace(c, 0, 0, kS, kS, kS / 2.0, st::kBlue);
  // The face ends kShadowOffset above the bottom of the picture, so the sign is centred on the
  // face and not on the whole square.
  paint::outlinedText(c, game.renderer(), "?", 48, kS / 2.0, (kS - st::kShadowOffset) / 2.0, st::kWhite, kS);
  return paint::sprite(name, {c.take()}, kS / 2.0, kS / 2.0);
}

// Backgrounds are taller than the scene so that tall screens see no edge; origin at the centre.
constexpr int kBgW = 1024, kBgH = 820;

// (x, y) is the centre of the left puff, not of the cloud. At scale 1 the puffs span x - 30 to x +
// 102, and the bar fills the gaps between them along the base.
void clouds(Canvas& c, double x, double y, double s) {
  const Rgba w = paint::withAlpha(st::kWhite, 235);
  c.circle(x, y, 30 * s, w), c.circle(x + 34 * s, y - 14 * s, 38 * s, w), c.circle(x + 72 * s, y, 30 * s, w);
  c.roundRect(x - 10 * s, y, 94 * s, 28 * s, 14 * s, w);
}

std::unique_ptr<engine::Sprite> background(const std::string& name, Rgba skyTop, Rgba skyBottom, Rgba hillA,
                                           Rgba hillB) {
  Canvas c(kBgW, kBgH);
  c.roundRectGradient(0, 0, kBgW, kBgH, 0, skyTop, skyBottom);
  // (820 - 576) / 2 = 122. Heights below are written as top plus a scene height, so they stay
  // right if kBgH changes.
  const double top = (kBgH - 576) / 2.0;  // where the scene's own top lies in the picture
  clouds(c, 140, top + 90, 1.0), clouds(c, 640, top + 60, 0.8), clouds(c, 860, top + 150, 0.6);
  // Hills are huge circles centred below the picture, of which just the crests show: 980 - 560
  // puts this one at scene height 420, the next at 1010 - 560 = 450.
  c.circle(230, top + 980, 560, hillA);
  c.circle(860, top + 1010, 560, hillB);
  for (int k = 0; k < 9; ++k) {  // little flowers in the grass
    // Odd flowers shift 30 to the right and the rows cycle through scene heights 540, 580 and 620.
    // The last two have their centres below the scene's edge at 576, for tall screens.
    const double fx = 60 + k * 112 + (k % 2) * 30, fy = top + 540 + (k % 3) * 40;
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * M_PI / 5;
      // Five petals 72 degrees apart. The colour index wraps at 8, so flower 6 takes colour 0, and
      // kLetterColors must hold at least eight entries.
      c.circle(fx + std::cos(a) * 8, fy + std::sin(a) * 8, 6, st::kLetterColors[(k + 2) % 8]);
    }
    c.circle(fx, fy, 5, st::kSun);
  }
  return paint::sprite(name, {c.take()}, kBgW / 2.0, kBgH / 2.0);
}

std::unique_ptr<engine::Sprite> bird(const std::string& name) {
  constexpr int kW = 120, kH = 90;
  std::vector<platform::Image> frames;
  for (int f = 0; f < 4; ++f) {
    Canvas c(kW, kH);
    // The sine gives 0, 18, 0 and -18 over the four frames, so the wing's tip stands at y 26, 8,
    // 26 and 44 and the cycle loops without a jump.
    const double wing = std::sin(f * M_PI / 2) * 18;
    c.circle(60, 50, 27, st::kInk);
    c.circle(60, 50, 24, st::kBlue);
    // The head comes after the body so that its ink rim stays visible where the two overlap.
    c.circle(85, 38, 15, st::kInk);
    c.circle(85, 38, 12, st::kBlue);
    c.circle(89, 35, 3.5, st::kInk);
    double beak[6] = {95, 36, 110, 41, 95, 45};
    c.polygon(beak, 3, st::kOrange);
    double w[6] = {48, 44, 72, 44, 52, 26 - wing};
    c.polygon(w, 3, paint::darker(st::kBlue, 0.2));
    c.circle(60, 60, 12, paint::lighter(st::kBlue, 0.5));
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kW / 2.0, kH / 2.0);
}

}  // namespace

// Builds the picture for a known name and gives null for any other. The two hands share one
// painter, and the four scene backgrounds differ in their colours alone.
std::unique_ptr<engine::Sprite> hints(engine::Game& game, const std::string& name) {
  if (name == "spr_hand_click") return hand(name, true);
  if (name == "spr_hand_drag") return hand(name, false);
  if (name == "spr_games_help_tip") return helpTip(game, name);
  if (name == "spr_help_button") return helpButton(game, name);
  if (name == "spr_background_menu")
    return background(name, Rgba{120, 196, 250, 255}, Rgba{196, 232, 255, 255}, st::kGrass,
                      paint::darker(st::kGrass, 0.12));
  if (name == "spr_background_learn")
    return background(name, Rgba{255, 204, 128, 255}, Rgba{255, 236, 179, 255}, st::kGreen, st::kTeal);
  if (name == "spr_background_play")
    return background(name, Rgba{129, 212, 250, 255}, Rgba{225, 245, 254, 255}, st::kGrass, st::kGreen);
  if (name == "spr_background_review")
    return background(name, Rgba{206, 147, 216, 255}, Rgba{243, 229, 245, 255}, st::kTeal, st::kGreen);
  // Despite the prefix this is a small animated sprite, not a backdrop.
  if (name == "spr_background_bird") return bird(name);
  return nullptr;
}

}  // namespace art::parts
