/*
 * Builds the frame the grown-up pages have in common and the small parts they share: text lookup,
 * the back button, the link cards and two icons. Button labels are looked up at each draw and so
 * follow the session's language, while a title is gathered for all frames when the page is made.
 * Both kinds of button decide by mtHit whether a touch is theirs and change scene through
 * core::room_goter.
 */
#include "parents/corner_page.h"

#include "art/menu_paint.h"
#include "art/style.h"
#include "audio/sound_playback.h"
#include "core/helpers.h"
#include "core/language_records.h"
#include "core/session.h"
#include "input/obj_mtPool.h"
#include "ui/scene_backgrounds.h"
#include "ui/scene_title.h"

namespace parents {

namespace st = art::style;

namespace {
constexpr double kTitleY = 80, kBackX = 76, kBackY = 76, kButtonDepth = 40;
constexpr PageText kBack{"corner.back"};
}  // namespace

const char* pageText(engine::Game& game, int language, const PageText& text) {
  // The asked frame is tried first, then frame 0, English. With language 2 and a key that only
  // English has, the first pass runs through without a result and the second returns the English
  // text.
  for (int frame : {language, 0})
    for (const core::LanguageRecord& r : core::languageRecords(game).all()) {
      if (r.frame != frame) continue;
      auto it = r.texts.find(text.key);
      // The pointer leads into the record's own string, not a copy, so it is good only as long as
      // that string stays unchanged.
      if (it != r.texts.end()) return it->second.c_str();
    }
  return "";
}

const char* pageText(engine::Game& game, const PageText& text) {
  return pageText(game, core::session(game).languageIndex, text);
}

ui::TitleTexts pageTitles(engine::Game& game, const PageText& text) {
  ui::TitleTexts titles;
  // Added in frame order, so a title's place in the list is its frame number; a language without
  // the key gets the English title and does not shift those after it.
  for (int frame = 0; frame < art::paint::frameCount(game); ++frame) titles.emplace_back(pageText(game, frame, text));
  return titles;
}

void createCornerPage(engine::Game& game, ui::TitleTexts title) {
  game.create<input::obj_mtPool>(0, 0);
  game.create<ui::sceneTitle>(game.sceneWidth() / 2.0, kTitleY, ui::sceneTitle::kDepth, std::move(title));
  game.create<cornerBackButton>(kBackX, kBackY, kButtonDepth);
  game.create<ui::BackgroundLearn_2>(0, 0, ui::BackgroundLearn_2::kDepth);
}

void cornerBackButton::onCreate() { track_back_key = true; }

void cornerBackButton::onPressed() {
  audio::playClick(game());
  game().audio().stopAll();
  core::room_goter(game(), kCornerScene);
}

void cornerBackButton::onBackKey() {
  game().audio().stopAll();
  core::room_goter(game(), kCornerScene);
}

bool cornerBackButton::mtHit(double px, double py) const {
  // Squared distances are compared, which needs no root, and the rim counts as a hit: 44 to the
  // right at the same height gives 1936 <= 1936.
  return (px - x) * (px - x) + (py - y) * (py - y) <= kRadius * kRadius;
}

void cornerBackButton::onDraw() {
  auto& d = game().draw();
  d.circle(x, y + st::kShadowOffset, kRadius, st::kShadow);
  d.circle(x, y, kRadius, st::kInk);
  d.circle(x, y, kRadius - 5, st::kOrange);
  d.arrow(x + 18, y - 8, x - 20, y - 8, 16, 8, st::kWhite);
  engine::TextLook look;
  look.size = 15, look.bold = true, look.color = st::kWhite, look.maxWidth = static_cast<int>(2 * kRadius - 16);
  d.text(x, y + 22, pageText(game(), kBack), look);
}

void cornerPageLink::onPressed() {
  audio::playClick(game());
  core::room_goter(game(), scene_);
}

bool cornerPageLink::mtHit(double px, double py) const {
  return px >= x - kW / 2 && px <= x + kW / 2 && py >= y - kH / 2 && py <= y + kH / 2;
}

void cornerPageLink::onDraw() {
  auto& d = game().draw();
  const double l = x - kW / 2, t = y - kH / 2;
  d.roundRect(l, t + st::kShadowOffset, l + kW, t + kH + st::kShadowOffset, 24, st::kShadow);
  d.roundRect(l, t, l + kW, t + kH, 24, st::kInk);
  // The face lies 5 inside the ink shape on each side, which leaves the ink showing as a border.
  // An icon other than kChart gets the pink face and the microphone.
  d.roundRect(l + 5, t + 5, l + kW - 5, t + kH - 5, 20, icon_ == kChart ? st::kGreen : st::kPink);
  if (icon_ == kChart) drawChartIcon(game(), x, y - 12, 1, st::kWhite);
  else drawMicrophone(game(), x, y - 12, 1, st::kWhite);
  engine::TextLook look;
  look.size = 15, look.bold = true, look.color = st::kWhite, look.maxWidth = static_cast<int>(kW - 10);
  d.text(x, y + 24, pageText(game(), label_), look);
}

void drawMicrophone(engine::Game& game, double cx, double cy, double s, platform::Rgba color) {
  auto& d = game.draw();
  d.roundRect(cx - 8 * s, cy - 18 * s, cx + 8 * s, cy + 6 * s, 8 * s, color);
  d.ring(cx, cy - 2 * s, 13 * s, 3.5 * s, color);
  // The stem starts where the ring ends: the ring's centre is at cy - 2 and its radius 13, so its
  // lowest point is cy + 11 at scale 1.
  d.line(cx, cy + 11 * s, cx, cy + 18 * s, 3.5 * s, color);
  d.line(cx - 8 * s, cy + 18 * s, cx + 8 * s, cy + 18 * s, 3.5 * s, color);
}

void drawChartIcon(engine::Game& game, double cx, double cy, double s, platform::Rgba color) {
  auto& d = game.draw();
  const double heights[] = {14, 26, 18, 34};
  for (int i = 0; i < 4; ++i) {
    // Bars are 8 wide and start 11 apart, leaving gaps of 3: at scale 1 they begin at cx - 20, cx
    // - 9, cx + 2 and cx + 13.
    const double l = cx - 20 * s + i * 11 * s;
    d.rect(l, cy + 17 * s - heights[i] * s, l + 8 * s, cy + 17 * s, color);
  }
  d.line(cx - 23 * s, cy + 19 * s, cx + 23 * s, cy + 19 * s, 3 * s, color);
}

}  // namespace parents
