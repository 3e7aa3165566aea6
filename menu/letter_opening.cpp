#include "menu/letter_opening.h"

#include "core/helpers.h"
#include "core/session.h"

namespace menu {

namespace {
// Interim course state until the learn-and-trace course lands.
struct InterimCourse {
  bool learnAndTraceAlphabetBubbles = false;
};

// Until the course lands the letter stays in the menu, which must not stay blocked.
class InterimUnblock : public engine::Entity {
 public:
  void onStep() override {
    core::session(game()).isMenuButtonsBlocked = false;
    destroy();
  }
};
}  // namespace

void openLetter(engine::Game& game, int k) {
  core::sd(game, "goToLearnAndTrace " + std::to_string(k) + ": the course is not built yet; staying in the menu");
  game.create<InterimUnblock>(0, 0);
}

void holdPickGridBubbles(engine::Game& game) { game.service<InterimCourse>().learnAndTraceAlphabetBubbles = true; }

}  // namespace menu
