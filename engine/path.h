// A smooth open path through points, each with a speed factor.
#pragma once
#include <vector>

namespace engine {

struct PathPoint {
  double x = 0, y = 0;
  double speed = 100;  // percent of the follower's path speed at this point
};

struct Path {
  std::vector<PathPoint> points;
  bool smooth = true;

  void add(double x, double y, double speed = 100) { points.push_back({x, y, speed}); invalidate(); }
  double length() const;
  PathPoint at(double position) const;  // position 0..1 along the length; speed interpolated

 private:
  mutable std::vector<PathPoint> samples_;
  mutable std::vector<double> cumulative_;
  void invalidate() { samples_.clear(); cumulative_.clear(); }
  void build() const;
};

}  // namespace engine
