#include "games/guess/guess_letter_placement.h"

#include "content/alphabet.h"

namespace games {

namespace {

// The common rule; a letter's record may set its own drop, scale and nudge.
constexpr double kFirstLettersDrop = 30, kDrop = 20;
constexpr int kFirstLetters = 3;

}  // namespace

LetterPlacement guessLetterPlacement(engine::Game& game, const std::string& code, int number, bool upper) {
  LetterPlacement p;
  if (!upper) p.minScale = 0.75, p.maxScale = 1;
  p.anchorDrop = number <= kFirstLetters ? kFirstLettersDrop : kDrop;
  const core::LetterRecord* letter = content::letterRecord(game, code, number);
  if (!letter) return p;
  const core::GuessQuirk& q = upper ? letter->guessUpper : letter->guessLower;
  if (q.scale) p.minScale = (*q.scale)[0], p.maxScale = (*q.scale)[1];
  if (q.drop) p.anchorDrop = *q.drop;
  p.dx = q.nudge[0], p.dy = q.nudge[1];
  return p;
}

}  // namespace games
