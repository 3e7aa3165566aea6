// Interim scenes for the course's tracing stage (room_trace_letter) and stage three
// (learnAndTraceThirdStage), whose own scenes come later and replace these registrations. Until
// then each shows the course's backdrop, the medal row and the way back to the main menu, so the
// router's every destination is a scene a child can leave.
#pragma once
#include "engine/game.h"

namespace learn {

void registerPlaceholderScenes(engine::Game& game);

}  // namespace learn
