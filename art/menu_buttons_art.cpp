// The main menu's buttons: the four mode buttons, the parents' corner button with its hold hint,
// the lamp and the return-to-menu button.
#include <cmath>

#include "art/menu_art.h"
#include "art/menu_art_parts.h"
#include "art/menu_paint.h"

namespace art::parts {

namespace {

using paint::Localised;
using platform::Rgba;
namespace st = art::style;

// Keys into the texts of the language records. A key missing from both a language's own record and
// the first one yields an empty label, not an error.
constexpr Localised kTraceLabel{"menu.trace_label"};
constexpr Localised kReviewLabel{"menu.review_label"};
constexpr Localised kPlayLabel{"menu.play_label"};
constexpr Localised kGuessLabel{"menu.guess_label"};
constexpr Localised kParentsLabel{"menu.parents_label"};
constexpr Localised kHoldLabel{"menu.hold_label"};
constexpr Localised kMenuLabel{"menu.menu_label"};

// Built in the pencil's own axes: `along` runs from the tip up the shaft, `side` across it, and pt
// turns the pair into canvas coordinates. At -40 degrees the direction is about (0.77, -0.64), and
// as y grows downwards the shaft rises to the right of its tip.
void pencil(Canvas& c, double tipX, double tipY, double len, double angleDeg) {
  const double a = angleDeg * M_PI / 180, dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx, w = 9;
  auto pt = [&](double along, double side, double* out) {
    out[0] = tipX + dx * along + nx * side, out[1] = tipY + dy * along + ny * side;
  };
  // Each pt call fills two doubles, x then y, so the array offsets go up in twos, one step for
  // each corner.
  double body[8], cone[6], lead[6];
  pt(18, -w, body), pt(len, -w, body + 2), pt(len, w, body + 4), pt(18, w, body + 6);
  pt(0, 0, cone), pt(18, -w, cone + 2), pt(18, w, cone + 4);
  pt(0, 0, lead), pt(7, -3.5, lead + 2), pt(7, 3.5, lead + 4);
  // The ink goes first and is 2 * 9 + 6 = 24 wide under a body 18 wide, which leaves a rim of 3 on
  // either side. The lead shares its apex with the cone and has to follow it.
  c.line(tipX + dx * 9, tipY + dy * 9, tipX + dx * len, tipY + dy * len, 2 * w + 6, st::kInk);
  c.polygon(body, 4, st::kSun);
  c.polygon(cone, 3, Rgba{255, 224, 178, 255});
  c.polygon(lead, 3, st::kInk);
  c.line(tipX + dx * (len - 4), tipY + dy * (len - 4) - 0, tipX + dx * len, tipY + dy * len, 2 * w, st::kPink);
}

// Shadow, ink and body are stacked in that order, the body inset by 3 on every side to leave the
// rim. A tile of 40 gets a face of 34 and a letter of size 28, shrunk further if it is wider than
// the face.
void letterTile(Canvas& c, platform::Renderer& r, const char* letter, double cx, double cy, double size, Rgba body) {
  c.roundRect(cx - size / 2, cy - size / 2 + 3, size, size, 8, st::kShadow);
  c.roundRect(cx - size / 2, cy - size / 2, size, size, 8, st::kInk);
  c.roundRect(cx - size / 2 + 3, cy - size / 2 + 3, size - 6, size - 6, 6, body);
  paint::fittedText(c, r, letter, static_cast<int>(size * 0.7), true, cx, cy, st::kWhite, size - 6);
}

// Icons fill a box of about 140 by 66 centred on (cx, cy).
void traceIcon(Canvas& c, platform::Renderer& r, double cx, double cy) {
  paint::outlinedText(c, r, "A", 64, cx - 18, cy, st::kWhite, 80);
  // The dots climb from (cx - 52, cy + 26) to (cx - 16, cy - 22) and lie over the letter, so they
  // are painted after it.
  for (int k = 0; k < 5; ++k) c.circle(cx - 52 + k * 9, cy + 26 - k * 12, 3, st::kRed);  // the traced dots
  pencil(c, cx + 6, cy + 22, 62, -40);
}

void reviewIcon(Canvas& c, platform::Renderer& r, double cx, double cy) {
  letterTile(c, r, "A", cx - 24, cy + 14, 40, st::kRed);
  letterTile(c, r, "B", cx + 20, cy + 14, 40, st::kBlue);
  // C comes last because it overlaps the lower pair: its tile ends at cy - 2 while theirs begin at
  // cy - 6, so it stands in front of them.
  letterTile(c, r, "C", cx - 2, cy - 22, 40, st::kGreen);
}

void playIcon(Canvas& c, platform::Renderer& r, double cx, double cy) {
  // The translucent letter on the right is the place the bright one on the left is headed for,
  // with the arrow between them. The arrow's shaft runs 2 units into its head, to cx + 10 against
  // a base at cx + 8, so no gap shows.
  paint::fittedText(c, r, "B", 66, true, cx + 26, cy + 2, paint::withAlpha(st::kInk, 90), 80);
  paint::outlinedText(c, r, "B", 56, cx - 30, cy - 4, st::kSun, 70);
  c.line(cx - 6, cy + 22, cx + 10, cy + 22, 5, st::kInk);
  double head[6] = {cx + 18, cy + 22, cx + 8, cy + 14, cx + 8, cy + 30};
  c.polygon(head, 3, st::kInk);
}

void guessIcon(Canvas& c, platform::Renderer& r, double cx, double cy) {
  c.roundRect(cx - 48, cy - 30, 66, 62, 10, st::kInk);
  c.roundRect(cx - 45, cy - 27, 60, 56, 8, st::kWhite);
  c.circle(cx - 15, cy + 6, 17, st::kRed);  // an apple
  c.circle(cx - 21, cy, 5, paint::withAlpha(st::kWhite, 150));
  c.line(cx - 15, cy - 10, cx - 12, cy - 20, 4, Rgba{121, 85, 72, 255});
  c.circle(cx - 6, cy - 17, 6, st::kGreen);
  // The disc reaches left to cx + 12 and the card right to cx + 18, so the disc has to be painted
  // after the card to lie on top of it.
  c.circle(cx + 36, cy - 4, 24, st::kInk);
  c.circle(cx + 36, cy - 4, 21, st::kSun);
  paint::fittedText(c, r, "?", 36, true, cx + 36, cy - 4, st::kInk, 30);
}

using Icon = void (*)(Canvas&, platform::Renderer&, double, double);

// The four modes differ only in icon, colour and label; size, layout and origin are shared here.
// Frames are pushed in the order of the language frame numbers, so a frame's index is the number
// that picks its language. The icon box, 66 high around y 46, ends at 79, above the label centred
// on y 96.
std::unique_ptr<engine::Sprite> modeButton(engine::Game& game, const std::string& name, Icon icon, Rgba body,
                                           const Localised& label) {
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kModeButtonW, kModeButtonH);
    paint::buttonFace(c, 0, 0, kModeButtonW, kModeButtonH, st::kButtonRadius, body);
    icon(c, game.renderer(), kModeButtonW / 2.0, 46);
    paint::outlinedText(c, game.renderer(), paint::text(game, label, lang), 21, kModeButtonW / 2.0, kModeButtonH - 28,
                        st::kWhite, kModeButtonW - 22);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kModeButtonW / 2.0, kModeButtonH / 2.0);
}

// Eight spokes, 45 degrees apart, run from half the radius to the full one. The disc of 0.78 r
// then hides their inner ends and leaves only the teeth showing. The hole is white whatever the
// colour.
void gear(Canvas& c, double cx, double cy, double r, Rgba color) {
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4;
    c.line(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.36,
           color);
  }
  c.circle(cx, cy, r * 0.78, color);
  c.circle(cx, cy, r * 0.3, st::kWhite);
}

std::unique_ptr<engine::Sprite> parentsButton(engine::Game& game, const std::string& name) {
  constexpr int kW = 124, kH = 96;
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kW, kH);
    paint::buttonFace(c, 0, 0, kW, kH, st::kButtonRadius, st::kPurple);
    // The ink gear lies 2 lower and is 3 larger than the yellow one, so its edge shows about 1
    // above and 5 below, like a thick rim. Its white hole vanishes under the yellow disc.
    gear(c, kW / 2.0, 34, 20, st::kInk);
    gear(c, kW / 2.0, 32, 17, st::kSun);
    paint::outlinedText(c, game.renderer(), paint::text(game, kParentsLabel, lang), 18, kW / 2.0, kH - 26, st::kWhite,
                        kW - 16);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kW / 2.0, kH / 2.0);
}

// A speech bubble whose tail points up at its right end; origin at the tail's tip.
std::unique_ptr<engine::Sprite> holdHint(engine::Game& game, const std::string& name) {
  constexpr int kW = 230, kH = 74, kTailX = 190;
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kW, kH);
    double tail[6] = {kTailX - 14.0, 20, kTailX + 14.0, 20, kTailX + 4.0, 0};
    c.polygon(tail, 3, st::kInk);
    c.roundRect(0, 14, kW, kH - 14, 22, st::kInk);
    c.roundRect(4, 18, kW - 8, kH - 22, 18, st::kPaper);
    // Painted after the paper bubble on purpose: its base at y 22 lies inside the paper, so it
    // wipes out the ink rim between y 14 and 18 and joins the tail to the bubble.
    double inner[6] = {kTailX - 9.0, 22, kTailX + 9.0, 22, kTailX + 4.0, 6};
    c.polygon(inner, 3, st::kPaper);
    // Centred on the bubble's body alone, 14 + 60 / 2 = 44, not on the frame, whose top 14 units
    // belong to the tail.
    paint::fittedText(c, game.renderer(), paint::text(game, kHoldLabel, lang), st::kBodySize, true, kW / 2.0,
                      14 + (kH - 14) / 2.0, st::kInk, kW - 30);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kTailX + 4.0, 0);
}

// The lit lamp: bulb and glow under the shade that the menu's backdrop always shows.
std::unique_ptr<engine::Sprite> litLamp(const std::string& name) {
  constexpr int kS = 180;
  Canvas c(kS, kS);
  // Six faint discs of radius 84 down to 14 overlap, so the middle receives all six layers and the
  // outer edge just one, which makes the glow fade outwards.
  for (int k = 6; k >= 1; --k) c.circle(kS / 2.0, kS / 2.0 + 10, 14.0 * k, paint::withAlpha(st::kSun, 26));
  c.circle(kS / 2.0, kS / 2.0 + 6, 18, st::kInk);
  c.circle(kS / 2.0, kS / 2.0 + 6, 15, Rgba{255, 245, 157, 255});
  c.circle(kS / 2.0 - 5, kS / 2.0 + 1, 5, st::kWhite);
  for (int k = 0; k < 8; ++k) {
    // The angles start at 22.5 degrees and grow by 20.25 to 164.25. All of them have a positive
    // sine, so no ray points upwards.
    const double a = M_PI / 8 + k * M_PI / 8 * 0.9 + M_PI / 2 * 0;  // rays fanning downwards
    const double ca = std::cos(a), sa = std::sin(a);
    c.line(kS / 2.0 + ca * 30, kS / 2.0 + 6 + sa * 30, kS / 2.0 + ca * 46, kS / 2.0 + 6 + sa * 46, 5, st::kSun);
  }
  return paint::sprite(name, {c.take()}, kS / 2.0, kS / 2.0);
}

std::unique_ptr<engine::Sprite> menuButton(engine::Game& game, const std::string& name) {
  constexpr int kW = 104, kH = 104;
  std::vector<platform::Image> frames;
  for (int lang = 0; lang < paint::frameCount(game); ++lang) {
    Canvas c(kW, kH);
    paint::buttonFace(c, 0, 0, kW, kH, kW / 2.0, st::kOrange);
    // A little house: the way home to the menu.
    double roof[6] = {kW / 2.0, 16, kW / 2.0 - 30, 44, kW / 2.0 + 30, 44};
    c.polygon(roof, 3, st::kInk);
    double roofIn[6] = {kW / 2.0, 22, kW / 2.0 - 23, 42, kW / 2.0 + 23, 42};
    c.polygon(roofIn, 3, st::kRed);
    // The walls cover the roof's lowest strip, and as the paper starts at y 44, the ink from 42 to
    // 44 stays as a line under the eaves. Door and paper both end at y 67, so the door stands on
    // the floor.
    c.roundRect(kW / 2.0 - 20, 42, 40, 28, 4, st::kInk);
    c.roundRect(kW / 2.0 - 17, 44, 34, 23, 3, st::kPaper);
    c.roundRect(kW / 2.0 - 6, 52, 12, 15, 3, st::kBlue);
    paint::outlinedText(c, game.renderer(), paint::text(game, kMenuLabel, lang), 18, kW / 2.0, kH - 22, st::kWhite,
                        kW - 24);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kW / 2.0, kH / 2.0);
}

// A door standing open: leave the game.
std::unique_ptr<engine::Sprite> quitButton(const std::string& name) {
  constexpr int kS = 96;
  Canvas c(kS, kS);
  paint::buttonFace(c, 0, 0, kS, kS, kS / 2.0, st::kRed);
  c.roundRect(30, 20, 36, 50, 4, st::kInk);
  c.roundRect(34, 24, 28, 46, 2, st::kPaper);
  // The hinge edge at x 34 matches the opening, from y 24 to 70, while the free edge at x 52 runs
  // lower, from 30 to 74. That slant makes the leaf look swung open.
  double door[8] = {34, 24, 52, 30, 52, 74, 34, 70};
  c.polygon(door, 4, Rgba{161, 110, 76, 255});
  c.circle(48, 50, 2.5, st::kSun);
  return paint::sprite(name, {c.take()}, kS / 2.0, kS / 2.0);
}

}  // namespace

// Names are compared whole, and each builder passes the name on to its sprite. A new picture needs
// its own line here, or the request ends in nullptr.
std::unique_ptr<engine::Sprite> menuButtons(engine::Game& game, const std::string& name) {
  if (name == "spr_menu_mode_trace") return modeButton(game, name, traceIcon, st::kOrange, kTraceLabel);
  if (name == "spr_menu_mode_review") return modeButton(game, name, reviewIcon, st::kTeal, kReviewLabel);
  if (name == "spr_menu_mode_play") return modeButton(game, name, playIcon, st::kBlue, kPlayLabel);
  if (name == "spr_menu_mode_guess") return modeButton(game, name, guessIcon, st::kPink, kGuessLabel);
  if (name == "spr_menu_parents") return parentsButton(game, name);
  if (name == "spr_hold_hint") return holdHint(game, name);
  if (name == "spr_menu_lamp") return litLamp(name);
  if (name == "spr_menu_button") return menuButton(game, name);
  if (name == "spr_quit_button") return quitButton(name);
  return nullptr;
}

}  // namespace art::parts
