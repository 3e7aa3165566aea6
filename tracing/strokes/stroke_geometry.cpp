#include "tracing/strokes/stroke_geometry.h"

#include <algorithm>
#include <cmath>

namespace tracing {

namespace {
constexpr double kDeg = M_PI / 180;
double dist(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The segment as the finger sees it: the parallel to p1 -> p2 through the finger, from beside p1 to
// the corner's bisector at p2; d is the finger's signed distance from the line.
struct Parallel {
  Point s, e;
  double d = 0;
};

Parallel parallelThrough(Point p1, Point p2, std::optional<Point> p3, Point f) {
  double len = dist(p1, p2);
  if (len == 0) len = 1;
  const double phi = std::atan2(p2.y - p1.y, p2.x - p1.x) / kDeg;
  const double d = ((p1.y - p2.y) * f.x + (p2.x - p1.x) * f.y + p1.x * p2.y - p2.x * p1.y) / len;
  const Point s{p1.x + d * std::cos((phi + 90) * kDeg), p1.y + d * std::sin((phi + 90) * kDeg)};
  double theta = 180;
  if (p3) {
    const double a = dist(p1, *p3), b = dist(p1, p2), c = dist(*p3, p2);
    double cosTheta = (b == 0 || c == 0) ? 1 : (b * b + c * c - a * a) / (2 * b * c);
    cosTheta = std::clamp(cosTheta, -1.0, 1.0);
    theta = std::acos(cosTheta) / kDeg;
  }
  const double h = 90 - theta / 2;
  // On the line itself the segment ends at p2, even at a hairpin where the bisector runs along it.
  const double big = d == 0 ? 0 : d / std::cos(h * kDeg);
  // The angle has no sign: the turn's direction says on which side of p2 the bisector lies.
  const bool leftTurn = p3 && (p2.x - p1.x) * (p3->y - p2.y) - (p2.y - p1.y) * (p3->x - p2.x) < 0;
  const double towards = leftTurn ? phi + theta / 2 : phi - theta / 2;
  const double side = leftTurn ? big : -big;
  return {s, {p2.x + side * std::cos(towards * kDeg), p2.y + side * std::sin(towards * kDeg)}, d};
}
}  // namespace

double bm_get_shift(int k, double sceneWidth) { return (k + 1) * (sceneWidth + 300) / 4 - 150; }

double current_pos(Point p1, Point p2, std::optional<Point> p3, Point f) {
  const Parallel par = parallelThrough(p1, p2, p3, f);
  const double span = dist(par.s, par.e);
  if (span == 0) return 1;
  return dist(f, par.s) / span;
}

Point progress_point(Point p1, Point p2, double fixedPos) {
  return {p1.x + fixedPos * (p2.x - p1.x), p1.y + fixedPos * (p2.y - p1.y)};
}

bool in_area(Point finger, Point progress) { return dist(finger, progress) < kTraceRadius; }

double reach(Point p1, Point p2, std::optional<Point> p3, double fixedPos, Point f) {
  const Parallel par = parallelThrough(p1, p2, p3, f);
  const Point end = progress_point(par.s, par.e, fixedPos);
  return std::hypot(dist(f, end), par.d);
}

}  // namespace tracing
