// The contact sheet, run as a parent or a developer runs it: one picture of a whole language.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace {

TEST(ContentSheet, DrawsEachLanguageWithNothingMissing) {
  testing_support::TestGame reader;  // for reading the PNG back
  for (const char* code : {"en", "es", "ru", "pt"}) {
    const auto dir = testing_support::freshDirectory(code);
    const auto png = dir / "sheet.png";
    std::string errors;
    const int rc = testing_support::runBinary("--headless --content-sheet " + std::string(code) + " --data-dir " +
                                                  dir.string() + " --screenshot " + png.string(),
                                              &errors);
    ASSERT_EQ(rc, 0) << errors;
    EXPECT_EQ(errors.find("sprite missing"), std::string::npos) << code << ": " << errors;
    platform::Image img;
    ASSERT_TRUE(reader->renderer().loadImage(png.string(), img)) << code;
    EXPECT_EQ(img.w, 1600);
    EXPECT_EQ(img.h, 2880);
  }
}

TEST(ContentSheet, OnlyBuiltInLanguagesHaveASheet) {
  std::string errors;
  EXPECT_EQ(testing_support::runBinary("--headless --content-sheet fr", &errors), 2);
  EXPECT_NE(errors.find("--content-sheet"), std::string::npos) << errors;
}

}  // namespace
