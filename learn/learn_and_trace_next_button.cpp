#include "learn/learn_and_trace_next_button.h"

#include <iterator>

#include "audio/playback_context.h"
#include "audio/sound_playback.h"
#include "audio/speech_pacing.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"

namespace learn {

namespace {
constexpr const char* kFirstStage = "learnAndTraceFirstStage";
constexpr const char* kThirdStage = "learnAndTraceThirdStage";
constexpr const char* kPraise[] = {"great",       "how_clever", "i_am_impressed",
                                   "outstanding", "wonderful",  "you_are_the_best"};
constexpr double kQuietPraiseSeconds = 3;  // a stage without sound waits this long before the button shows
constexpr double kAfterCandySeconds = 3;   // after "take your candy"
constexpr double kQuietCandySeconds = 4;   // after the medal leaves, without sound

constexpr double kTolerance = 0.00001;  // reals are compared with it, so steps stop on their bound

// The praise of stage one is heard whole: a tap on a picture or the letter waits until it ends.
int held(engine::Game& g, int frames) {
  audio::notePraise(g, frames);
  return frames;
}
}  // namespace

void learnAndTraceNextButton::onCreate() {
  setSprite("spr_learn_and_trace_next_button");
  imageSpeed = kAnimationSpeed;
  visible = false;
  x = game().sceneWidth() - width();
  y = game().sceneHeight() - height();
}

void learnAndTraceNextButton::start() {
  auto& g = game();
  if (g.sceneName() == kFirstStage) {
    if (audio::context::soundOn(g))
      setTimer(kLetter, held(g, audio::playSound(g, "youve_learned_the_letter")));
    else
      setTimer(kMedal, 1);
  } else if (g.sceneName() != kThirdStage && audio::context::soundOn(g)) {
    setTimer(kPulseUp, audio::playSound(g, kPraise[g.irandom(std::size(kPraise) - 1)]));
  } else {
    setTimer(kPulseUp, g.frames(kQuietPraiseSeconds));
  }
}

void learnAndTraceNextButton::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kStartTimer:
      start();
      break;
    case kLetter:
      setTimer(kMedal, held(g, audio::playLetterSound(g, core::session(g).currentLetter)));
      break;
    case kMedal:
      g.create<learnAndTraceFlyingMedal_2>(0, 0, learnAndTraceFlyingMedal_2::kDepth);
      if (audio::context::soundOn(g))
        setTimer(kPulseUp, held(g, audio::playSound(g, "take_your_candy")) + g.frames(kAfterCandySeconds));
      else
        setTimer(kPulseUp, g.frames(kQuietCandySeconds));
      break;
    case kPulseUp:
      visible = true;
      if (xscale < kPulseHigh - kTolerance) {
        setScale(xscale + kPulseStep);
        setTimer(kPulseUp, 1);
      } else {
        setTimer(kPulseDown, 1);
      }
      break;
    case kPulseDown:
      if (xscale > kPulseLow + kTolerance) {
        setScale(xscale - kPulseStep);
        setTimer(kPulseDown, 1);
      } else {
        setTimer(kPulseUp, 1);
      }
      break;
    case kShrink:
    case kGrow:
      kSqueeze.onTimer(*this, index);
      break;
    case kAction:
      if (visible) router(g).setTimer(learnAndTraceController::kRouteTimer, 1);
      break;
    default:
      break;
  }
}

void learnAndTraceNextButton::md_handle() {
  // A finger that stays down does not restart the squeeze until it has run its course.
  const bool pressing = timerRunning(kShrink) || timerRunning(kGrow) || timerRunning(kAction);
  if (visible && !pressing) setTimer(kShrink, 1);
}

}  // namespace learn
