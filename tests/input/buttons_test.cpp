// The press-and-hold base and the squash button base, driven through the pool.
#include <cmath>
#include <fstream>

#include "art/catalogue.h"
#include "progress/progress_store.h"

#include "input/obj_btn.h"
#include "input/obj_press.h"
#include "tests/input/touch_fixture.h"
#include "tests/support/silent_wav.h"

namespace input_testing {
namespace {

// Checks the hold and squash behaviour of touchable entities by queuing finger events and stepping
// frames, which is when the pool delivers them. Holder and Button only count the calls their bases
// make, so a test can tell in which frame something was handled or acted on. The squash tests add
// a click sound and compare the button's scale frame by frame.
struct Holder : input::obj_press {
  int handled = 0;
  void md_handle() override { ++handled; }
};

TEST_F(TouchTest, HeldEntityActsEveryFrameWhereverTheFingerGoes) {
  auto* h = game->create<Holder>(200, 200);
  h->sprite = shape(game.game(), "test_square", 100, false);
  game.step(3);
  EXPECT_EQ(h->handled, 0);
  game.down(0, 200, 200);
  game.step(1);
  EXPECT_TRUE(h->md);
  EXPECT_EQ(h->handled, 1) << "from the frame of the press";
  game.move(0, 700, 500);
  // The point lies far outside the square, which spans 150 to 250, yet four more frames add four
  // calls to the first.
  game.step(4);
  EXPECT_EQ(h->handled, 5) << "off the entity, still held";
  game.up(0, 700, 500);
  // The count stays at 5, so the frame that delivers the release no longer handles.
  game.step(3);
  EXPECT_FALSE(h->md);
  EXPECT_EQ(h->handled, 5);
}

struct Button : input::obj_btn {
  int actions = 0;
  std::vector<std::uint64_t> actionFrames;
  void onUser(int index) override {
    if (index == input::kButtonAction) ++actions, actionFrames.push_back(game().frame());
  }
};

// A silent WAV click, so the click can be heard being played.
void writeClick(const std::filesystem::path& file) {
  // An ofstream does not create missing folders. The temporary stream closes at the end of its
  // statement, so the file is complete on return.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << testing_support::silentWav(0.05, 8000);
}

class SquashTest : public TouchTest {
 protected:
  // The scene and its pool come first, then the click file, and only then is the catalogue
  // installed on that folder. Sound is switched on because the tests count clicks.
  void SetUp() override {
    TouchTest::SetUp();
    const auto content = game.dir() / "content";
    writeClick(content / "sounds" / "snd_button_click.wav");
    game->service<art::Catalogue>().install(content.string());
    progress::gameProgress(game.game()).set("sound", true);
  }
  Button* button(double xscale, double yscale) {
    auto* b = game->create<Button>(300, 300);
    b->sprite = shape(game.game(), "test_square", 100, false);
    b->xscale = xscale, b->yscale = yscale;
    return b;
  }
  int clicks() {
    int n = 0;
    for (const auto& p : game->sounds().plays()) n += p.name == "snd_button_click";
    return n;
  }
};

TEST_F(SquashTest, EightFrameSquashThenTheAction) {
  struct Case {
    const char* what;
    double xscale, yscale;
  };
  const Case cases[] = {
      {"plain", 1, 1},
      {"mirrored", -1, 1},
      {"unequal scales", 1.5, 0.5},
      {"mirrored and flipped", -2, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game object lasts for the whole test, so each case restarts the scene and clears the
    // recorded plays; otherwise clicks() would add up over the cases.
    SetUp();
    game->sounds().clearPlays();
    Button* b = button(c.xscale, c.yscale);
    const double s = c.xscale;
    // The squash takes 8 units off the mean of drawn width and height. For scales 1.5 and 0.5 the
    // mean is (150 + 50) / 2 = 100, so the pressed scale is 0.92 * 1.5 = 1.38; a negative scale
    // keeps its sign.
    const double w = (100 * std::abs(c.xscale) + 100 * std::abs(c.yscale)) / 2;
    const double pressed = (w - 8) / w * s;
    game.down(0, 300, 300);
    game.up(0, 300, 300);
    std::vector<double> seen;
    for (int f = 0; f < 8; ++f) {
      game.step(1);
      seen.push_back(b->xscale);
      // The height takes the width's scale without its sign from the first frame, so unequal or
      // flipped buttons do not get their old yscale back.
      EXPECT_DOUBLE_EQ(b->yscale, std::abs(b->xscale)) << "frame " << f;
      EXPECT_EQ(b->actions, f == 7 ? 1 : 0) << "frame " << f;
    }
    // For the plain button a step is -0.08 / 3: the scale falls to 0.92 on the third frame, goes
    // one step further to about 0.893, then climbs back to 1 on the eighth, when the action fires.
    const double step = (pressed - s) / 3;
    const double expected[] = {s + step,     s + 2 * step, s + 3 * step, s + 4 * step,
                               s + 3 * step, s + 2 * step, s + step,     s};
    for (int f = 0; f < 8; ++f) EXPECT_NEAR(seen[f], expected[f], 1e-9) << "frame " << f;
    EXPECT_NEAR(seen[2], pressed, 1e-9) << "three steps reach the pressed scale";
    EXPECT_EQ(b->xscale, s) << "it keeps its mirroring";
    EXPECT_EQ(b->yscale, std::abs(s));
    EXPECT_FALSE(b->down);
    game.step(10);
    EXPECT_EQ(b->actions, 1);
    EXPECT_EQ(clicks(), 1);
  }
}

TEST_F(SquashTest, SizeFactorScalesTheSquash) {
  Button* b = button(1, 1);
  b->adjScaleX = 2;
  // No release is sent: the press alone starts the squash.
  game.down(0, 300, 300);
  game.step(3);
  EXPECT_NEAR(b->xscale, 0.84, 1e-9) << "16 units off a 100 unit button";
}

TEST_F(SquashTest, PressIgnoredWhileHiddenOrSquashing) {
  Button* b = button(1, 1);
  b->visible = false;
  game.tap(300, 300);
  game.step(12);
  EXPECT_EQ(b->actions, 0);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(b->xscale, 1);

  b->visible = true;
  game.tap(300, 300);
  game.step(4);  // down, up, and mid-squash
  ASSERT_TRUE(b->down);
  game.tap(300, 300);
  // Twelve frames hold a whole eight-frame squash, so a second one started by this tap would show
  // up as a second action.
  game.step(12);
  EXPECT_EQ(b->actions, 1) << "the second press did not restart or repeat the squash";
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(b->xscale, 1);
}

TEST_F(SquashTest, ButtonWithoutAPictureActsAtOnce) {
  Button* b = button(1, 1);
  b->sprite = nullptr;
  // Without a sprite there is no shape to touch, so this button claims every point.
  struct Whole : Button {
    bool mtHit(double, double) const override { return true; }
  };
  auto* w = game->create<Whole>(0, 0);
  w->setDepth(-1);
  game.tap(10, 10);
  // A single frame is enough: the action comes with no squash before it, and down is not left set.
  game.step(1);
  EXPECT_EQ(w->actions, 1);
  EXPECT_FALSE(w->down);
  EXPECT_EQ(b->actions, 0);
}

}  // namespace
}  // namespace input_testing
