// The parental gate's task: a one-digit sum or difference whose answer is a single digit, and the
// answers the gate offers for it. Drawn from the game's seeded generator.
#pragma once
#include <vector>

#include "engine/game.h"

namespace parents {

struct CaptchaTask {
  int ar1 = 1, ar2 = 0;  // the operands; the first is never 0
  bool plus = true;
  int res = 1;  // 0..9
};

// Plus or minus with equal chance; plus: ar1 in 1..9, ar2 in 0..9-ar1; minus: ar1 in 1..9, ar2 in 0..ar1.
CaptchaTask makeCaptchaTask(engine::Game& game);

// The gate's two kinds, by the remote "captcha_simple"; any other value is the first kind.
enum class CaptchaKind { Digits = 1, Choices = 2 };
CaptchaKind captchaKindOf(int captchaSimple);
// "captcha_new" for the digits, "captcha_old" for the choices: the event name of the gate's reports.
const char* captchaEventName(CaptchaKind kind);

// The answer buttons' values, left to right: 0..9 for the digits; for the choices the right answer,
// then three different wrong values, each drawn again until it differs from those before it.
std::vector<int> captchaAnswers(engine::Game& game, CaptchaKind kind, int res);

}  // namespace parents
