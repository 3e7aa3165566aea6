// Files first, generated art otherwise; damaged files never reach the child.
#include <gtest/gtest.h>

#include <fstream>

#include "art/catalogue.h"
#include "art/generated_art.h"
#include "tests/support/test_game.h"

namespace {

// Each test starts with its own content folder holding an empty sprites subfolder. The catalogue
// is pointed at that folder and the generated art is added beside it, so a name can be answered by
// a file a test writes or by a painted letter.
class CatalogueFiles : public ::testing::Test {
 protected:
  CatalogueFiles() : content(testing_support::freshDirectory("content")) {
    std::filesystem::create_directories(content / "sprites");
    game->service<art::Catalogue>().install(content.string());
    art::addGeneratedArt(game.game());
  }
  // Binary mode keeps line-ending bytes inside picture data as they are. The stream is a temporary
  // that closes at the end of the statement, so the bytes are on disk before the next look-up. A
  // subfolder in the name must already exist, because the stream does not create it.
  void write(const std::string& file, const std::string& bytes) {
    std::ofstream(content / "sprites" / file, std::ios::binary) << bytes;
  }
  // Counts lines, not occurrences: a line holding the fragment twice still adds one.
  int logCount(const std::string& fragment) {
    int n = 0;
    for (const auto& l : game->log().lines()) n += l.find(fragment) != std::string::npos;
    return n;
  }
  testing_support::TestGame game;
  std::filesystem::path content;
};

TEST_F(CatalogueFiles, AFileWinsOverGeneratedArt) {
  platform::Image img;
  img.w = 10, img.h = 20;
  // One value per pixel, 10 x 20 = 200, with alpha in the top byte and red in the lowest.
  img.pixels.assign(200, 0xFF0000FFu);
  ASSERT_TRUE(game->renderer().savePng(img, (content / "sprites" / "spr_letter_en_1_uppercase_full.png").string()));
  const engine::Sprite* s = game->sprites().find("spr_letter_en_1_uppercase_full");
  ASSERT_NE(s, nullptr);
  // The width tells the file from the painted letter, which is 256 wide. The origin checked next
  // is the middle of the file's 20 rows, so it follows the picture's own size.
  EXPECT_EQ(s->width(), 10);
  EXPECT_DOUBLE_EQ(s->yorigin, 10);
}

TEST_F(CatalogueFiles, ADamagedFileIsReportedOnceAndCountsAsMissing) {
  write("spr_picture_en_1_1.png", "\x89PNG but cut short");
  write("spr_letter_en_2_uppercase_full.png", "not a picture");
  // Asked for twice on purpose: if each look-up reported again, the log would hold four matching
  // lines instead of two.
  EXPECT_EQ(game->sprites().find("spr_picture_en_1_1"), nullptr);
  EXPECT_EQ(game->sprites().find("spr_picture_en_1_1"), nullptr);
  EXPECT_EQ(logCount("spr_picture_en_1_1"), 2) << "the unreadable file, then the missing sprite, once each";
  const engine::Sprite* letter = game->sprites().find("spr_letter_en_2_uppercase_full");
  ASSERT_NE(letter, nullptr) << "generated art stands in for a damaged letter file";
  // 256 is the painted letter's width, which shows that the sprite did not come from the text
  // written to the file. The picture word above has no painted art to fall back on, so it stays
  // missing.
  EXPECT_EQ(letter->width(), 256);
}

// A folder of frames: the sizes come from the headers, each picture only when its frame is drawn
// or touched, and a damaged frame is told of once and shows nothing.
TEST_F(CatalogueFiles, FramesOfAFolderAreReadOneByOneWhenNeeded) {
  std::filesystem::create_directories(content / "sprites" / "spr_set.frames");
  for (int f = 0; f < 3; ++f) {
    platform::Image img;
    img.w = 8, img.h = 6;
    // Frame 2 is fully clear, so a false answer from opaqueAt on it has to come from its pixels. 8
    // x 6 gives the 48 values.
    img.pixels.assign(48, f == 2 ? 0u : 0xFF0000FFu);
    ASSERT_TRUE(game->renderer().savePng(img, (content / "sprites" / "spr_set.frames" / (std::to_string(f) + ".png")).string()));
  }
  const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x06 but cut short";
  // Overwrites the good frame 1 saved by the loop. The length is passed because the array holds
  // zero bytes, at which a plain C string would end; the 1 taken off is the literal's own
  // terminator.
  write("spr_set.frames/1.png", std::string(header, sizeof header - 1));
  const engine::Sprite* s = game->sprites().find("spr_set");
  ASSERT_NE(s, nullptr);
  // The damaged frame still counts, so the frames after it keep their numbers.
  ASSERT_EQ(s->frameCount(), 3);
  EXPECT_EQ(s->width(), 8);
  EXPECT_DOUBLE_EQ(s->xorigin, 4);
  // This has to come before any call to texture or opaqueAt, since those are what fill the frames.
  for (const auto& f : s->frames) EXPECT_TRUE(f.image.pixels.empty()) << "nothing read before it is needed";
  EXPECT_NE(s->texture(0, game->renderer()), 0);
  // Drawing frame 0 must not read its neighbours; the touch on the next line is the first need for
  // frame 2.
  EXPECT_TRUE(s->frames[2].image.pixels.empty());
  EXPECT_FALSE(s->opaqueAt(2, 1, 1)) << "a touch reads the clear frame";
  EXPECT_TRUE(s->opaqueAt(0, 1, 1));
  // A texture of 0 stands for nothing to show. The second request checks that the failure is
  // remembered, as the log must still hold one line for this file.
  EXPECT_EQ(s->texture(1, game->renderer()), 0);
  EXPECT_EQ(s->texture(1, game->renderer()), 0);
  EXPECT_EQ(logCount("spr_set.frames/1.png"), 1);
}

TEST_F(CatalogueFiles, SpriteNamesStayInTheSpritesFolder) {
  platform::Image img;
  img.w = img.h = 4;
  img.pixels.assign(16, 0xFFFFFFFFu);
  // The picture is real and readable, so a null answer can only come from the name being refused,
  // not from a bad file.
  ASSERT_TRUE(game->renderer().savePng(img, (content / "outside.png").string()));
  EXPECT_EQ(game->sprites().find("../outside"), nullptr);
  // This name begins like a language set, so the painted art, which reads a code from the end of
  // such names, has to refuse it as well.
  EXPECT_EQ(game->sprites().find("spr_new_letters_../../outside"), nullptr);
}

TEST_F(CatalogueFiles, SoundNamesStayInTheSoundsFolder) {
  auto& catalogue = game->service<art::Catalogue>();
  std::filesystem::create_directories(content / "sounds");
  std::ofstream(content / "secret.ogg") << "x";
  std::ofstream(content / "sounds" / "snd_magic.ogg") << "x";
  EXPECT_EQ(catalogue.soundFile("snd_magic"), (content / "sounds" / "snd_magic.ogg").string());
  // Both climbing names lead to secret.ogg, which exists: from sounds/a, two steps up is the
  // content folder. A name that is merely absent, snd_none, gets the same empty answer as a
  // refused one.
  for (const char* name : {"../secret", "a/../../secret", "", "snd_none"})
    EXPECT_EQ(catalogue.soundFile(name), "") << name;
}

// The start reads a picture's file ahead: a single picture or a strip whatever the frame, a frame's
// own in a folder, never outside the sprites folder.
TEST_F(CatalogueFiles, FileOfIsTheFileAFrameIsReadFrom) {
  write("spr_one.png", "x");
  write("spr_photo.jpg", "x");
  write("spr_row_strip3.png", "x");
  std::filesystem::create_directories(content / "sprites" / "spr_set.frames");
  // spr_set exists both as a strip and as a folder. The folder wins, and frame 0, which it lacks,
  // gives an empty answer instead of falling back to the strip.
  write("spr_set_strip2.png", "x");
  write("spr_set.frames/1.png", "x");
  const std::string sprites = (content / "sprites").string() + "/";
  const std::tuple<const char*, int, std::string> cases[] = {
      {"spr_one", 0, sprites + "spr_one.png"},      {"spr_photo", 2, sprites + "spr_photo.jpg"},
      {"spr_row", 1, sprites + "spr_row_strip3.png"}, {"spr_set", 1, sprites + "spr_set.frames/1.png"},
      {"spr_set", 0, ""},                           {"spr_set", -1, ""},
      {"spr_missing", 0, ""},                       {"../sprites/spr_one", 0, ""}};
  // The files hold only an x, so the answer depends on names and not on readable pictures. The
  // last case would lead back to an existing file and is still refused for its path.
  for (const auto& [name, frame, file] : cases)
    EXPECT_EQ(art::Catalogue::fileOf(content.string(), name, frame), file) << name << " " << frame;
}

// The sprites folder is listed once for many look-ups: a file arriving after a name was first
// asked for (a missing answer already given) is still found, in each of its three forms.
TEST_F(CatalogueFiles, AFileAddedAfterALookUpIsFound) {
  const std::string sprites = (content / "sprites").string() + "/";
  const std::tuple<const char*, const char*, int, std::string> cases[] = {
      {"spr_late", "spr_late.png", 0, sprites + "spr_late.png"},
      {"spr_late_row", "spr_late_row_strip4.png", 2, sprites + "spr_late_row_strip4.png"},
      {"spr_late_set", "spr_late_set.frames/0.png", 0, sprites + "spr_late_set.frames/0.png"},
  };
  for (const auto& [name, file, frame, found] : cases) {
    // This first question must come before the file is written, so that a missing answer has been
    // given and could wrongly be kept.
    EXPECT_EQ(art::Catalogue::fileOf(content.string(), name, frame), "") << name;
    // Only the folder form has a slash in its file name. Its folder is also made after the first
    // question, so a new folder has to be noticed as well as a new file.
    if (std::string(file).find('/') != std::string::npos)
      std::filesystem::create_directories(content / "sprites" / (std::string(name) + ".frames"));
    write(file, "x");
    EXPECT_EQ(art::Catalogue::fileOf(content.string(), name, frame), found) << name;
  }
}

}  // namespace
