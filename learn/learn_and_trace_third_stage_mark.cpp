/*
 * Each mark sets its art during creation, because createMark measures its width and height
 * straight afterwards to place it.
 */
#include "learn/learn_and_trace_third_stage_mark.h"

#include "art/learn_art.h"

namespace learn {

void learnAndTraceThirdStageCheckMark::onCreate() {
  learnAndTraceThirdStageMark::onCreate();
  setSprite(art::kCheckMark);
}

void learnAndTraceThirdStageCrossMark::onCreate() {
  learnAndTraceThirdStageMark::onCreate();
  setSprite(art::kCrossMark);
}

}  // namespace learn
