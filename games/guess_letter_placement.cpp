/*
 * Works out a letter's scales, anchor and nudge from the language code, the letter's number and
 * its case. Each part is chosen on its own, and a letter that no rule names gets the general
 * values.
 */
#include "games/guess_letter_placement.h"

#include <initializer_list>

namespace games {

namespace {

bool oneOf(int n, std::initializer_list<int> list) {
  for (int k : list)
    if (k == n) return true;
  return false;
}

// The first rule that fits wins, so the exceptions must stay above the general cases.
double anchorDrop(const std::string& code, int n, bool upper) {
  const bool ru = code == "ru";
  // Letters whose own picture anchor is kept.
  if ((code == "es" && n == 15) || (ru && !upper && n == 17) || (ru && upper && n >= 28 && n <= 33)) return 0;
  if (n <= 3 || (ru && !upper && oneOf(n, {4, 14}))) return 30;
  if ((code == "en" && n == 15) || (code == "es" && n == 16) || (code == "pt" && n == 14) ||
      (ru && !upper && n == 18) || (ru && upper && n == 15))
    return 25;
  return 20;
}

struct Nudge {
  const char* code;
  bool upper;
  int number;
  double dx, dy;
};
constexpr Nudge kNudges[] = {
    {"en", false, 2, 5, 8}, {"en", true, 3, -4, 24}, {"ru", false, 4, 0, 30}, {"ru", false, 14, 0, 30},
    {"ru", true, 27, 9, 15},
};

}  // namespace

// Russian upper-case 27 gets scales 0.55 to 0.85, a drop of 20 and a nudge of (9, 15). Upper-case
// letters outside the two lists keep the struct's default scales.
LetterPlacement guessLetterPlacement(const std::string& code, int number, bool upper) {
  LetterPlacement p;
  if (!upper) {
    p.minScale = 0.75, p.maxScale = 1;
  } else if (code == "ru" && oneOf(number, {8, 26, 27})) {
    p.minScale = 0.55, p.maxScale = 0.85;
  } else if (code == "ru" && oneOf(number, {24, 32})) {
    p.minScale = 0.6, p.maxScale = 0.9;
  }
  p.anchorDrop = anchorDrop(code, number, upper);
  for (const auto& n : kNudges)
    if (code == n.code && upper == n.upper && number == n.number) p.dx = n.dx, p.dy = n.dy;
  return p;
}

}  // namespace games
