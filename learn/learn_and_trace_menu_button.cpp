#include "learn/learn_and_trace_menu_button.h"

#include "analytics/time_helpers.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/stage_three/learn_and_trace_third_stage_controller.h"
#include "progress/medals.h"
#include "progress/progress_store.h"

namespace learn {

void learnAndTraceMenuButton::onSceneStart() {
  // Only stage one measures its time from here; the other stages keep their own marks.
  if (game().sceneName() == "learnAndTraceFirstStage") analytics::timestart(game());
}

void learnAndTraceMenuButton::action() {
  auto& g = game();
  auto& s = core::session(g);
  // An unfinished stage three gives back the medals of this visit first.
  if (auto* third = g.first<learnAndTraceThirdStageController>())
    third->onTimer(learnAndTraceThirdStageController::kLeaveTimer);
  if (g.sceneName() == "learnAndTraceThirdStage" && progress::isAllMedalsCollected(g)) s.exitbeforeanim = 1;
  s.isInterfaceLocked = false;
  g.audio().stopAll();
  progress::saveSettings(g);
  core::room_goter(g, "newMainMenu");
}

}  // namespace learn
