/*
 * Draws the gate's sum or difference and the values its buttons offer, with all randomness taken
 * from the game's generator.
 */
#include "parents/captcha_task.h"

#include <algorithm>

namespace parents {

namespace {
constexpr int kChoices = 4;
}

CaptchaTask makeCaptchaTask(engine::Game& game) {
  CaptchaTask t;
  t.plus = game.irandom(1) == 0;
  t.ar1 = game.irandomRange(1, 9);
  // The second operand's range depends on the first: with 7, plus allows 0..2 and gives 7..9,
  // minus allows 0..7 and gives 0..7.
  t.ar2 = t.plus ? game.irandomRange(0, 9 - t.ar1) : game.irandomRange(0, t.ar1);
  t.res = t.plus ? t.ar1 + t.ar2 : t.ar1 - t.ar2;
  return t;
}

CaptchaKind captchaKindOf(int captchaSimple) {
  return captchaSimple == 2 ? CaptchaKind::Choices : CaptchaKind::Digits;
}

const char* captchaEventName(CaptchaKind kind) { return kind == CaptchaKind::Choices ? "captcha_old" : "captcha_new"; }

std::vector<int> captchaAnswers(engine::Game& game, CaptchaKind kind, int res) {
  std::vector<int> values;
  if (kind == CaptchaKind::Digits) {
    for (int d = 0; d <= 9; ++d) values.push_back(d);
    return values;
  }
  values.push_back(res);
  // Ends because only four distinct values are needed out of ten.
  while (static_cast<int>(values.size()) < kChoices) {
    const int w = game.irandomRange(0, 9);
    if (std::find(values.begin(), values.end(), w) == values.end()) values.push_back(w);
  }
  return values;
}

}  // namespace parents
