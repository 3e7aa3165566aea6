// A desktop window resized while a scene runs: the scene is fitted to the new size at once.
#include <gtest/gtest.h>

#include "display/background.h"
#include "platform/backends.h"
#include "tests/support/test_game.h"

namespace {

TEST(WindowResize, ViewsFollowAtOnceAndNothingStretches) {
  static platform::Backend backend;  // kept to the end of the process, as SDL is shared by every test
  platform::Platform plat;
  platform::WindowOptions options;
  options.width = 2340, options.height = 1080;
  options.dataDir = testing_support::freshDirectory("data").string();
  std::string error;
  if (!backend.makeWindowed(options, plat, error)) GTEST_SKIP() << error;
  engine::GameConfig config;
  config.draw = true;
  engine::Game game(plat, config);
  game.log().quiet(true);
  for (const char* name : {"first", "second"})
    game.addScene({name, 1024, 576, [](engine::Game& g) { g.create<display::background>(0, 0, 1000); }});
  game.startScene("first");
  game.step();
  ASSERT_EQ(game.displayWidth(), 2340);
  EXPECT_TRUE(game.views()[1].visible) << "side bars on the long window";

  backend.resizeWindow(1024, 768);
  for (int frame = 0; frame < 4; ++frame) {  // frames with and without the surface bound alike
    game.step();
    ASSERT_EQ(game.displayWidth(), 1024) << "frame " << frame;
    ASSERT_EQ(game.displayHeight(), 768) << "frame " << frame;
  }
  // Same scene: the picture is made at the new shape from the next frame on.
  const platform::Image shot = game.screenshot();
  EXPECT_EQ(shot.w, 1024);
  EXPECT_EQ(shot.h, 768);
  const engine::View& v = game.views()[0];
  EXPECT_EQ(game.renderer().surfaceWidth(), 1024);
  EXPECT_EQ(game.renderer().surfaceHeight(), 768);
  EXPECT_FALSE(game.views()[1].visible);
  EXPECT_DOUBLE_EQ(v.h, 768) << "a taller view on the squarer window";
  EXPECT_DOUBLE_EQ(v.y, -96);
  EXPECT_DOUBLE_EQ(v.portW / v.w, v.portH / v.h) << "one scale across and down";
}

}  // namespace
