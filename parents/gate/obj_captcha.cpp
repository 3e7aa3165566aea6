/*
 * Runs the parental gate from opening to closing. openParentalGate creates the panel, whose
 * onCreate draws a task and lays out the answers, then adds the outside catcher and plays the
 * spoken request. An answer button sets pv and raises kCheckAnswer; a right answer leads on, while
 * a wrong one ends in closeBy, as do the cross, the catcher and the back key's timer. Either way
 * the gate is destroyed, and onDestroy takes its buttons and catcher with it.
 */
#include "parents/gate/obj_captcha.h"

#include "analytics/send_event.h"
#include "art/parents_art.h"
#include "audio/sound_playback.h"
#include "audio/voice_rule.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "parents/gate/obj_btnCaptcha_close.h"
#include "parents/gate/obj_captBtn.h"
#include "parents/gate/obj_captcha_exit.h"
#include "progress/progress_store.h"
#include "startup/obj_ads_push_new.h"
#include "ui/menu_events.h"

namespace parents {

namespace {
constexpr double kTaskDy = -20;       // the task row, from the panel's centre
constexpr double kAnswersDy = 120;    // the answer row
constexpr double kTaskPitch = 96;     // between the task's pictures
constexpr double kDigitPitch = 76;    // ten digit buttons
constexpr double kChoicePitch = 130;  // four choices
constexpr double kCloseInset = 34;    // the close button's centre inside the panel's top-right corner
constexpr const char* kAskForGrownUp = "for_grown_ups";  // the child cannot read the panel
}  // namespace

obj_captcha* openGate(engine::Game& game) { return game.first<obj_captcha>(); }

obj_captcha* openParentalGate(engine::Game& game, std::function<void(engine::Game&)> solved) {
  // While a gate is open, a second call returns null and its `solved` is dropped; the open gate
  // keeps its own action.
  if (openGate(game)) return nullptr;
  const double cx = game.sceneWidth() / 2.0, cy = game.sceneHeight() / 2.0;
  auto* gate = game.create<obj_captcha>(cx, cy, obj_captcha::kDepth);
  gate->solved = std::move(solved);
  game.create<obj_captcha_exit>(cx, cy, obj_captcha::kCatcherDepth);
  audio::stopVoices(game);  // a grown-up's matter: the greeting may be cut, the request is heard alone
  audio::playSound(game, kAskForGrownUp);
  return gate;
}

void obj_captcha::onCreate() {
  auto& g = game();
  const auto* hub = startup::startupHub(g);
  // Without a startup hub the setting counts as 1, which gives the digits.
  kind = captchaKindOf(hub ? hub->captcha_simple : 1);
  strCap = captchaEventName(kind);
  const CaptchaTask task = makeCaptchaTask(g);
  ar1 = task.ar1, ar2 = task.ar2, plus = task.plus, res = task.res;
  setSprite(kind == CaptchaKind::Choices ? art::kCaptchaPanelOld : art::kCaptchaPanelNew);
  imageSpeed = 0;
  imageIndex = core::session(g).languageIndex;

  const auto values = captchaAnswers(g, kind, res);
  const double pitch = kind == CaptchaKind::Choices ? kChoicePitch : kDigitPitch;
  // Centres the row on x: n buttons span n - 1 pitches, so the first stands half of that to the
  // left. Ten digits start 76 * 9 / 2 = 342 left of the centre, four choices 130 * 3 / 2 = 195.
  const double left = x - pitch * (static_cast<double>(values.size()) - 1) / 2;
  for (std::size_t i = 0; i < values.size(); ++i) {
    auto* b = g.create<obj_captBtn>(left + pitch * static_cast<double>(i), y + kAnswersDy, kButtonDepth);
    b->setValue(values[i], kind == CaptchaKind::Choices);
  }
  const Box box = bounds();
  g.create<obj_btnCaptcha_close>(box.right - kCloseInset, box.top + kCloseInset, kButtonDepth);
}

void obj_captcha::onDestroy() {
  auto& g = game();
  g.each<obj_captBtn>([](obj_captBtn& b) { b.destroy(); });
  g.each<obj_captcha_exit>([](obj_captcha_exit& c) { c.destroy(); });
  g.each<obj_btnCaptcha_close>([](obj_btnCaptcha_close& c) { c.destroy(); });
}

void obj_captcha::onDraw() {
  drawSelf();
  auto& g = game();
  auto& lib = g.sprites();
  const std::string sign = plus ? art::kCaptchaPlus : art::kCaptchaMinus;
  const std::string row[] = {art::kCaptchaOperandPrefix + std::to_string(ar1), sign,
                             art::kCaptchaOperandPrefix + std::to_string(ar2), art::kCaptchaEquals,
                             art::kCaptchaQuestion};
  // The second operand, i = 2, stands on the panel's centre line; the others lie 96 and 192 to
  // either side.
  for (int i = 0; i < 5; ++i) g.draw().sprite(lib.find(row[i]), 0, x + (i - 2) * kTaskPitch, y + kTaskDy);
}

void obj_captcha::onUser(int index) {
  if (index != kCheckAnswer || !alive()) return;
  auto& g = game();
  if (pv != res) {
    closeBy("test_solve_fail");
    return;
  }
  if (solved) {
    analytics::send_event(g, strCap, "test_exit", "test_solve_success");
    // Moved into a local before destroy(), so that the call does not depend on the gate that owned
    // the action.
    auto next = std::move(solved);
    destroy();
    next(g);
    return;
  }
  // Must come before playSound below, or it would silence "parents_corner" as well.
  g.audio().stopAll();
  ui::sendMenuExitEvent(g, "Parent_corner");
  analytics::send_event(g, strCap, "test_exit", "test_solve_success");
  core::room_goter(g, "pc_andr");
  audio::playSound(g, "parents_corner");
  destroy();
}

void obj_captcha::onTimer(int index) {
  if (index == kBackKeyClose) closeBy("test_back_tap");
}

bool obj_captcha::covers(double px, double py) const {
  const Box b = bounds();
  return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

void obj_captcha::closeBy(const std::string& counter) {
  // The first way out wins: if the back key's timer runs out after a wrong answer has closed the
  // gate, nothing is counted or reported twice.
  if (!alive()) return;
  auto& g = game();
  auto& progress = progress::gameProgress(g);
  // The raised count is stored and saved first, and the same number goes into the report.
  const int count = progress.getInt(counter) + 1;
  progress.set(counter, count);
  progress::saveSettings(g);
  analytics::send_event(g, strCap, "test_exit", counter, count);
  destroy();
}

}  // namespace parents
