/*
 * Turns a path's points into a polyline with running lengths, so that a position from 0 to 1 means
 * distance travelled, not point number. The first query builds the polyline and later ones reuse
 * it until add() clears it, so direct changes to points or smooth belong before that query.
 */
#include "engine/path.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kSamplesPerSegment = 16;

// Centripetal-free Catmull-Rom: passes through every point, ends clamped.
PathPoint catmull(const PathPoint& p0, const PathPoint& p1, const PathPoint& p2, const PathPoint& p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  auto f = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y), p1.speed + (p2.speed - p1.speed) * t};
}
}  // namespace

void Path::build() const {
  samples_.clear();
  cumulative_.clear();
  if (points.empty()) return;
  const std::size_t n = points.size();
  if (n == 1 || !smooth) {
    samples_ = points;
  } else {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      // The curve needs a neighbour on each side; the first and last segments repeat their end
      // point instead.
      const PathPoint& p0 = points[i == 0 ? 0 : i - 1];
      const PathPoint& p3 = points[std::min(i + 2, n - 1)];
      for (int s = 0; s < kSamplesPerSegment; ++s)
        samples_.push_back(catmull(p0, points[i], points[i + 1], p3, double(s) / kSamplesPerSegment));
    }
    // Each segment stops at t = 15/16, so the last point is added here: 3 points give 2 * 16 + 1 =
    // 33 samples.
    samples_.push_back(points.back());
  }
  cumulative_.push_back(0);
  for (std::size_t i = 1; i < samples_.size(); ++i)
    cumulative_.push_back(cumulative_.back() + std::hypot(samples_[i].x - samples_[i - 1].x, samples_[i].y - samples_[i - 1].y));
}

double Path::length() const {
  if (samples_.empty()) build();
  return cumulative_.empty() ? 0 : cumulative_.back();
}

PathPoint Path::at(double position) const {
  if (samples_.empty()) build();
  if (samples_.empty()) return {};
  const double total = cumulative_.back();
  if (samples_.size() == 1 || total <= 0) return samples_.front();
  const double want = std::clamp(position, 0.0, 1.0) * total;
  // Finds the first sample beyond the wanted distance. With lengths 0, 10, 30 and want 15, i is 2
  // and t is (15 - 10) / 20 = 0.25.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), want);
  if (it == cumulative_.end()) return samples_.back();
  const std::size_t i = std::max<std::size_t>(1, it - cumulative_.begin());
  const double seg = cumulative_[i] - cumulative_[i - 1];
  const double t = seg > 0 ? (want - cumulative_[i - 1]) / seg : 0;
  const PathPoint& a = samples_[i - 1];
  const PathPoint& b = samples_[i];
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.speed + (b.speed - a.speed) * t};
}

}  // namespace engine
