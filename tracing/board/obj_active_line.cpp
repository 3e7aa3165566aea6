/*
 * Turns the finger's position into progress along a list of points, paints what is traced and runs
 * the stars once a copy is done. onStep moves fixed_pos up within the segment at active_point;
 * advance goes on to the next segment, and completeLine asks obj_fig_list for the next line. When
 * there is none, go_stars and burst_stars send out a star for one line at a time, and endRun
 * passes the turn on until the next copy or the end of the stage is due. onDraw shows the
 * progress, with finished segments kept in a texture.
 */
#include "tracing/board/obj_active_line.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/path.h"
#include "engine/sprite.h"
#include "progress/progress_store.h"
#include "progress/tracing_help.h"
#include "tracing/board/obj_fig_list.h"
#include "tracing/board/obj_start_for_line.h"
#include "tracing/strokes/stroke_geometry.h"

namespace tracing {

namespace {
constexpr platform::Rgba kHint{255, 255, 0, 255};
constexpr double kPulseRadiusHigh = 14, kPulseRadiusLow = 10, kPulseRadiusStep = 0.5;
constexpr double kPulseAlphaHigh = 1, kPulseAlphaLow = 0.5, kPulseAlphaStep = 0.05;
constexpr double kTolerance = 1e-6;
constexpr double kCueSwell = 14;  // how much larger the cue's pulse grows
// The way of the line being traced: chevrons along what is left of it, and the line's number.
constexpr platform::Rgba kChevron{255, 255, 255, 255};
constexpr double kChevronSpacing = 34, kChevronFirst = 36, kChevronArm = 9, kChevronWidth = 4;
constexpr double kChevronAlpha = 0.85;
constexpr platform::Rgba kNumberDisc{0x80, 0x4C, 0x08, 255};
constexpr double kNumberRadius = 14, kNumberGap = 36;
constexpr double kLightRadius = 8;
constexpr double kLightStepMicros = 125000;
constexpr int kLightPause = 3;
constexpr double kStarPointSpeed = 10;  // percent of the star's path speed
constexpr int kDoneMark = 100;          // added to a line's number once its star has run

double segmentLength(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Moves v by step towards its bound, turning round on the frame after it reached one.
void pulse(double& v, bool& down, double low, double high, double step) {
  // The bound is tested before the step, so rcur goes 14, 13.5 and so on to 10, then 10.5. The
  // tolerance matters for alphaCur: steps of 0.05 are inexact in binary and could end just above
  // 0.5, then go on to 0.45.
  if (down && v <= low + kTolerance)
    down = false;
  else if (!down && v >= high - kTolerance)
    down = true;
  v += down ? -step : step;
}
}  // namespace

void obj_active_line::onCreate() { mt_global = true; }

void obj_active_line::onGlobalPress() {
  md = true;
  // obj_fig_list::holdPress compares this frame with the end of the last copy to decide whether a
  // finger still down counts for the next one.
  press_frame = game().frame();
}

void obj_active_line::onDestroy() {
  // renderCompleted creates this target for the line alone, so the line must free it; 0 means none
  // was made.
  if (completed_) game().renderer().destroyTexture(completed_);
  completed_ = 0;
}

double obj_active_line::copyX() const { return bm_get_shift(my_fig, game().sceneWidth()); }

// numb and my_fig must be set first: they choose the stored line and the copy's x. Stored points
// are relative to the copy's centre, so (-20, 30) on a copy centred at (600, 400) becomes (580,
// 430). Fewer than two points may remain; startLine then destroys the line and tries the next.
void obj_active_line::load_active_line(const StrokeFile& file, int figure) {
  points.clear();
  const double ox = copyX(), oy = copyCentreY(game().sceneHeight());
  for (const Point& p : file.line(figure, numb)) {
    const Point placed{p.x + ox, p.y + oy};
    // Two equal points in a row would make a segment that can never be traced.
    if (!points.empty() && points.back().x == placed.x && points.back().y == placed.y) continue;
    points.push_back(placed);
  }
  ready = true;
}

bool obj_active_line::isDot() const {
  return points.size() == 2 && segmentLength(points[0], points[1]) < kDotLine;
}

double obj_active_line::current_pos() const {
  const std::size_t a = static_cast<std::size_t>(active_point);
  if (a + 1 >= points.size()) return 0;
  std::optional<Point> after;
  if (a + 2 < points.size()) after = points[a + 2];
  return tracing::current_pos(points[a], points[a + 1], after, {mt_mouse_x, mt_mouse_y});
}

double obj_active_line::get_active(int axis) const {
  const std::size_t a = static_cast<std::size_t>(active_point);
  if (a >= points.size()) return 0;
  // On the last point there is no next one, so both ends are that point.
  const Point end = a + 1 < points.size() ? points[a + 1] : points[a];
  const Point g = progress_point(points[a], end, fixed_pos);
  return axis == 1 ? g.x : g.y;
}

double obj_active_line::reach() const {
  const std::size_t a = static_cast<std::size_t>(active_point);
  const Point finger{mt_mouse_x, mt_mouse_y};
  if (a + 1 >= points.size()) return std::hypot(finger.x - get_active(1), finger.y - get_active(2));
  std::optional<Point> after;
  if (a + 2 < points.size()) after = points[a + 2];
  return tracing::reach(points[a], points[a + 1], after, fixed_pos, finger);
}

int obj_active_line::is_in_area() const { return reach() < kTraceRadius ? 0 : -1; }

void obj_active_line::onStep() {
  // Stands before the finished check because stars run on lines that are already finished.
  if (star_pos > -1) burst_stars();
  pulse(rcur, rcurDown_, kPulseRadiusLow, kPulseRadiusHigh, kPulseRadiusStep);
  pulse(alphaCur, alphaDown_, kPulseAlphaLow, kPulseAlphaHigh, kPulseAlphaStep);
  if (cuePulse_ > 0) --cuePulse_;
  if (finished || points.size() < 2) return;
  // Reach is measured from the traced end as the last frame left it, before fixed_pos moves.
  // watchStray comes before the return below because it must also count the frames off the line.
  drawing = md && is_in_area() == 0;
  if (progress::tracingHelpOn(game())) watchStray();
  if (!drawing) return;
  const double p = current_pos();
  if (p > fixed_pos) fixed_pos = p;
  // With three points the last segment is the one at active_point 1. It is done at 0.6, the others
  // at 0.98.
  const bool last = active_point == static_cast<int>(points.size()) - 2;
  if (fixed_pos >= kSegmentDone || (last && fixed_pos >= kLastSegmentDone)) advance();
}

void obj_active_line::watchStray() {
  auto& g = game();
  const auto a = static_cast<std::size_t>(active_point);
  const Point p1 = points[a], p2 = points[std::min(a + 1, points.size() - 1)];
  const double len = std::max(1e-9, segmentLength(p1, p2));
  // The finger projected on the segment's direction, in scene units from p1; negative when it is
  // behind the start.
  const double along = ((mt_mouse_x - p1.x) * (p2.x - p1.x) + (mt_mouse_y - p1.y) * (p2.y - p1.y)) / len;
  if (!md) {
    strayFrames_ = 0, backwards_ = 0, cuedThisStray_ = false;
    alongSegment_ = -1;
  } else if (!drawing) {
    if (++strayFrames_ >= g.frames(kStraySeconds) && !cuedThisStray_) cue();
    alongSegment_ = -1;  // coming back onto the line is no running back
  } else {
    strayFrames_ = 0;
    cuedThisStray_ = false;
    // A new segment measures from its own start: no running back in the step to it, nor in the
    // return onto the line.
    if (alongSegment_ != active_point) lastAlong_ = along, alongSegment_ = active_point;
    if (along < lastAlong_)
      backwards_ += lastAlong_ - along;
    else
      backwards_ = 0;
    // Backward steps add up until a frame without one clears the sum: along going 50, 40, 25, 18
    // gives 10, 25, 32, and 32 passes the limit of 30.
    if (backwards_ >= kBackwards) cue(), backwards_ = 0;
  }
  lastAlong_ = along;
}

void obj_active_line::cue() {
  auto& g = game();
  // Set before the checks below, so a stray whose cue falls in the quiet time does not ask again
  // on every frame.
  cuedThisStray_ = true;
  obj_fig_list* list = figList(g);
  if (!list) return;
  const auto quiet = static_cast<std::uint64_t>(g.frames(kCueSeconds));
  // The list keeps the frame for all its lines, so a new line does not restart the quiet time. 0
  // stands for no cue yet, hence a cue on frame 0 is stored as 1.
  if (list->last_cue_frame != 0 && g.frame() < list->last_cue_frame + quiet) return;
  list->last_cue_frame = std::max<std::uint64_t>(g.frame(), 1);
  cuePulse_ = kCueFrames;
  if (progress::gameProgress(g).getBool("sound")) g.sounds().play("snd_boop", kCueGain);
}

void obj_active_line::advance() {
  const int n = static_cast<int>(points.size());
  // With three points active_point goes 0, 1, 2, and arriving at 2 completes the line.
  if (active_point < n - 1) {
    ++active_point;
    fixed_pos = 0;
    completedDirty_ = true;
  }
  if (active_point == n - 1) completeLine();
}

void obj_active_line::completeLine() {
  auto& g = game();
  fixed_pos = 1;
  finished = true;
  obj_fig_list* list = figList(g);
  // startLine creates the next usable line at once; it gets the lower depth to lie in front of the
  // finished ones. Only without such a line is the copy done.
  if (obj_active_line* next = list ? list->startLine(numb + 1) : nullptr) {
    g.each<obj_active_line>([](obj_active_line& l) { l.setDepth(kDepth); });
    next->setDepth(kNewDepth);
    return;
  }
  if (progress::gameProgress(g).getBool("sound")) g.sounds().play("snd_magic");
  // Counted before the stars run, because finishStage gives no medals while copies_traced is 0.
  if (list) list->copyDone();
  go_stars(0);
}

void obj_active_line::onTimer(int index) {
  if (index == kNextButtonTimer) showNextButton(game());
}

void obj_active_line::make_path(engine::Path& path) {
  path.smooth = true;
  for (auto k = static_cast<std::size_t>(std::lround(star_pos)); k < points.size(); ++k) {
    path.add(points[k].x, points[k].y, kStarPointSpeed);
    star_pos += 1;
  }
}

void obj_active_line::burst_stars() {
  auto& g = game();
  // onStep calls this on every frame while star_pos is 0 or more; this check keeps it to one star
  // at a time.
  if (g.exists<obj_start_for_line>()) return;
  auto* star = g.create<obj_start_for_line>(points[0].x, points[0].y, obj_start_for_line::kDepth);
  star->line = id();
  make_path(star->path);
  // make_path has just raised star_pos to the number of points, so 2 means a two-point line, whose
  // star sits for a set time instead of running.
  if (star_pos == 2)
    star->setTimer(obj_start_for_line::kSitTimer, g.frames(obj_start_for_line::kSitSeconds));
  else
    star->pathStart(&star->path, obj_start_for_line::kPathSpeed);
}

void obj_active_line::go_stars(int n) {
  auto& g = game();
  obj_fig_list* list = figList(g);
  if (!list) return;
  obj_active_line* next = nullptr;
  g.each<obj_active_line>([&](obj_active_line& l) {
    if (l.my_fig == list->current_fig && l.numb >= n && l.numb < kDoneMark && (!next || l.numb < next->numb))
      next = &l;
  });
  // With no line left, copies 0 and 1 lead to the next copy and copy 2 ends the stage.
  if (next) {
    next->star_pos = 0;
  } else if (list->current_fig < 2) {
    list->setTimer(obj_fig_list::kNextCopyTimer, obj_fig_list::kNextCopyFrames);
  } else {
    finishStage(g, *this, kNextButtonTimer);
  }
}

void obj_start_for_line::endRun() {
  auto& g = game();
  pathStop();
  path.points.clear();
  destroy();
  g.each<obj_active_line>([this](obj_active_line& l) {
    if (l.id() != line) return;
    l.go_stars(l.numb + 1);
    l.star_pos = -2;
    l.numb += kDoneMark;
  });
}

// Drawing.

std::vector<obj_active_line::Chevron> obj_active_line::chevrons() const {
  // From the traced end on, one chevron every so often, each pointing along its segment.
  std::vector<Chevron> out;
  if (isDot() || finished || !progress::tracingHelpOn(game())) return out;
  const auto a = static_cast<std::size_t>(active_point);
  double walked = 0, next = kChevronFirst;
  Point from{get_active(1), get_active(2)};
  for (std::size_t k = a; k + 1 < points.size(); ++k) {
    const Point to = points[k + 1];
    const double len = segmentLength(from, to);
    const double ux = len > 0 ? (to.x - from.x) / len : 0, uy = len > 0 ? (to.y - from.y) / len : 0;
    // Distances run on across corners. With 50 left on this segment and 60 on the next, chevrons
    // stand at 36 and 70, the second one 20 into the next segment.
    for (; len > 0 && next < walked + len; next += kChevronSpacing)
      out.push_back({{from.x + ux * (next - walked), from.y + uy * (next - walked)}, ux, uy});
    walked += len;
    from = to;
  }
  return out;
}

void obj_active_line::drawWay() {
  auto& g = game();
  auto& d = g.draw();
  // One shape a chevron, fanned out from the notch inside its point: half the draws of two strokes.
  std::vector<platform::Vertex> fan(6);
  const auto at = [](Point p, double along, double across, double dx, double dy) {
    platform::Vertex v;
    v.x = static_cast<float>(p.x + along * dx - across * dy);
    v.y = static_cast<float>(p.y + along * dy + across * dx);
    return v;
  };
  for (const Chevron& c : chevrons()) {
    fan[0] = at(c.at, -kChevronWidth, 0, c.dx, c.dy);                                  // the notch
    fan[1] = at(c.at, -kChevronArm - kChevronWidth, kChevronArm, c.dx, c.dy);           // one arm, inside
    fan[2] = at(c.at, -kChevronArm, kChevronArm + kChevronWidth * 0.7, c.dx, c.dy);     // its outside
    fan[3] = at(c.at, kChevronWidth * 0.7, 0, c.dx, c.dy);                              // the point
    fan[4] = at(c.at, -kChevronArm, -kChevronArm - kChevronWidth * 0.7, c.dx, c.dy);    // the other arm, outside
    fan[5] = at(c.at, -kChevronArm - kChevronWidth, -kChevronArm, c.dx, c.dy);          // its inside
    d.polygon(fan, kChevron, kChevronAlpha);
  }
  // The line's number beside its start dot, behind it, when the letter has more than one line.
  const obj_fig_list* list = figList(g);
  if (!list || list->usable_lines < 2) return;
  const double len = segmentLength(points[0], points[1]);
  // The unit vector from the second point back to the first: a line from (100, 200) to (200, 200)
  // has its number at (64, 200).
  const double bx = len > 0 ? (points[0].x - points[1].x) / len : -1, by = len > 0 ? (points[0].y - points[1].y) / len : 0;
  const double nx = points[0].x + bx * kNumberGap, ny = points[0].y + by * kNumberGap;
  d.circle(nx, ny, kNumberRadius, kNumberDisc, 0.9);
  engine::TextLook look;
  look.size = 20;
  look.bold = true;
  look.color = kChevron;
  d.text(nx, ny, std::to_string(order), look);
}

void obj_active_line::dottedFill(Point a, Point b, double len, double dx, double dy) const {
  const double full = segmentLength(a, b);
  if (full <= 0) return;
  const double ux = (b.x - a.x) / full, uy = (b.y - a.y) / full;
  // The extra dot keeps the gap below kDotSpacing: 100 units give 21 dots, about 4.76 apart, the
  // last one a gap short of the end.
  const int c = static_cast<int>(std::ceil(len / kDotSpacing)) + 1;
  const double gap = len / c;
  for (int k = 0; k < c; ++k) game().draw().circle(a.x + ux * gap * k + dx, a.y + uy * gap * k + dy, diam, col);
}

void obj_active_line::renderCompleted() {
  auto& g = game();
  auto& r = g.renderer();
  const engine::Sprite* spr = figList(g) ? figList(g)->let_spr : nullptr;
  const int w = spr ? spr->width() : 0, h = spr ? spr->height() : 0;
  // completedDirty_ stays set on this return, so a later draw tries again.
  if (w <= 0 || h <= 0) return;
  if (!completed_ || !r.textureValid(completed_)) {
    if (completed_) r.destroyTexture(completed_);
    completed_ = r.createTarget(w, h);
    if (!completed_) return;
  }
  // Moves the copy's centre to the middle of the target: with w 400 and copyX 600, dx is -400 and
  // scene x 600 lands on 200.
  const double dx = w / 2.0 - copyX(), dy = h / 2.0 - copyCentreY(g.sceneHeight());
  g.draw().beginTarget(completed_);
  for (int i = 0; i < active_point && i + 1 < static_cast<int>(points.size()); ++i)
    dottedFill(points[i], points[i + 1], segmentLength(points[i], points[i + 1]), dx, dy);
  g.draw().endTarget();
  completedDirty_ = false;
}

void obj_active_line::drawHints() {
  auto& g = game();
  const int n = static_cast<int>(points.size());
  if (progress::tracingHelpOn(g)) drawWay();
  // The cue: the start dot, or the traced end, swells once.
  const double swell = cuePulse_ > 0 ? kCueSwell * std::sin(M_PI * cuePulse_ / kCueFrames) : 0;
  // cuePulse_ counts down from 24, so the swell grows from 0 to 14 at 12 and shrinks again. Once
  // tracing has begun, the ring at the traced end takes it over.
  if (active_point == 0 && fixed_pos == 0)
    g.draw().circle(points[0].x, points[0].y, rcur + swell, kHint, alphaCur);
  else if (active_point == 0)
    g.draw().circle(points[0].x, points[0].y, rcur, kHint, alphaCur);
  if (swell > 0 && (active_point > 0 || fixed_pos > 0))
    g.draw().ring(get_active(1), get_active(2), diam + swell, 6, kHint, 0.9);
  if (isDot()) return;
  const double micros = static_cast<double>(g.frame()) * 1e6 / g.fps();
  // A light runs along the points ahead, one step each 125 ms by the frame count. With four points
  // t goes 0 to 6: point 2 is full at 2, half at 3, a quarter at 4, and the three extra steps let
  // the last point fade.
  const int t = static_cast<int>(std::llround(micros / kLightStepMicros) % (n + kLightPause));
  for (int i = active_point + 1; i < n; ++i)
    if (t >= i) g.draw().circle(points[i].x, points[i].y, kLightRadius, kHint, 1.0 / std::pow(2.0, t - i));
}

void obj_active_line::onDraw() {
  // The drawing below reads points[0] and points[1] unchecked.
  if (!ready || points.size() < 2) return;
  auto& g = game();
  auto& d = g.draw();
  const bool smooth = d.smoothing();
  d.setSmoothing(false);
  if (active_point > 0 && (completedDirty_ || !completed_ || !g.renderer().textureValid(completed_)))
    renderCompleted();
  if (completed_) {
    const engine::Sprite* spr = figList(g) ? figList(g)->let_spr : nullptr;
    const int w = spr ? spr->width() : 0, h = spr ? spr->height() : 0;
    d.texture(completed_, std::floor(copyX() - w / 2.0), std::floor(copyCentreY(g.sceneHeight()) - h / 2.0), w, h);
  }
  const auto a = static_cast<std::size_t>(active_point);
  // A finished line has active_point on its last point and skips this; the texture then shows its
  // last segment whole, though 0.6 of it was enough.
  if (fixed_pos > 0 && a + 1 < points.size())
    dottedFill(points[a], points[a + 1], fixed_pos * segmentLength(points[a], points[a + 1]), 0, 0);
  if (!finished) drawHints();
  d.setSmoothing(smooth);
}

}  // namespace tracing
