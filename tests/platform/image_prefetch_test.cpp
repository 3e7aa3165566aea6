// Pictures read ahead on a thread come out as they would have been read, once each.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/image_prefetch.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/support/test_game.h"

namespace {

using platform::Image;
using platform::sdl::ImagePrefetch;
using platform::sdl::SdlRenderer;

// Saves small pictures, then compares a renderer that has an ImagePrefetch attached with a plain
// one reading the same files, and finally drives ImagePrefetch by itself. gradient scrambles the
// low 24 bits of each pixel from its index, so shifted or swapped pixels show up in a comparison.
// The pictures differ in width, which tells which file a result came from.
Image gradient(int w, int h) {
  Image img;
  img.w = w, img.h = h;
  for (int i = 0; i < w * h; ++i) img.pixels.push_back(0x80000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8));
  return img;
}

TEST(ImagesReadAhead, AreTheFilesPicturesOnceEachAndGoWhenDropped) {
  const auto dir = testing_support::freshDirectory("read-ahead");
  SdlRenderer plain(16, 16), ahead(16, 16);
  const std::string single = (dir / "single.png").string(), strip = (dir / "strip.png").string();
  const std::string damaged = (dir / "damaged.png").string(), unasked = (dir / "unasked.png").string();
  const std::string left = (dir / "left.png").string();
  ASSERT_TRUE(plain.savePng(gradient(33, 21), single));
  ASSERT_TRUE(plain.savePng(gradient(40, 9), strip));
  ASSERT_TRUE(plain.savePng(gradient(5, 5), unasked));
  ASSERT_TRUE(plain.savePng(gradient(7, 3), left));
  std::ofstream(damaged, std::ios::binary) << "\x89PNG cut short";
  // The renderer takes ownership of the prefetch. "unasked" is left out on purpose, and "left" is
  // listed but never loaded through this renderer, so it is still held when the renderer is
  // destroyed.
  ahead.readAhead(std::make_unique<ImagePrefetch>(std::vector<std::string>{single, strip, damaged, left}));

  Image a, b;
  ASSERT_TRUE(plain.loadImage(single, a));
  ASSERT_TRUE(ahead.loadImage(single, b));
  EXPECT_EQ(a.w, b.w);
  EXPECT_EQ(a.pixels, b.pixels);
  ASSERT_TRUE(ahead.loadImage(single, b)) << "asked again, it is read again";
  EXPECT_EQ(a.pixels, b.pixels);

  std::vector<Image> fromFile, fromAhead;
  ASSERT_TRUE(plain.loadFrames(strip, 4, fromFile));
  ASSERT_TRUE(ahead.loadFrames(strip, 4, fromAhead));
  ASSERT_EQ(fromAhead.size(), 4u);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(fromFile[f].pixels, fromAhead[f].pixels) << f;

  // A damaged file read ahead gives an ordinary failed load, and a file outside the list is still
  // loaded from disk.
  EXPECT_FALSE(ahead.loadImage(damaged, b));
  ASSERT_TRUE(ahead.loadImage(unasked, b));
  EXPECT_EQ(b.w, 5);

  ImagePrefetch direct({left});
  // The drop comes straight after the start, so the result must be the same however far the
  // reading has got.
  direct.dropRest();
  EXPECT_FALSE(direct.take(left, b)) << "dropped pictures are not held";
  ImagePrefetch kept({left});
  // The picture may not have been read yet at this point; take must still deliver it.
  ASSERT_TRUE(kept.take(left, b));
  EXPECT_EQ(b.w, 7);
  EXPECT_FALSE(kept.take(left, b)) << "handed out once";
}

// A scene's guess replaces the last one's: what is still wanted stays, the rest goes, new ones come.
TEST(ImagesReadAhead, ANewWishKeepsWhatIsStillWantedAndLetsTheRestGo) {
  const auto dir = testing_support::freshDirectory("read-ahead-wish");
  SdlRenderer r(16, 16);
  std::vector<std::string> files;
  for (int k = 0; k < 3; ++k) {
    files.push_back((dir / (std::to_string(k) + ".png")).string());
    ASSERT_TRUE(r.savePng(gradient(4 + k, 4), files.back()));
  }
  ImagePrefetch ahead({files[0], files[1]});
  // The first wish was files 0 and 1. File 0 goes, 1 stays and 2 comes in once though named twice,
  // so held gives 2, whether or not the reading is done.
  ahead.want({files[1], files[2], files[2]});
  EXPECT_EQ(ahead.held(), 2u) << "asked twice, read once";
  Image b;
  EXPECT_FALSE(ahead.take(files[0], b)) << "no longer wanted";
  ASSERT_TRUE(ahead.take(files[1], b));
  EXPECT_EQ(b.w, 5);
  ASSERT_TRUE(ahead.take(files[2], b));
  EXPECT_EQ(b.w, 6);
  EXPECT_EQ(ahead.held(), 0u);
  // An emptied prefetch accepts a new wish, and dropping that one leaves nothing held.
  ahead.want({files[0]});
  ahead.dropRest();
  EXPECT_FALSE(ahead.take(files[0], b));
  EXPECT_EQ(ahead.held(), 0u);
}

// A headless frame is the same whatever the threads' timing: asking waits for the read to end.
TEST(ImagesReadAhead, AreNeverStillBeingReadWhenAHeadlessFrameAsks) {
  const auto dir = testing_support::freshDirectory("read-ahead-headless");
  SdlRenderer r(16, 16);
  std::vector<std::string> files;
  for (int k = 0; k < 6; ++k) {
    files.push_back((dir / (std::to_string(k) + ".png")).string());
    ASSERT_TRUE(r.savePng(gradient(40 + k, 30), files.back()));
  }
  r.readAhead(files);
  for (int k = 5; k >= 0; --k) EXPECT_FALSE(r.readingAhead(files[k])) << k;
  EXPECT_EQ(r.readAheadHeld(), files.size()) << "read, not dropped";
  Image b;
  ASSERT_TRUE(r.loadImage(files[3], b));
  EXPECT_EQ(b.w, 43);
}

// Asked for before any reader got to it, a picture is read by the asker, once, and comes out the
// same: the last of a long queue first, then the rest, while the readers work through the queue.
TEST(ImagesReadAhead, AskedBeforeAnyReaderGotToItIsReadByTheAsker) {
  const auto dir = testing_support::freshDirectory("read-ahead-asker");
  SdlRenderer plain(16, 16);
  std::vector<std::string> files;
  for (int k = 0; k < 20; ++k) {
    files.push_back((dir / (std::to_string(k) + ".png")).string());
    ASSERT_TRUE(plain.savePng(gradient(200 + k, 150), files.back()));
  }
  ImagePrefetch ahead(files);
  for (int k = 19; k >= 0; --k) {
    Image expected, got;
    ASSERT_TRUE(plain.loadImage(files[k], expected));
    ASSERT_TRUE(ahead.take(files[k], got)) << k;
    EXPECT_EQ(got.w, 200 + k);
    EXPECT_EQ(got.pixels, expected.pixels) << k;
    EXPECT_FALSE(ahead.take(files[k], got)) << "handed out once: " << k;
  }
  EXPECT_EQ(ahead.held(), 0u);
}

}  // namespace
