// The demonstration of how a letter is written: the drag hand draws each line of one copy in
// order, from its start point in its direction, leaving a faint trail that fades, while the
// letter's name is said. About 0.6 s a line and a short pause between lines, at most about 4 s in
// all. The child's first touch ends it at once; the touch itself goes on to trace.
#pragma once
#include <vector>

#include "input/mtObj.h"
#include "tracing/strokes/stroke_file.h"

namespace tracing {

class obj_trace_demo : public input::mtObj {
 public:
  static constexpr double kDepth = -9;  // in front of the lines and the star
  static constexpr int kLineFrames = 36, kPauseFrames = 12, kLeadFrames = 14;
  static constexpr int kLongestFrames = 200;  // the drawing, for the letter with the most lines
  static constexpr int kFadeFrames = 80;      // a trail dot fades this long after it was drawn
  static constexpr int kStartTimer = 0;

  // The lines to show, in scene coordinates; those that cannot be traced are left out.
  std::vector<Line> lines;
  bool playing = false;

  // Shows lines from `fromLine` on of copy `copy`, read from the stroke file, beginning after
  // `delay` frames. Nothing to show (no traceable line): the demonstration removes itself.
  static obj_trace_demo* show(engine::Game& game, int copy, int fromLine, int delay);

  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onDraw() override;
  void onGlobalPress() override { destroy(); }
  bool mtHit(double, double) const override { return false; }

  // The frames each line takes and each pause between lines, and the whole.
  int lineFrames() const { return lineFrames_; }
  int pauseFrames() const { return pauseFrames_; }
  int totalFrames() const;
  // Where the hand is at frame t of the demonstration, and whether it is drawing.
  Point handAt(int t, bool& drawing) const;

 private:
  int t_ = 0;
  int lineFrames_ = kLineFrames, pauseFrames_ = kPauseFrames;
  std::vector<double> lengths_;
  void begin();
  int lineStart(std::size_t i) const;
  Point along(std::size_t i, double fraction) const;
};

}  // namespace tracing
