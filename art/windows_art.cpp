// The exit and rating windows, their buttons, the close cross and the dim layer.
#include <cmath>
#include <functional>

#include "art/menu_art.h"
#include "art/menu_art_parts.h"
#include "art/menu_paint.h"
#include "core/language_records.h"

namespace art::parts {

namespace {

using paint::Localised;
using platform::Rgba;
namespace st = art::style;

// The exit window and its leave button take the frames of the records' "exitWindow" (ru 0, en 1,
// es 2, pt 3); the stay button those of "exitNo" (ru 0, en and es 1, "No" in both, pt 2).
constexpr Localised kExitQuestion{"exit.question"};
constexpr Localised kExitSub{"exit.sub"};
constexpr Localised kLeave{"exit.leave"};
constexpr Localised kStay{"exit.stay"};
constexpr int core::FrameRecord::*kExitFrames = &core::FrameRecord::exitWindow;
constexpr int core::FrameRecord::*kStayFrames = &core::FrameRecord::exitNo;
// These counts are fixed, unlike paint::frameCount, and must exceed the highest frame number the
// records use for that kind. A language given exit frame 4 would need a count of 5.
constexpr int kExitWindowFrames = 4, kStayFrameCount = 3;

// The text of the first language (in frame order) whose frame of this kind is f.
std::string textOfFrame(engine::Game& game, const Localised& label, int core::FrameRecord::*kind, int f) {
  // For stay frame 1, shared by en and es, the search stops at en, which comes first, and its text
  // is painted for both.
  for (const core::LanguageRecord& r : core::languageRecords(game).all())
    if (r.frames.*kind == f) return paint::text(game, label, r.frame);
  // A frame that no record uses gets an empty text; its picture is still painted, which keeps the
  // later frames at their numbers.
  return {};
}

// The rating pictures have one frame per language in plain language order, so their texts need no
// search through the records.
constexpr Localised kRateTitle{"rate.rate_title"};
constexpr Localised kRateBody{"rate.rate_body"};
constexpr Localised kRateYes{"rate.rate_yes"};
constexpr Localised kRateNo{"rate.rate_no"};

constexpr int kBtnW = 160, kBtnH = 84, kWideBtnW = 200;
// Shared by the cross and by the notch cut for it, which is 6 units larger: changing it here keeps
// the two in step.
constexpr double kCrossR = 28;

// A smiling sun peeking over the window's title.
void sunFace(Canvas& c, double cx, double cy, double r) {
  // Twelve rays, 30 degrees apart, go first because the inked disc then covers their inner ends:
  // at r = 28 they start at 29.4 units, and the disc reaches 32.
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    c.line(cx + std::cos(a) * r * 1.05, cy + std::sin(a) * r * 1.05, cx + std::cos(a) * r * 1.45,
           cy + std::sin(a) * r * 1.45, r * 0.22, st::kOrange);
  }
  c.circle(cx, cy, r + 4, st::kInk);
  c.circle(cx, cy, r, st::kSun);
  c.circle(cx - r * 0.35, cy - r * 0.15, r * 0.12, st::kInk);
  c.circle(cx + r * 0.35, cy - r * 0.15, r * 0.12, st::kInk);
  c.circle(cx - r * 0.55, cy + r * 0.25, r * 0.14, paint::withAlpha(st::kPink, 160));
  c.circle(cx + r * 0.55, cy + r * 0.25, r * 0.14, paint::withAlpha(st::kPink, 160));
  // Two strokes meeting at the lowest point make the smile; y grows downward, so the larger offset
  // is the lower one.
  c.line(cx - r * 0.3, cy + r * 0.35, cx, cy + r * 0.5, r * 0.1, st::kInk);
  c.line(cx, cy + r * 0.5, cx + r * 0.3, cy + r * 0.35, r * 0.1, st::kInk);
}

// Makes the pixels of a disc fully transparent, leaving an inked rim: the notch the cross sits in.
void notch(Canvas& c, double cx, double cy, double r) {
  auto& img = c.image();
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // Distances are taken from the middle of each pixel, hence the 0.5, so the hole is even on
      // all sides of its centre.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // A zero pixel has neither colour nor alpha, so the disc becomes a real hole, whatever was
      // painted there before.
      if (d < r) img.pixels[static_cast<size_t>(y) * img.w + x] = 0;
    }
  // The rim comes after the clearing, which would otherwise cut away its inner edge.
  c.ring(cx, cy, r + 2, 5, st::kInk);
}

std::unique_ptr<engine::Sprite> exitWindow(engine::Game& game, const std::string& name) {
  constexpr int kW = kExitWindowW, kH = kExitWindowH, kIn = kExitPanelInset;
  std::vector<platform::Image> frames;
  for (int f = 0; f < kExitWindowFrames; ++f) {
    Canvas c(kW, kH);
    // The inset is left at the top and the sides but not at the bottom, where the panel reaches
    // the end of the canvas.
    paint::panel(c, kIn, kIn, kW - 2 * kIn, kH - kIn);
    sunFace(c, kW / 2.0, kIn + 40, 28);
    paint::fittedText(c, game.renderer(), textOfFrame(game, kExitQuestion, kExitFrames, f), st::kTitleSize - 12, true,
                      kW / 2.0, kIn + 100, st::kInk, kW - 2 * kIn - 60);
    // Above the buttons, which stand 70 units below the window's centre.
    paint::fittedText(c, game.renderer(), textOfFrame(game, kExitSub, kExitFrames, f), st::kBodySize, false, kW / 2.0,
                      kIn + 140, paint::lighter(st::kInk, 0.25), kW - 2 * kIn - 60);
    // Must follow the panel and the texts, as anything painted later could fill the hole again.
    // The cross itself is a separate sprite, to be placed over this point.
    notch(c, kW - 45, 50, kCrossR + 6);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kW / 2.0, kH / 2.0);
}

// Asks label for the text of each frame, so one painter serves both buttons numbered by the
// records and buttons numbered by language. The function is used only during this call and is not
// kept.
std::unique_ptr<engine::Sprite> textButton(engine::Game& game, const std::string& name,
                                           const std::function<std::string(int)>& label, int count, Rgba body, int w) {
  std::vector<platform::Image> frames;
  for (int f = 0; f < count; ++f) {
    Canvas c(w, kBtnH);
    paint::buttonFace(c, 0, 0, w, kBtnH, st::kButtonRadius, body);
    paint::outlinedText(c, game.renderer(), label(f), st::kLabelSize, w / 2.0, (kBtnH - st::kShadowOffset) / 2.0,
                        st::kWhite, w - 30);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), w / 2.0, kBtnH / 2.0);
}

std::unique_ptr<engine::Sprite> cross(const std::string& name) {
  constexpr int kS = 64;
  Canvas c(kS, kS);
  // The cross is centred 2 units above the middle of its sprite, at 30 of 64, so with a radius of
  // 28 it leaves 2 units above and 6 below.
  paint::crossMark(c, kS / 2.0, kS / 2.0 - 2, kCrossR);
  return paint::sprite(name, {c.take()}, kS / 2.0, kS / 2.0);
}

std::unique_ptr<engine::Sprite> ratingWindow(engine::Game& game, const std::string& name) {
  constexpr int kW = kRatingWindowW, kH = kRatingWindowH;
  std::vector<platform::Image> frames;
  for (int f = 0; f < paint::frameCount(game); ++f) {
    Canvas c(kW, kH);
    paint::panel(c, 0, 0, kW, kH);
    for (int k = 0; k < 5; ++k) {
      // Stars stand 58 units apart around the middle, from -116 to 116, and the third is raised by
      // 8, to 54.
      const double cx = kW / 2.0 + (k - 2) * 58, cy = 62 - (k == 2 ? 8 : 0);
      // Three layers make a star: a shadow 3 units lower, an inked star, and a smaller yellow one
      // that leaves the ink as its outline.
      paint::star(c, cx, cy + 3, 27, 12, st::kShadow);
      paint::star(c, cx, cy, 27, 12, st::kInk);
      paint::star(c, cx, cy, 21, 9, st::kSun);
    }
    paint::fittedText(c, game.renderer(), paint::text(game, kRateTitle, f), st::kTitleSize - 14, true, kW / 2.0, 140,
                      st::kInk, kW - 90);
    paint::fittedText(c, game.renderer(), paint::text(game, kRateBody, f), st::kBodySize, false, kW / 2.0, 190,
                      paint::lighter(st::kInk, 0.25), kW - 70);
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kW / 2.0, kH / 2.0);
}

std::unique_ptr<engine::Sprite> dim(const std::string& name) {
  Canvas c(kDimW, kDimH);
  // The layer is fully opaque, so any see-through effect has to come from how the sprite is drawn.
  // Its origin is the top left corner, while the other pictures here have theirs in the middle.
  c.clear({0, 0, 0, 255});
  return paint::sprite(name, {c.take()}, 0, 0);
}

}  // namespace

std::unique_ptr<engine::Sprite> windows(engine::Game& game, const std::string& name) {
  if (name == "spr_exit_window") return exitWindow(game, name);
  // The returned functions hold references to the game and the label. The labels are constants of
  // this namespace and outlive them; a label made on the stack would have to last until textButton
  // has finished.
  auto ofFrame = [&game](const Localised& label, int core::FrameRecord::*kind) {
    return [&game, &label, kind](int f) { return textOfFrame(game, label, kind, f); };
  };
  auto inOrder = [&game](const Localised& label) {
    return [&game, &label](int f) { return paint::text(game, label, f); };
  };
  // The leave button uses the same frame kind as the window, so one number from the record fits
  // both; the stay button has its own numbers and needs its own lookup.
  if (name == "spr_exit_btn") return textButton(game, name, ofFrame(kLeave, kExitFrames), kExitWindowFrames, st::kOrange, kBtnW);
  if (name == "spr_exit_window_no")
    return textButton(game, name, ofFrame(kStay, kStayFrames), kStayFrameCount, st::kGreen, kBtnW);
  if (name == "spr_cross") return cross(name);
  if (name == "spr_rating_window") return ratingWindow(game, name);
  if (name == "spr_rating_yes")
    return textButton(game, name, inOrder(kRateYes), paint::frameCount(game), st::kGreen, kWideBtnW);
  if (name == "spr_rating_no")
    return textButton(game, name, inOrder(kRateNo), paint::frameCount(game), st::kBlue, kWideBtnW);
  if (name == "spr_dim") return dim(name);
  return nullptr;
}

}  // namespace art::parts
