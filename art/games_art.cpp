#include "art/games_art.h"

#include <cmath>
#include <tuple>

#include "art/catalogue.h"
#include "art/learn_paint.h"
#include "art/menu_paint.h"

namespace art {

namespace {

namespace st = art::style;
using learn_paint::mix;
using learn_paint::withAlpha;
using platform::Rgba;

// Shared by the door's frame, its panels and its back wall, so that the parts match in every
// frame.
constexpr Rgba kWood{196, 128, 72, 255};
constexpr Rgba kWoodDark{150, 92, 52, 255};
constexpr Rgba kCupboardBack{255, 236, 200, 255};

// A round button with an arrow pointing left (-1) or right (+1).
std::unique_ptr<engine::Sprite> stepButton(const std::string& name, int direction) {
  constexpr int kS = 120;
  Canvas c(kS, kS);
  const double cx = kS / 2.0, cy = kS / 2.0, r = 52;
  learn_paint::roundButton(c, cx, cy, r, 7, st::kOrange);
  // Multiplying the x offsets by d mirrors the arrow about cx = 60 while y stays as it is. For +1
  // the tail is at 38 and the tip at 88; for -1 they are at 82 and 32. The highlight below is not
  // mirrored, so both buttons appear lit from the same side.
  const double d = direction;
  const double arrow[14] = {cx - 22 * d, cy - 10, cx + 2 * d,  cy - 10, cx + 2 * d,  cy - 26, cx + 28 * d,
                            cy,          cx + 2 * d, cy + 26, cx + 2 * d, cy + 10, cx - 22 * d, cy + 10};
  learn_paint::raisedArrow(c, arrow);
  c.circle(cx - 26, cy - 28, 8, withAlpha(st::kWhite, 150));
  return learn_paint::centredSprite(name, {c.take()});
}

// One sliding panel of the cupboard, from x to x + w.
void panel(Canvas& c, double x, double top, double w, double h) {
  // The insets below take up to 20 units off the width, so a panel needs more than that for its
  // planks to have length. The narrowest one door asks for is 26, which leaves planks of 6.
  if (w < 2) return;
  c.roundRect(x, top, w, h, 10, st::kInk);
  c.roundRect(x + 4, top + 4, w - 8, h - 8, 8, kWood);
  // Planks, and a lighter band lit from above.
  for (double py = top + 40; py < top + h - 20; py += 44) c.line(x + 10, py, x + w - 10, py, 3, kWoodDark);
  c.roundRect(x + 8, top + 8, w - 16, 14, 7, mix(kWood, st::kWhite, 0.25));
}

// A cupboard whose two panels slide apart: frame 0 closed, frame 5 open, the panels folded at the sides.
std::unique_ptr<engine::Sprite> door(const std::string& name) {
  constexpr int kRim = 18;
  // The rim is added around the opening, so the sprite is 716 x 326 and the opening itself keeps
  // the size given in the header.
  constexpr int kW = kGuessDoorW + 2 * kRim, kH = kGuessDoorH + 2 * kRim;
  constexpr double kStub = 26;  // a panel's width when fully open
  std::vector<platform::Image> frames;
  for (int f = 0; f < kGuessDoorFrames; ++f) {
    Canvas c(kW, kH);
    // The frame, then the back wall seen where the panels have gone.
    c.roundRect(0, st::kShadowOffset, kW, kH, 22, st::kShadow);
    c.roundRect(0, 0, kW, kH, 22, st::kInk);
    c.roundRect(5, 5, kW - 10, kH - 10, 18, kWoodDark);
    c.roundRect(kRim, kRim, kGuessDoorW, kGuessDoorH, 12, kCupboardBack);
    c.roundRect(kRim, kRim, kGuessDoorW, 16, 8, mix(kCupboardBack, kWoodDark, 0.25));  // the shelf's shade
    // Dividing by the last index, not the count, makes the final frame reach exactly 1; the double
    // avoids integer division, which would leave every frame but the last at 0.
    const double open = f / double(kGuessDoorFrames - 1);
    // Blends from half the opening to the stub. Frame 0 gives 340, frame 2 gives 340 * 0.6 + 26 *
    // 0.4 = 214.4, and frame 5 gives 26, so a folded edge stays visible at each side.
    const double w = (kGuessDoorW / 2.0) * (1 - open) + kStub * open;
    panel(c, kRim, kRim, w, kGuessDoorH);
    // Anchored to the right edge of the opening. When closed it starts at 18 + 680 - 340 = 358,
    // exactly where the left panel ends, so no back wall shows between them.
    panel(c, kRim + kGuessDoorW - w, kRim, w, kGuessDoorH);
    if (f == 0) {  // two knobs meet in the middle
      for (double kx : {kW / 2.0 - 24, kW / 2.0 + 24}) {
        c.circle(kx, kH / 2.0, 13, st::kInk);
        c.circle(kx, kH / 2.0, 9, st::kSun);
      }
    }
    // take moves the image out of the canvas, which is why each frame builds a new one.
    frames.push_back(c.take());
  }
  return learn_paint::centredSprite(name, std::move(frames));
}

// A green disc with a white tick.
void paintCheckMark(Canvas& c, double cx, double cy, double r) {
  // The tick was laid out for a radius of 36 and k scales its offsets and stroke: at r = 22, the
  // size used in the guess tip, the stroke is 5.5 wide. The two strokes share the point (cx - 5k,
  // cy + 14k), so they join without a gap.
  const double k = r / 36;
  c.circle(cx, cy + 3, r, st::kShadow);
  c.circle(cx, cy, r, st::kInk);
  c.circle(cx, cy, r - st::kOutline + 1, st::kGreen);
  c.line(cx - 17 * k, cy + 1 * k, cx - 5 * k, cy + 14 * k, 9 * k, st::kWhite);
  c.line(cx - 5 * k, cy + 14 * k, cx + 18 * k, cy - 13 * k, 9 * k, st::kWhite);
}


// The help tips of the three games and the pick grid: what to do, shown with a hand doing it.
// Frames en, es, ru, pt; their texts are in the language records.
enum class Tip { Review, Play, Guess, Pick };
struct TipText {
  paint::Localised title, body;
};
constexpr TipText kTipTexts[] = {
    {{"tip.review_title"}, {"tip.review_body"}},
    {{"tip.play_title"}, {"tip.play_body"}},
    {{"tip.guess_title"}, {"tip.guess_body"}},
    {{"tip.pick_title"}, {"tip.pick_body"}},
};
constexpr int kTipW = 600, kTipH = 360;

void card(Canvas& c, double cx, double cy, double side) {
  // Three squares from back to front: a shadow 4 lower, the ink, and paper inset by 4 on each
  // side, which leaves the ink as an outline.
  c.roundRect(cx - side / 2, cy - side / 2 + 4, side, side, 14, st::kShadow);
  c.roundRect(cx - side / 2, cy - side / 2, side, side, 14, st::kInk);
  c.roundRect(cx - side / 2 + 4, cy - side / 2 + 4, side - 8, side - 8, 11, st::kPaper);
}

// All offsets and sizes are fractions of r, so the same drawing serves the review tip at 38 and
// the guess tip at 34.
void apple(Canvas& c, double cx, double cy, double r) {
  c.circle(cx - r * 0.35, cy, r * 0.75, st::kRed);
  c.circle(cx + r * 0.35, cy, r * 0.75, st::kRed);
  c.circle(cx, cy + r * 0.2, r * 0.7, st::kRed);
  c.line(cx, cy - r * 0.6, cx + r * 0.1, cy - r * 1.0, r * 0.14, st::kInk);
  c.circle(cx + r * 0.35, cy - r * 0.85, r * 0.22, st::kGreen);
}

void ball(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r, st::kBlue);
  c.line(cx - r, cy, cx + r, cy, r * 0.18, st::kWhite);
  c.circle(cx - r * 0.35, cy - r * 0.4, r * 0.18, withAlpha(st::kWhite, 180));
}

// The first letter of "ball" in each language ("tip.ball_letter"), so that the guess tip shows a right
// answer; the pick tip's locked and open letters ("tip.pick_locked", "tip.pick_open").
constexpr paint::Localised kBallLetter{"tip.ball_letter"};
constexpr paint::Localised kPickLocked{"tip.pick_locked"}, kPickOpen{"tip.pick_open"};

void tipScene(engine::Game& game, Canvas& c, Tip tip, int frame) {
  platform::Renderer& r = game.renderer();
  const double cy = 118;
  switch (tip) {
    case Tip::Review:
      paint::outlinedText(c, r, "Aa", 92, 190, cy, st::kRed, 200);
      card(c, 400, cy, 130);
      apple(c, 400, cy + 6, 38);
      paint::pointingHand(c, 420, cy + 22, 0.9, true, true);
      break;
    case Tip::Play: {
      paint::outlinedText(c, r, "A", 110, 170, cy + 6, st::kRed, 160);
      paint::outlinedText(c, r, "A", 110, 430, cy + 6, mix(st::kSky, st::kWhite, 0.7), 160);
      for (double x = 230; x < 370; x += 22) c.line(x, cy - 44, x + 11, cy - 44, 6, st::kOrange);
      double head[6] = {372, cy - 56, 392, cy - 44, 372, cy - 32};
      c.polygon(head, 3, st::kOrange);
      paint::pointingHand(c, 176, cy + 20, 0.9, true, false);
      break;
    }
    case Tip::Guess:
      paint::outlinedText(c, r, paint::text(game, kBallLetter, frame), 100, 150, cy + 6, st::kBlue, 140);
      card(c, 310, cy, 120);
      apple(c, 310, cy + 6, 34);
      card(c, 460, cy, 120);
      ball(c, 460, cy, 38);
      paintCheckMark(c, 505, cy - 46, 22);
      paint::pointingHand(c, 474, cy + 20, 0.85, true, true);
      break;
    case Tip::Pick: {
      // A locked tile beside an open one that bubbles, and the hand tapping the open one.
      card(c, 200, cy, 110);
      paint::outlinedText(c, r, paint::text(game, kPickLocked, frame), 64, 200, cy, mix(st::kInk, st::kWhite, 0.55),
                          100);
      c.roundRect(218, cy + 14, 30, 24, 6, st::kOrange);
      c.line(224, cy + 14, 224, cy + 4, 5, st::kInk), c.line(242, cy + 14, 242, cy + 4, 5, st::kInk);
      c.line(224, cy + 4, 242, cy + 4, 5, st::kInk);
      card(c, 380, cy, 130);
      paint::outlinedText(c, r, paint::text(game, kPickOpen, frame), 80, 380, cy, st::kRed, 120);
      for (const auto& [bx, by, br] : {std::tuple{318.0, cy - 58, 10.0}, {450.0, cy - 48, 13.0}, {458.0, cy + 30, 8.0},
                                        {330.0, cy + 56, 7.0}, {398.0, cy - 74, 6.0}}) {
        c.circle(bx, by, br, withAlpha(st::kSky, 200));
        c.circle(bx - br * 0.35, by - br * 0.35, br * 0.3, withAlpha(st::kWhite, 220));
      }
      paint::pointingHand(c, 400, cy + 24, 0.9, true, true);
      break;
    }
  }
}

std::unique_ptr<engine::Sprite> helpTip(engine::Game& game, const std::string& name, Tip tip) {
  std::vector<platform::Image> frames;
  const TipText& text = kTipTexts[static_cast<int>(tip)];
  for (int f = 0; f < paint::frameCount(game); ++f) {
    Canvas c(kTipW, kTipH);
    paint::panel(c, 0, 0, kTipW, kTipH);
    tipScene(game, c, tip, f);
    paint::fittedText(c, game.renderer(), paint::text(game, text.title, f), st::kTitleSize - 10, true, kTipW / 2.0, 250,
                      st::kInk, kTipW - 80);
    paint::fittedText(c, game.renderer(), paint::text(game, text.body, f), st::kLabelSize, false, kTipW / 2.0, 300,
                      paint::lighter(st::kInk, 0.2), kTipW - 80);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kTipW / 2.0, kTipH / 2.0);
}


std::unique_ptr<engine::Sprite> generate(engine::Game& game, const std::string& name) {
  if (name == kReviewHelpTip) return helpTip(game, name, Tip::Review);
  if (name == kPlayHelpTip) return helpTip(game, name, Tip::Play);
  if (name == kGuessHelpTip) return helpTip(game, name, Tip::Guess);
  if (name == kPickHelpTip) return helpTip(game, name, Tip::Pick);
  if (name == kReviewNextButton) return stepButton(name, +1);
  if (name == kReviewPrevButton) return stepButton(name, -1);
  if (name == kGuessDoor) return door(name);
  return nullptr;
}

}  // namespace

// Files are tried before generators, so a readable picture of the same name in the content folder
// replaces the art painted here.
void addGamesArt(engine::Game& game) { game.service<Catalogue>().addGenerator(generate); }

}  // namespace art
