/*
 * Runs the age gate's page and holds its result, the pair start and age. Creating the window
 * pauses the sound and makes the confirm button and the link; a press on the year field, or on
 * confirm while no year is chosen, opens the list. The list writes age and clears start, after
 * which the field stops blinking and confirm can finish the gate. Destroying the window also
 * destroys the list, the button and the link.
 */
#include "agegate/obj_age_input_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "agegate/obj_age_input_confirm.h"
#include "agegate/obj_age_input_link.h"
#include "agegate/obj_age_input_list.h"
#include "analytics/send_event.h"
#include "art/age_gate_art.h"
#include "core/helpers.h"
#include "engine/game.h"

namespace agegate {

namespace {
constexpr double kConfirmDy = 140, kRequestDy = -180;
constexpr double kFieldHalfW = 150, kFieldHalfH = 100;  // where a press opens the list
constexpr double kLineAbove = -51, kLineBelow = 50, kLineLeft = -80, kLineRight = 78, kLineWidth = 5;
constexpr double kBlinkStep = 0.2;
constexpr double kRequestTopMargin = 46, kRequestGap = 12;  // under the link, above the field's upper line
constexpr int kYearSize = 60;
constexpr platform::Rgba kBlack{0, 0, 0, 255};
}  // namespace

void obj_age_input_window::onCreate() {
  auto& g = game();
  // The sound stays paused until the confirm button resumes it; destroying the window by another
  // route would leave it paused.
  g.audio().pauseAll();
  core::sd(g, "AGE WINDOW");
  analytics::send_event(g, "ads_counter", "age_gate", "age_request");
  request_.make(g, "txt1_0", currentAgeTexts(g).request, 30, 6, 800);
  g.create<obj_age_input_confirm>(x, y + kConfirmDy, depth() - 1);
  g.create<obj_age_input_link>(0, 0, depth() - 1);
}

void obj_age_input_window::onDestroy() {
  auto& g = game();
  request_.release(g);
  g.each<obj_age_input_list>([](obj_age_input_list& l) { l.destroy(); });
  g.each<obj_age_input_confirm>([](obj_age_input_confirm& c) { c.destroy(); });
  g.each<obj_age_input_link>([](obj_age_input_link& l) { l.destroy(); });
}

void obj_age_input_window::onStep() {
  // The sine in onDraw repeats every 2π / 0.2, about 31 frames. Once a year is chosen the phase
  // stands still and the field is drawn opaque.
  if (start) phase += kBlinkStep;
}

void obj_age_input_window::onPressed() {
  // The window is hit anywhere on the page, so the field's bounds are tested here; press keeps one
  // hold from opening the list again after it closes.
  if (press || std::abs(mt_mouse_x - x) > kFieldHalfW || std::abs(mt_mouse_y - y) > kFieldHalfH) return;
  press = true;
  if (!game().exists<obj_age_input_list>()) openList(start);
}

void obj_age_input_window::openList(bool firstChoice) {
  auto* list = game().create<obj_age_input_list>(x, y, depth() - 10);
  // Creation gives the list only its place and depth; open must follow at once to set its rows and
  // make its title and buttons. age matters only when firstChoice is false.
  list->open(firstChoice, age);
}

// The request stands 180 units above the centre; a long one (four lines in German) is moved down
// and, if need be, shrunk, so that it neither runs under the link nor over the year field.
void obj_age_input_window::drawRequest(double viewTop) {
  if (!request_.sprite) return;
  const double h = request_.sprite->height();
  const double top = viewTop + kRequestTopMargin, bottom = y + kLineAbove - kRequestGap;
  double cy = y + kRequestDy, scale = 1;
  // With the view's top at 0 and y at 287, the text has the room from 46 to 224. A picture 100
  // high fits around 107; one 140 high would start at 37, so it is centred at 135 in full size;
  // one 200 high is also shrunk to 178 / 200 = 0.89.
  if (cy - h / 2 < top || cy + h / 2 > bottom) {
    scale = std::min(1.0, (bottom - top) / h);
    cy = (top + bottom) / 2;
  }
  game().draw().sprite(request_.sprite, 0, x, cy, scale, scale, 0, kBlack);
}

// Gives the same year the list showed: row 30 of a first choice shows the current year − 29 and
// stores age 29.
int obj_age_input_window::chosenYear() { return game().os().currentYear() - age; }

void obj_age_input_window::onDraw() {
  auto& g = game();
  const auto& v = g.views()[0];
  g.draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, {255, 255, 255, 255});
  g.draw().line(x + kLineLeft, y + kLineAbove, x + kLineRight, y + kLineAbove, kLineWidth, kBlack);
  g.draw().line(x + kLineLeft, y + kLineBelow, x + kLineRight, y + kLineBelow, kLineWidth, kBlack);
  const double fieldAlpha = start ? 0.5 + 0.5 * std::sin(phase) : 1;
  g.draw().sprite(g.sprites().find(art::kAgeField), 0, x, y, 1, 1, 0, {255, 255, 255, 255}, fieldAlpha);
  drawRequest(v.y);
  engine::TextLook look;
  look.size = kYearSize;
  look.bold = true;
  look.color = kBlack;
  g.draw().text(x, y, start ? "----" : std::to_string(chosenYear()), look);
}

}  // namespace agegate
