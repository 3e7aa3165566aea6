// The parental gate's task: a one-digit sum or difference whose answer is a single digit, and the
// answers the gate offers for it. Drawn from the game's seeded generator.
#pragma once
#include <vector>

#include "engine/game.h"

namespace parents {

struct CaptchaTask {
  int ar1 = 2, ar2 = 1;  // the operands; neither is 0
  bool plus = true;
  int res = 3;  // 2..9
};

// Plus or minus with equal chance, neither operand 0 and the answer in 2..9: plus ar1 in 1..8,
// ar2 in 1..9-ar1; minus ar1 in 3..9, ar2 in 1..ar1-2.
CaptchaTask makeCaptchaTask(engine::Game& game);

// The gate's two kinds, by the remote "captcha_simple"; any other value is the first kind.
enum class CaptchaKind { Digits = 1, Choices = 2 };
CaptchaKind captchaKindOf(int captchaSimple);
// "captcha_new" for the digits, "captcha_old" for the choices: the event name of the gate's reports.
const char* captchaEventName(CaptchaKind kind);

// The answer buttons' values, left to right: 0..9 for the digits; for the choices four different
// values, the right answer at a random one of the four places.
std::vector<int> captchaAnswers(engine::Game& game, CaptchaKind kind, int res);

}  // namespace parents
