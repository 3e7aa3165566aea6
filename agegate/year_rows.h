// The rows of the age gate's year list and how it coasts to a stop on one of them.
//   Rows: row r shows the year current year − r (0..120); on a first choice row 14 is the
//   placeholder "----" and the rows after it show current year − r + 1, so no year is lost.
//   Motion: a speed of 2t units per frame that loses 2 every frame travels t × (t − 1) units.
#pragma once
#include <string>

namespace agegate {

inline constexpr double kRowSpace = 80;
inline constexpr int kPlaceholderRow = 14;
inline constexpr int kLastRowFirstChoice = 121, kLastRow = 120;
inline constexpr double kMostSpeed = 90;
inline constexpr double kDragDistance = 10;  // a hold that moves further is a drag

// The text of a row: a year, or "----" for the placeholder of a first choice.
std::string rowText(int row, int currentYear, bool firstChoice);
// The age a row gives on OK.
int rowAge(int row, bool firstChoice);

// Travel of a coast that starts at speed 2t: t × (t − 1) units in the direction of t.
double coastTravel(int t);

struct Coast {
  double shift = 0;  // moved at once, so the coast ends exactly on a row
  double speed = 0;  // the coast's starting speed, 2t
};
// After a drag released at a speed; after a tap at a vertical distance from the list's centre.
Coast planDragCoast(double offset, double speed);
Coast planTapCoast(double offset, double tapDistance);

}  // namespace agegate
