// A pop grows a letter or a picture to its peak and shrinks it back to rest by a fixed step a
// frame, each phase on a timer set again every frame. A phase ends on the frame that finds the
// scale already there (within a hair), so the last step is never cut short by rounding.
#pragma once
#include <algorithm>

namespace ui {

inline constexpr double kPopTolerance = 0.00001;

// One frame of growing: the scale a step nearer the peak, never past it; false, leaving the scale
// alone, when it had already reached the peak.
inline bool growStep(double& scale, double peak, double step) {
  if (scale >= peak - kPopTolerance) return false;
  scale = std::min(peak, scale + step);
  return true;
}

// One frame of shrinking toward rest the same way; when it had already arrived it stands at rest
// exactly and the result is false.
inline bool shrinkStep(double& scale, double rest, double step) {
  if (scale <= rest + kPopTolerance) {
    scale = rest;
    return false;
  }
  scale = std::max(rest, scale - step);
  return true;
}

// The same frames for an entity with scale() and setScale(s), its phase on `timer`: the timer is
// set for the next frame while the phase goes on.
template <class Popping>
bool growing(Popping& e, int timer, double peak, double step) {
  double s = e.scale();
  if (!growStep(s, peak, step)) return false;
  e.setScale(s);
  e.setTimer(timer, 1);
  return true;
}

template <class Popping>
bool shrinking(Popping& e, int timer, double rest, double step) {
  double s = e.scale();
  const bool moving = shrinkStep(s, rest, step);
  e.setScale(s);
  if (moving) e.setTimer(timer, 1);
  return moving;
}

}  // namespace ui
