// The geometry of tracing: where the three copies of a letter stand, how far along its active
// segment a finger has come, and whether the finger is on the line at all.
#pragma once
#include <optional>

#include "tracing/strokes/stroke_file.h"

namespace tracing {

inline constexpr double kTraceRadius = 45;  // a finger nearer than this to the traced end is on the line

// The x of the centre of copy k (0, 1, 2) in a scene of width w; copy 1 stands at the centre.
double bm_get_shift(int k, double sceneWidth);
// The y of the copies' centres: below the middle, so that no stroke comes near the menu button in
// the corner above copy 0.
inline constexpr double kCopyDrop = 56;
inline double copyCentreY(double sceneHeight) { return sceneHeight / 2 + kCopyDrop; }

// How far finger f has come along segment p1 -> p2 (p3 the point after, when there is one): 0 at
// the start, 1 at the end, measured on the parallel through the finger and cut at the corner's
// bisector. Unsigned, so behind the start also counts as positive; may exceed 1.
double current_pos(Point p1, Point p2, std::optional<Point> p3, Point f);

// The progress point: p1 + f * (p2 - p1).
Point progress_point(Point p1, Point p2, double fixedPos);

// Whether the finger is on the line: nearer than the tracing radius to the progress point.
bool in_area(Point finger, Point progress);

// How far the finger is from the traced end, measured as beside a straight line: its distance from
// the line, and along its own parallel its distance from the traced fraction of that parallel.
// Beside a straight segment this is the plain distance from the progress point; near a corner it
// follows the parallel, which inside the corner is shorter and outside it longer than the segment.
double reach(Point p1, Point p2, std::optional<Point> p3, double fixedPos, Point f);

}  // namespace tracing
