/*
 * Plays a timed drawing of a letter's lines by a hand. show() reads and filters the lines, settles
 * the frames for lines and pauses and sets the start timer; begin() then starts the clock t_,
 * which onStep raises by one a frame until totalFrames(). The hand's place and the trail are both
 * worked out from t_, so no trail dot is stored. lines and lengths_ must match index by index, and
 * handAt() needs at least one line, which show() sees to.
 */
#include "tracing/board/obj_trace_demo.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_playback.h"
#include "core/session.h"
#include "engine/game.h"
#include "tracing/board/obj_active_line.h"
#include "tracing/strokes/stroke_geometry.h"

namespace tracing {

namespace {
constexpr const char* kHandSprite = "spr_hand_drag";  // frame 0 open, 1 holding
constexpr int kHandOpen = 0, kHandDrawing = 1;
constexpr platform::Rgba kTrail{255, 255, 255, 255};
constexpr double kTrailRadius = 9, kTrailSpacing = 9, kTrailAlpha = 0.7;
constexpr int kFadeOutFrames = 12;

double length(const Line& l) {
  double n = 0;
  for (std::size_t k = 1; k < l.size(); ++k) n += std::hypot(l[k].x - l[k - 1].x, l[k].y - l[k - 1].y);
  return n;
}
}  // namespace

obj_trace_demo* obj_trace_demo::show(engine::Game& game, int copy, int fromLine, int delay) {
  const auto file = StrokeFile::read(currentStrokeFile(game));
  if (!file) return nullptr;
  const double ox = bm_get_shift(copy, game.sceneWidth()), oy = copyCentreY(game.sceneHeight());
  std::vector<Line> lines;
  // The search ends at the first number without a first point, so lines behind a gap are not
  // shown.
  for (int n = fromLine; n < kMaxLines && file->hasPoint(core::session(game).current_letter(), n, 0); ++n) {
    Line placed;
    // A point equal to the one before it is dropped, so a line of three points on one spot counts
    // as one point and fails the size check below.
    for (const Point& p : file->line(core::session(game).current_letter(), n))
      if (placed.empty() || placed.back().x != p.x + ox || placed.back().y != p.y + oy) placed.push_back({p.x + ox, p.y + oy});
    // A dot is touched, not drawn; a line of one point cannot be traced at all.
    if (placed.size() < 2 || length(placed) < obj_active_line::kDotLine) continue;
    lines.push_back(std::move(placed));
  }
  if (lines.empty()) return nullptr;
  // An earlier demonstration goes only once there is something to replace it, and before the new
  // one is created, or this loop would remove that too.
  game.each<obj_trace_demo>([](obj_trace_demo& d) { d.destroy(); });
  auto* demo = game.create<obj_trace_demo>(lines[0][0].x, lines[0][0].y, kDepth);
  demo->lines = std::move(lines);
  for (const Line& l : demo->lines) demo->lengths_.push_back(length(l));
  // The longest letter fits in the same few seconds: lines and pauses shrink alike.
  const int n = static_cast<int>(demo->lines.size());
  const int whole = kLeadFrames + n * kLineFrames + (n - 1) * kPauseFrames;
  if (whole > kLongestFrames) {
    // The lead keeps its length. Five lines need 14 + 180 + 48 = 242 frames, so f = 186 / 228,
    // about 0.816: a line takes 29 frames and a pause 9, which makes 195 before the fade.
    const double f = static_cast<double>(kLongestFrames - kLeadFrames) / (whole - kLeadFrames);
    demo->lineFrames_ = std::max(1, static_cast<int>(kLineFrames * f));
    demo->pauseFrames_ = static_cast<int>(kPauseFrames * f);
  }
  demo->setTimer(kStartTimer, std::max(1, delay));
  return demo;
}

void obj_trace_demo::onCreate() {
  mt_global = true;
  setSprite(kHandSprite);
  imageSpeed = 0;
  // Hidden through the delay, until begin() shows it.
  visible = false;
}

void obj_trace_demo::onTimer(int index) {
  if (index == kStartTimer) begin();
}

void obj_trace_demo::begin() {
  auto& g = game();
  playing = true;
  visible = true;
  t_ = 0;
  audio::playLetterSound(g, core::session(g).currentLetter, audio::Asker::Script);
}

int obj_trace_demo::lineStart(std::size_t i) const {
  return kLeadFrames + static_cast<int>(i) * (lineFrames_ + pauseFrames_);
}

int obj_trace_demo::totalFrames() const {
  const int n = static_cast<int>(lines.size());
  // There is one pause fewer than lines, and the last trail dot gets its time to fade: two lines
  // make 14 + 72 + 12 + 80 = 178.
  return kLeadFrames + n * lineFrames_ + (n - 1) * pauseFrames_ + kFadeFrames;
}

Point obj_trace_demo::along(std::size_t i, double fraction) const {
  const Line& l = lines[i];
  // The length still to walk. With segments of 30 and 40 and a fraction of 0.5, 35 - 30 leaves 5,
  // an eighth of the second segment.
  double left = std::clamp(fraction, 0.0, 1.0) * lengths_[i];
  for (std::size_t k = 1; k < l.size(); ++k) {
    const double seg = std::hypot(l[k].x - l[k - 1].x, l[k].y - l[k - 1].y);
    if (left <= seg && seg > 0)
      return {l[k - 1].x + (l[k].x - l[k - 1].x) * left / seg, l[k - 1].y + (l[k].y - l[k - 1].y) * left / seg};
    left -= seg;
  }
  // Reached when rounding leaves a little length over after the last segment.
  return l.back();
}

Point obj_trace_demo::handAt(int t, bool& drawing) const {
  drawing = false;
  if (t < kLeadFrames) return lines.front().front();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int start = lineStart(i);
    // t is not before start here: the lead and the pause before this line have already returned.
    if (t < start + lineFrames_) {
      drawing = true;
      return along(i, static_cast<double>(t - start) / lineFrames_);
    }
    if (i + 1 < lines.size() && t < lineStart(i + 1)) {
      // Lifted, on its way to the next line's start.
      const double f = static_cast<double>(t - start - lineFrames_) / std::max(1, pauseFrames_);
      const Point a = lines[i].back(), b = lines[i + 1].front();
      return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
  }
  return lines.back().back();
}

void obj_trace_demo::onStep() {
  if (!playing) return;
  if (++t_ >= totalFrames()) return destroy();
  bool drawing = false;
  const Point p = handAt(t_, drawing);
  x = p.x, y = p.y;
  imageIndex = drawing ? kHandDrawing : kHandOpen;
  const int left = totalFrames() - t_;
  // The hand fades over its last 12 frames; with 3 left its alpha is 0.25.
  alpha = left < kFadeOutFrames ? static_cast<double>(left) / kFadeOutFrames : 1;
}

void obj_trace_demo::onDraw() {
  if (!playing) return;
  auto& d = game().draw();
  // The trail: dots along what the hand has drawn, each fading from the moment it was drawn.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int start = lineStart(i);
    // Lines start in order, so the later ones have not begun either.
    if (t_ <= start) break;
    const double drawn = std::min(1.0, static_cast<double>(t_ - start) / lineFrames_);
    const int dots = static_cast<int>(lengths_[i] * drawn / kTrailSpacing);
    for (int k = 0; k <= dots; ++k) {
      const double f = lengths_[i] > 0 ? k * kTrailSpacing / lengths_[i] : 0;
      // The hand passed this dot at its share f of the line's frames, halfway through a 36-frame
      // line at start + 18. A dot 40 frames old has half of its fade behind it and is drawn at
      // 0.35.
      const double age = t_ - (start + f * lineFrames_);
      const double a = kTrailAlpha * (1 - age / kFadeFrames);
      if (a <= 0) continue;
      const Point q = along(i, f);
      d.circle(q.x, q.y, kTrailRadius, kTrail, a);
    }
  }
  drawSelf();
}

}  // namespace tracing
