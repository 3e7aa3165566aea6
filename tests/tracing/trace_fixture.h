// The tracing stage on its own, with a finger that traces as a careful child would.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/app_config.h"
#include "learn/learn_and_trace_next_button.h"
#include "tests/learn/course_fixture.h"
#include "tracing/obj_active_line.h"
#include "tracing/obj_fig_list.h"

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
  c.setMedals(n, medals, core::LetterStatus::InProgress);
  c.session().currentLetter = n;
  c.session().current_letter = n - 1;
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
// units a frame and lifts when the line is done, as many times as there are lines.
class Tracer {
 public:
  explicit Tracer(testing_support::TestGame& t, double speed = 8) : t_(t), speed_(speed) {}
  explicit Tracer(CourseGame& c, double speed = 8) : Tracer(c.test(), speed) {}

  // This frame's finger, without stepping the game.
  void touch() {
    obj_active_line* line = waitingLine(t_.game());
    const auto fx = [this] { return static_cast<float>(x_); };
    const auto fy = [this] { return static_cast<float>(y_); };
    if (down_ && (!line || line->id() != lineId_)) {
      t_.up(0, fx(), fy());
      down_ = false;
    } else if (line && !down_) {
      x_ = line->get_active(1), y_ = line->get_active(2);
      lineId_ = line->id();
      t_.down(0, fx(), fy());
      down_ = true;
    } else if (line) {
      const auto& p = line->points;
      const auto& target = p[std::min<std::size_t>(line->active_point + 1, p.size() - 1)];
      const double dx = target.x - x_, dy = target.y - y_, d = std::hypot(dx, dy);
      const double step = std::min(d, speed_);
      if (d > 0) x_ += dx / d * step, y_ += dy / d * step;
      t_.move(0, fx(), fy());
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
  bool down_ = false;
  std::uint64_t lineId_ = 0;
  double x_ = 0, y_ = 0;
};

}  // namespace trace_testing
