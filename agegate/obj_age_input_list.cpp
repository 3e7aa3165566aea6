/*
 * Scrolls a column of years by finger and hands the chosen one to the age gate's window. offset is
 * the scroll position, 80 units to a row, and age is the row nearest the middle, which is not
 * always the age in years. While a finger holds the list, onStep takes the speed from its
 * movement; on release, the planners of year_rows give a shift and a speed that end the coast on a
 * row. open must follow creation, since it sets the range, the title and the buttons.
 */
#include "agegate/obj_age_input_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "agegate/obj_age_input_btn.h"
#include "agegate/obj_age_input_window.h"
#include "agegate/year_rows.h"
#include "art/age_gate_art.h"
#include "engine/game.h"

namespace agegate {

namespace {
constexpr double kTitleDy = -180, kButtonDx = 85, kButtonDy = 155;
constexpr double kHoldHalfW = 90, kHoldHalfH = 100;
constexpr double kBandHalfW = 90, kBandTop = -75, kBandBottom = 105, kFade = 20, kRowHalfH = 22;
constexpr double kLineAbove = -41, kLineBelow = 40, kLineWidth = 4;
constexpr int kRowSize = 50;
constexpr platform::Rgba kBlack{0, 0, 0, 255}, kGrey{128, 128, 128, 255};
}  // namespace

void obj_age_input_list::open(bool firstChoice, int chosenAge) {
  auto& g = game();
  first_choose = firstChoice;
  total_years = firstChoice ? kLastRowFirstChoice : kLastRow;
  // The placeholder row 14 gives offset 1120. In a later choice row and age are the same number,
  // so the chosen age serves directly as the row. kSpace must equal kRowSpace, by which the coasts
  // are planned.
  offset = (firstChoice ? kPlaceholderRow : std::clamp(chosenAge, 0, total_years)) * kSpace;
  age = static_cast<int>(std::lround(offset / kSpace));
  title_.make(g, "txt2_0", currentAgeTexts(g).title, 60, 5, 300);
  g.create<obj_age_input_btn>(x - kButtonDx, y + kButtonDy, depth() - 1)->setType(kCancel);
  g.create<obj_age_input_btn>(x + kButtonDx, y + kButtonDy, depth() - 1)->setType(kOk);
}

void obj_age_input_list::onDestroy() {
  title_.release(game());
  game().each<obj_age_input_btn>([](obj_age_input_btn& b) { b.destroy(); });
}

void obj_age_input_list::onPressed() {
  // The list is hit anywhere on the page, but only a press within 90 by 100 units of its centre
  // takes hold of the rows.
  if (md || std::abs(mt_mouse_x - x) > kHoldHalfW || std::abs(mt_mouse_y - y) > kHoldHalfH) return;
  md = true;
  scroll = false;
  pressY_ = lastY_ = mt_mouse_y;
}

void obj_age_input_list::onStep() {
  const double bottom = total_years * kSpace;
  if (md) {
    // Twice the finger's movement, before the loss of 2 below: a finger moving up 10 units in a
    // frame scrolls the rows by 18, one moving 1 unit not at all. A finger at rest gives 0, so
    // taking hold also stops a coast.
    speed = 2 * (lastY_ - mt_mouse_y);
    if ((offset <= 0 && speed < 0) || (offset >= bottom && speed > 0)) speed = 0;
    if (std::abs(mt_mouse_y - pressY_) > kDragDistance) scroll = true;
    lastY_ = mt_mouse_y;
  }
  if (speed != 0) {
    // The loss comes before the move, as coastTravel assumes: a starting speed of 10 moves 8, 6, 4
    // and 2, together 20 = 5 × 4.
    const double slower = speed - (speed > 0 ? 2 : -2);
    if ((slower > 0) != (speed > 0) || slower == 0) {
      speed = 0;
    } else {
      speed = slower;
      offset += speed;
      // At an end: stop there, and let the motion end next frame.
      if (offset <= 0) offset = 0, speed = -1;
      else if (offset >= bottom) offset = bottom, speed = 1;
    }
  }
  age = static_cast<int>(std::lround(offset / kSpace));
}

void obj_age_input_list::onGlobalRelease() {
  if (!md) return;
  md = false;
  // For a tap 80 units below the centre with a row in the middle, the plan is a shift of 8 and a
  // speed of 18, whose coast of 72 completes the row.
  const Coast coast = scroll ? planDragCoast(offset, speed) : planTapCoast(offset, pressY_ - y);
  offset = std::clamp(offset + coast.shift, 0.0, total_years * kSpace);
  speed = coast.speed;
}

void obj_age_input_list::onUser(int index) {
  if (index == kCancel) {
    destroy();
    return;
  }
  // OK is ignored while the list is held or moving, or while the placeholder is in the middle; the
  // list then stays open.
  if (index != kOk || md || speed != 0 || (first_choose && age == kPlaceholderRow)) return;
  if (auto* window = game().first<obj_age_input_window>()) {
    // Rows after the placeholder are one ahead of the age: row 30 of a first choice gives 29.
    window->age = rowAge(age, first_choose);
    window->start = false;
  }
  destroy();
}

void obj_age_input_list::onDraw() {
  auto& g = game();
  const auto& v = g.views()[0];
  g.draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, {128, 128, 128, 255}, 0.6);
  g.draw().sprite(g.sprites().find(art::kAgeListWindow), 0, x, y);
  title_.draw(g, x, y + kTitleDy, {255, 255, 255, 255});
  engine::TextLook look;
  look.size = kRowSize;
  look.bold = true;
  const int year = g.os().currentYear();
  // Two rows each way are enough: halfway between rows, the second one below can stand 120 units
  // down and still show faintly, while a third is at least 200 away.
  for (int r = age - 2; r <= age + 2; ++r) {
    if (r < 0 || r > total_years) continue;
    const double rowY = y + r * kSpace - offset;
    // Rows fade out over the band's outer 20 units and are gone once no part of them is inside it.
    const double inside = std::min(rowY - (y + kBandTop), (y + kBandBottom) - rowY);
    // With the list at rest, the row above the middle is 5 units outside the band and gets 17 /
    // 42, about 0.4; the row below is 25 inside and stays opaque.
    const double alpha = std::clamp((inside + kRowHalfH) / (kFade + kRowHalfH), 0.0, 1.0);
    if (alpha <= 0) continue;
    look.color = r == age ? kBlack : kGrey;
    g.draw().text(x, rowY, rowText(r, year, first_choose), look, alpha);
  }
  g.draw().line(x - kBandHalfW, y + kLineAbove, x + kBandHalfW, y + kLineAbove, kLineWidth, kBlack);
  g.draw().line(x - kBandHalfW, y + kLineBelow, x + kBandHalfW, y + kLineBelow, kLineWidth, kBlack);
}

}  // namespace agegate
