// The tracing stage on its own, with a finger that traces as a careful child would.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/app_config.h"
#include "learn/learn_and_trace_next_button.h"
#include "tests/learn/course_fixture.h"
#include "tracing/board/obj_active_line.h"
#include "tracing/board/obj_fig_list.h"

namespace trace_testing {

using learn_testing::CourseGame;
using learn_testing::CourseOptions;
using tracing::obj_active_line;

// Points the game at a content folder whose strokes/ holds one stroke file with this text.
inline void useStrokes(CourseGame& c, const std::string& file, const std::string& text) {
  const auto dir = testing_support::freshDirectory("strokes");
  std::filesystem::create_directories(dir / "strokes");
  std::ofstream(dir / "strokes" / file) << text;
  c->service<core::AppConfig>().contentDir = dir.string();
}

// Opens the tracing stage for letter n with `medals` medals, in the given case.
inline void openStage(CourseGame& c, int n, bool uppercase, int medals) {
  c.setMedals(n, medals, progress::LetterStatus::InProgress);
  c.session().currentLetter = n;
  c.session().uppercase = uppercase;
  c->startScene("room_trace_letter");
}

// The line waiting to be traced: loaded and not finished.
inline obj_active_line* waitingLine(engine::Game& g) {
  obj_active_line* found = nullptr;
  g.each<obj_active_line>([&](obj_active_line& l) {
    if (l.ready && !l.finished) found = &l;
  });
  return found;
}
inline obj_active_line* waitingLine(CourseGame& c) { return waitingLine(c.game()); }

inline learn::learnAndTraceNextButton* shownNextButton(CourseGame& c) {
  auto* b = c->first<learn::learnAndTraceNextButton>();
  return b && b->visible ? b : nullptr;
}

// A finger that presses on the traced end of the waiting line, slides along its points `speed`
// units a frame and lifts when the line is done, as many times as there are lines. With a side
// offset it keeps that far to the left of the line (to the right when negative), as a child a
// little off the line would: level with each corner's point it swings round that point, at the
// same distance, to the next segment's side.
class Tracer {
 public:
  explicit Tracer(testing_support::TestGame& t, double speed = 8, double side = 0) : t_(t), speed_(speed), side_(side) {}
  explicit Tracer(CourseGame& c, double speed = 8, double side = 0) : Tracer(c.test(), speed, side) {}

  // This frame's finger, without stepping the game.
  void touch() {
    obj_active_line* line = waitingLine(t_.game());
    const auto fx = [this] { return static_cast<float>(x_); };
    const auto fy = [this] { return static_cast<float>(y_); };
    if (down_ && (!line || line->id() != lineId_)) {
      t_.up(0, fx(), fy());
      down_ = false;
    } else if (line && !down_) {
      route_ = route(*line);
      dbg_ = 0;
      next_ = 1;
      x_ = route_[0].x, y_ = route_[0].y;
      lineId_ = line->id();
      t_.down(0, fx(), fy());
      down_ = true;
    } else if (line) {
      // Each frame ends on the next point of the route at the latest.
      if (next_ < route_.size()) {
        const tracing::Point target = route_[next_];
        const double dx = target.x - x_, dy = target.y - y_, d = std::hypot(dx, dy);
        if (d <= speed_) {
          x_ = target.x, y_ = target.y;
          ++next_;
        } else {
          x_ += dx / d * speed_, y_ += dy / d * speed_;
        }
      }
      t_.move(0, fx(), fy());
      if (getenv("TRDBG") && ++dbg_ < 200) fprintf(stderr, "a=%d f=%.3f finger=%.1f,%.1f reach=%.1f next=%zu/%zu\n", line->active_point, line->fixed_pos, x_, y_, line->reach(), next_, route_.size());
    }
  }
  void frame() {
    touch();
    t_.step();
  }
  // Traces until the next button shows; the frames it took, or -1 past the limit.
  int untilNextButton(int limit = 20000) {
    for (int n = 0; n < limit; ++n) {
      auto* b = t_->first<learn::learnAndTraceNextButton>();
      if (b && b->visible) return n;
      frame();
    }
    return -1;
  }

 private:
  testing_support::TestGame& t_;
  double speed_;
  double side_;
  bool down_ = false;
  std::uint64_t lineId_ = 0;
  double x_ = 0, y_ = 0;
  std::vector<tracing::Point> route_;
  std::size_t next_ = 0;
  int dbg_ = 0;

  // The finger's way along the line from its traced end: the points themselves, or their parallel
  // at the side offset.
  std::vector<tracing::Point> route(const obj_active_line& line) const {
    const auto& p = line.points;
    const auto a = static_cast<std::size_t>(line.active_point);
    std::vector<tracing::Point> out{{line.get_active(1), line.get_active(2)}};
    if (side_ == 0) {
      out.insert(out.end(), p.begin() + static_cast<std::ptrdiff_t>(a) + 1, p.end());
      return out;
    }
    // The unit normal to the left of segment k (y grows downwards: left of rightwards is up).
    const auto normal = [&](std::size_t k) {
      const double dx = p[k + 1].x - p[k].x, dy = p[k + 1].y - p[k].y, l = std::hypot(dx, dy);
      return tracing::Point{dy / l, -dx / l};
    };
    const auto beside = [&](tracing::Point q, tracing::Point n) { return tracing::Point{q.x + side_ * n.x, q.y + side_ * n.y}; };
    out[0] = beside(out[0], normal(a));
    for (std::size_t k = a + 1; k + 1 < p.size(); ++k) {
      // Level with the corner's point, then round it to the next segment's side.
      const tracing::Point n1 = normal(k - 1), n2 = normal(k);
      const double from = std::atan2(n1.y, n1.x);
      const double turn = std::remainder(std::atan2(n2.y, n2.x) - from, 2 * M_PI);
      const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / (6 * M_PI / 180))));
      for (int s = 0; s <= steps; ++s) {
        const double t = from + turn * s / steps;
        out.push_back(beside(p[k], {std::cos(t), std::sin(t)}));
      }
    }
    out.push_back(beside(p.back(), normal(p.size() - 2)));
    return out;
  }
};

}  // namespace trace_testing
