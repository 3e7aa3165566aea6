// The store reaches the disk when the game ends and when the app is about to go to the background,
// whatever was changed in memory since the last save.
#include "engine/async_event.h"
#include "progress/progress_store.h"
#include "tests/menu/menu_fixture.h"

namespace {

using menu_test::MenuGame;

TEST(SaveMoments, TheGameEndAndTheWayToTheBackgroundSaveTheStore) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "background" : "game end");
    MenuGame m;
    m.progress().letter("en", 5)->medal[1] = 1;
    if (background) {
      engine::AsyncEvent ev;
      ev.name = engine::kBeforeBackground;
      m.game().postAsync(ev);
    } else {
      m.game().end();
    }
    m.step(1);
    m.progress().letter("en", 5)->medal[1] = 0;
    progress::loadProgressSettings(m.game(), "en");
    EXPECT_EQ(m.progress().letter("en", 5)->medal[1], 1);
  }
}

}  // namespace
