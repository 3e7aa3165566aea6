// Text pictures: rendered once with the Andika font, named after cur_render, the gear on failure.
#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "core/session.h"
#include "display/text_render.h"
#include "tests/support/test_game.h"

namespace {

// Checks that text becomes a sprite named after cur_render, sized to the text and findable in the
// game's sprite store until it is deleted. The tests go through render(), which sets cur_render in
// the session just before asking for the picture, because the name is taken from there and not
// passed as an argument. Each test starts with its own game, the catalogue installed and the
// display art registered. A render that fails returns a shared gear sprite instead of null and
// leaves a line in the log.
class TextRenderTest : public ::testing::Test {
 protected:
  testing_support::TestGame game;
  void SetUp() override {
    game->service<art::Catalogue>().install("");
    display::registerDisplayArt(game.game());
  }
  const engine::Sprite* render(const std::string& name, const std::string& text, int size, int style = 0,
                               int maxWidth = 0) {
    core::session(game.game()).cur_render = name;
    return display::TextRender_toSprite(game.game(), text, size, style, maxWidth);
  }
  int logCount(const std::string& fragment) {
    int n = 0;
    // The comparison adds 1 or 0, so a line holding the fragment twice still counts once.
    for (const auto& l : game->log().lines()) n += l.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(TextRenderTest, PictureOfTheTextCentredOnItsOrigin) {
  const engine::Sprite* s = render("txt1_2", "Privacy policy", 20, 22, 300);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "text:txt1_2");
  EXPECT_EQ(s->frameCount(), 1);
  EXPECT_GT(s->width(), 60);
  EXPECT_LT(s->width(), 300);
  EXPECT_GT(s->height(), 15);
  // Halved as a double: a width of 101 needs an origin of 50.5, not 50.
  EXPECT_DOUBLE_EQ(s->xorigin, s->width() / 2.0);
  EXPECT_DOUBLE_EQ(s->yorigin, s->height() / 2.0);
  EXPECT_EQ(game->sprites().find("text:txt1_2"), s);
}

TEST_F(TextRenderTest, MaxWidthWrapsAndNegativeMeansNoLimit) {
  const std::string text = "Before your kids begin playing, we require an adult to configure the appropriate setting.";
  const auto* wrapped = render("a", text, 30, 6, 300);
  const auto* line = render("b", text, 30, 6, 0);
  const auto* negative = render("c", text, 30, 6, -40);
  ASSERT_TRUE(wrapped && line && negative);
  EXPECT_LE(wrapped->width(), 300);
  // On one line the text is over 900 wide, so folded at 300 it takes at least three lines.
  EXPECT_GE(wrapped->height(), 3 * line->height());
  EXPECT_GT(line->width(), 900);
  EXPECT_EQ(negative->width(), line->width());
  EXPECT_EQ(negative->height(), line->height());
}

TEST_F(TextRenderTest, StyleCodesGiveDifferentLooks) {
  EXPECT_TRUE(display::textStyleOf(5).bold);
  EXPECT_TRUE(display::textStyleOf(22).italic);
  for (int code : {0, 4, 6, 99}) {
    EXPECT_FALSE(display::textStyleOf(code).bold) << code;
    EXPECT_FALSE(display::textStyleOf(code).italic) << code;
  }
  const auto* regular = render("r", "Cancel", 30, 4);
  const auto* bold = render("b", "Cancel", 30, 5);
  ASSERT_TRUE(regular && bold);
  EXPECT_GT(bold->width(), regular->width()) << "the bold face is wider";
}

TEST_F(TextRenderTest, SameNameTwiceGivesTwoPictures) {
  const auto* first = render("txt2_1", "OK", 30, 5);
  const auto* second = render("txt2_1", "D'accord", 30, 5);
  ASSERT_TRUE(first && second);
  // The second picture takes another name instead of replacing the first, so a pointer already
  // held keeps its own text.
  EXPECT_NE(first, second);
  EXPECT_NE(first->name, second->name);
  EXPECT_LT(first->width(), second->width()) << "the first picture is still the first text";
}

TEST_F(TextRenderTest, UnrenderableTextGivesTheGear) {
  const auto* gear = render("txt1_0", "", 30, 6, 800);
  ASSERT_NE(gear, nullptr);
  EXPECT_EQ(gear->name, "spr_gear");
  EXPECT_GT(gear->width(), 0);
  EXPECT_EQ(logCount("sprite load error: text:txt1_0"), 1);
  // Size 0 fails like empty text does, and the same pointer comes back: failed renders share one
  // gear.
  EXPECT_EQ(render("z", "zero size", 0), gear);

  display::deleteTextSprite(game.game(), gear);  // the caller deletes what it got back
  EXPECT_EQ(game->sprites().find("spr_gear"), gear) << "the gear stays";
}

TEST_F(TextRenderTest, DeletedPictureIsGoneAndItsNameFree) {
  const auto* s = render("link_init", "Privacy policy", 20, 22, 300);
  ASSERT_NE(s, nullptr);
  display::deleteTextSprite(game.game(), s);
  const auto* again = render("link_init", "Privacy policy", 20, 22, 300);
  ASSERT_NE(again, nullptr);
  // Had the deleted picture stayed in the store, this one would have been given a different name,
  // as in SameNameTwiceGivesTwoPictures.
  EXPECT_EQ(again->name, "text:link_init");
}

}  // namespace
