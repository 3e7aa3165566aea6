#include "parents/gate/captcha_task.h"

#include <algorithm>

namespace parents {

namespace {
constexpr int kChoices = 4;
constexpr int kMinAnswer = 2, kMaxAnswer = 9;
}  // namespace

CaptchaTask makeCaptchaTask(engine::Game& game) {
  CaptchaTask t;
  // No task is answered by tapping the first keys (0 or 1) or by copying the first number: the
  // second operand is never 0 and the answer is at least 2.
  t.plus = game.irandom(1) == 0;
  if (t.plus) {
    t.ar1 = game.irandomRange(1, kMaxAnswer - 1);
    t.ar2 = game.irandomRange(1, kMaxAnswer - t.ar1);
  } else {
    t.ar1 = game.irandomRange(kMinAnswer + 1, kMaxAnswer);
    t.ar2 = game.irandomRange(1, t.ar1 - kMinAnswer);
  }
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
  while (static_cast<int>(values.size()) < kChoices) {
    const int w = game.irandomRange(0, 9);
    if (std::find(values.begin(), values.end(), w) == values.end()) values.push_back(w);
  }
  // The right answer takes a random place, so "always the left one" passes no more often than chance.
  std::swap(values[0], values[static_cast<std::size_t>(game.irandom(kChoices - 1))]);
  return values;
}

}  // namespace parents
