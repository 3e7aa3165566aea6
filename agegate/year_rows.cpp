#include "agegate/year_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace agegate {

namespace {
int sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
int rowAt(double offset) { return static_cast<int>(std::lround(offset / kRowSpace)); }

// Moves t one step at a time towards the nearest row to where the coast would stop, for as long as
// the miss does not grow; what miss is left is shifted at once.
Coast snap(double offset, int t) {
  double end = offset + coastTravel(t);
  double miss = std::round(end / kRowSpace) * kRowSpace - end;
  while (miss != 0) {
    const int next = t + sign(miss);
    const double nextMiss = miss - (coastTravel(next) - coastTravel(t));
    if (std::abs(nextMiss) > std::abs(miss)) break;
    t = next, miss = nextMiss;
  }
  return {miss, 2.0 * t};
}
}  // namespace

std::string rowText(int row, int currentYear, bool firstChoice) {
  if (!firstChoice) return std::to_string(currentYear - row);
  if (row == kPlaceholderRow) return "----";
  return std::to_string(currentYear - row + (row > kPlaceholderRow ? 1 : 0));
}

int rowAge(int row, bool firstChoice) { return firstChoice && row > kPlaceholderRow ? row - 1 : row; }

double coastTravel(int t) {
  const int n = std::abs(t);
  return sign(t) * static_cast<double>(n) * (n > 0 ? n - 1 : 0);
}

Coast planDragCoast(double offset, double speed) {
  speed = std::clamp(speed, -kMostSpeed, kMostSpeed);
  int t = static_cast<int>(speed / 2);  // toward zero
  if (rowAt(offset + coastTravel(t)) == rowAt(offset)) t = 0;
  return snap(offset, t);
}

Coast planTapCoast(double offset, double tapDistance) {
  // Whole rows, half a row rounding away from the centre.
  const double rows = std::floor(std::abs(tapDistance) / kRowSpace + 0.5);
  const double target = rows * kRowSpace;
  const int dir = sign(tapDistance);
  int t = 0;
  double travel = 0;
  while (travel < target) {
    travel += 2 * std::abs(t);
    t += dir;
  }
  return snap(offset, t);
}

}  // namespace agegate
