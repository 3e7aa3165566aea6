// The contact sheet, run as a parent or a developer runs it: one picture of a whole language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/test_game.h"

namespace {

TEST(ContentSheet, DrawsEachLanguageWithNothingMissing) {
  testing_support::TestGame reader;  // for reading the PNG back
  for (const char* code : {"en", "es", "ru", "pt"}) {
    const auto dir = testing_support::freshDirectory(code);
    const auto png = dir / "sheet.png";
    std::string errors;
    // Runs the real program as a separate process, so the test sees only its exit code, its error
    // text and the picture it saves.
    const int rc = testing_support::runBinary("--headless --content-sheet " + std::string(code) + " --data-dir " +
                                                  dir.string() + " --screenshot " + png.string(),
                                              &errors);
    ASSERT_EQ(rc, 0) << errors;
    // A sheet can be saved with exit code 0 and still lack pictures, so the messages are searched
    // too. Without a --log option they are looked for in the error text; the pack test below
    // passes one and searches that file instead.
    EXPECT_EQ(errors.find("sprite missing"), std::string::npos) << code << ": " << errors;
    platform::Image img;
    ASSERT_TRUE(reader->renderer().loadImage(png.string(), img)) << code;
    EXPECT_EQ(img.w, 1600);
    EXPECT_EQ(img.h, 2880);
  }
}

// A pack's sheet shows its own words and pictures, from the pack as it is downloaded.
TEST(ContentSheet, DrawsEachPackFromItsDownload) {
  testing_support::TestGame reader;
  for (const char* code : {"fr", "de", "it"}) {
    const auto dir = testing_support::freshDirectory(std::string("pack_") + code);
    const auto pack = std::filesystem::path(ABC_SERVER_DIR) / "loc" / "primer_loc" / code;
    ASSERT_TRUE(std::filesystem::exists(pack / "words.tsv")) << pack;
    // Puts the pack where a download would be, in a folder named by its code inside the data
    // folder. Without the recursive option this copies only the files directly in the pack, not
    // those in subfolders.
    std::filesystem::copy(pack, dir / code);
    const auto png = dir / "sheet.png";
    std::string errors;
    const int rc = testing_support::runBinary("--headless --content-sheet " + std::string(code) + " --data-dir " +
                                                  dir.string() + " --log " + (dir / "log.txt").string() +
                                                  " --screenshot " + png.string(),
                                              &errors);
    ASSERT_EQ(rc, 0) << errors;
    std::ifstream log(dir / "log.txt");
    // The extra brackets round the first iterator keep the compiler from reading this line as a
    // function declaration.
    const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(lines.find("sprite missing"), std::string::npos) << code << ": " << lines;
    platform::Image img;
    ASSERT_TRUE(reader->renderer().loadImage(png.string(), img)) << code;
    // Must hold before a pixel is picked by row and column: row 5, column 5 is index 5 x 1600 + 5
    // = 8005.
    ASSERT_EQ(img.w, 1600);
    // The sheet's paper (214, 236, 250), not another scene; red and blue in either byte order.
    const std::uint32_t p = img.pixels[5 * img.w + 5];
    // The lowest and the third byte are compared as a set, so 214 and 250 match in either order.
    // Green is the middle byte both ways and is checked by itself.
    const std::set<std::uint32_t> redBlue{p & 0xff, (p >> 16) & 0xff};
    EXPECT_EQ(redBlue, (std::set<std::uint32_t>{214, 250})) << code;
    EXPECT_EQ((p >> 8) & 0xff, 236u) << code;
  }
}

TEST(ContentSheet, APackNotDownloadedOrABadCodeIsRefused) {
  struct Case {
    const char* args;
    int rc;
  };
  // Exit code 1 is for a well-formed code whose pack is absent, 2 for an argument that is not a
  // code at all, such as a path or capitals.
  for (const Case& c : {Case{"--content-sheet fr", 1}, Case{"--content-sheet ../fr", 2}, Case{"--content-sheet FR", 2}}) {
    SCOPED_TRACE(c.args);
    std::string errors;
    const auto dir = testing_support::freshDirectory("no_pack");
    EXPECT_EQ(testing_support::runBinary(std::string("--headless ") + c.args + " --data-dir " + dir.string(), &errors),
              c.rc);
    // The text has to fit the exit code: code 1 names the absent pack, code 2 names the option
    // that was misused.
    EXPECT_NE(errors.find(c.rc == 1 ? "no fr pack" : "--content-sheet"), std::string::npos) << errors;
  }
}

}  // namespace
