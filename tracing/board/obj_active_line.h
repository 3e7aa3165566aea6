// One line of one copy of the letter as the child traces it: from its start point, in its stored
// direction, one segment after another, only while the finger stays within reach of the traced end.
// Traced segments are painted once into an image of their own; the active one is painted dot by dot.
#pragma once
#include <cstdint>
#include <vector>

#include "input/mtObj.h"
#include "platform/renderer.h"
#include "tracing/strokes/stroke_file.h"

namespace tracing {

class obj_active_line : public input::mtObj {
 public:
  static constexpr int kNextButtonTimer = 0;
  static constexpr double kNextButtonSeconds = 4;
  static constexpr double kDepth = -5, kNewDepth = -7;
  static constexpr double kSegmentDone = 0.98, kLastSegmentDone = 0.6;
  static constexpr double kDotSpacing = 5;  // the painted dots of a traced segment stand this far apart
  static constexpr double kDotLine = 5;     // a two-point line shorter than this is a dot
  // The stray cue: a finger down but off the line this long, or running back this far along it.
  static constexpr double kStraySeconds = 0.3, kBackwards = 30;
  static constexpr double kCueSeconds = 1.5;  // heard at most so often
  static constexpr int kCueFrames = 24;       // the pulse of the start dot or the progress point
  static constexpr double kCueGain = 0.35;

  // The line in scene coordinates, and how far it is traced.
  std::vector<Point> points;
  int active_point = 0;
  double fixed_pos = 0;
  int my_fig = 0;
  int numb = 0;
  int order = 1;  // the line's place among the copy's traceable lines, shown beside its start
  bool ready = false;

  bool md = false;
  std::uint64_t press_frame = 0;  // when the finger last went down
  bool drawing = false;
  bool finished = false;
  double star_pos = -1;  // -1 none, 0 asked for, 2 or more running, -2 done

  double diam = 18;
  platform::Rgba col{0xFE, 0xEE, 0x1A, 255};
  double rcur = 14, alphaCur = 1;

  void onCreate() override;
  void onDestroy() override;
  void onGlobalPress() override;
  void onGlobalRelease() override { md = false; }
  void onStep() override;
  void onTimer(int index) override;
  void onDraw() override;
  bool mtHit(double, double) const override { return false; }

  // Reads this line (numb) of the figure from the stroke file, placed on its copy.
  void load_active_line(const StrokeFile& file, int figure);
  double current_pos() const;
  double get_active(int axis) const;  // 1: x of the progress point, otherwise y
  // The finger's distance from the traced end, measured along its own parallel (tracing::reach).
  double reach() const;
  int is_in_area() const;  // 0 on the line (reach below the tracing radius), -1 off it
  bool isDot() const;
  // The way of the untraced part, shown while the tracing help is on: where a chevron stands and
  // the direction it points.
  struct Chevron {
    Point at;
    double dx, dy;
  };
  std::vector<Chevron> chevrons() const;
  int cuePulse() const { return cuePulse_; }  // frames left of the cue's swell
  // The star run's points from star_pos on, each at a tenth of the star's speed.
  void make_path(struct engine::Path& path);
  void burst_stars();
  void go_stars(int n);

 private:
  platform::TextureId completed_ = 0;
  bool completedDirty_ = false;
  bool rcurDown_ = true, alphaDown_ = true;
  int strayFrames_ = 0;     // off the line with the finger down
  double lastAlong_ = 0;    // where along the active segment the finger was last frame
  int alongSegment_ = -1;   // the segment it was measured on, -1 while off the line
  double backwards_ = 0;    // how far it has run back since
  bool cuedThisStray_ = false;
  int cuePulse_ = 0;        // frames left of the cue's pulse
  void watchStray();
  void cue();
  void drawWay();
  void advance();
  void completeLine();
  void renderCompleted();
  void dottedFill(Point a, Point b, double len, double dx, double dy) const;
  void drawHints();
  double copyX() const;
};

}  // namespace tracing
