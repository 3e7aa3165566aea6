// Picture files come out as the RGBA they hold, whatever kind of PNG they are, and a damaged,
// foreign or oversized file is refused whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/picture_file.h"
#include "tests/support/test_game.h"

namespace {

using platform::Image;
using platform::sdl::readPicture;
using Bytes = std::vector<std::uint8_t>;

// The CRC a PNG chunk ends with, worked out bit by bit: it starts from all ones and is inverted at
// the end. Bytes before `from` are left out, so a chunk can be summed in place inside the growing
// file.
std::uint32_t crc32(const Bytes& data, std::size_t from) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = from; i < data.size(); ++i) {
    c ^= data[i];
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

// Highest byte first, as PNG and the zlib checksum want it: 258 goes out as 0, 0, 1, 2.
void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Appends one whole chunk: length, type, data, CRC. The type must have at least four characters,
// since four are copied whatever it holds.
void chunk(Bytes& png, const char* type, const Bytes& data) {
  put32(png, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the CRC covers the type and the data but not the
  // length.
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  put32(png, crc32(png, start));
}

// A zlib stream of stored blocks: a PNG's data without needing a compressor.
Bytes stored(const Bytes& raw) {
  // Deflate's two header bytes. Read as one number, 0x7801 is 30721, which is 31 times 991; zlib
  // requires a multiple of 31.
  Bytes z{0x78, 0x01};
  std::size_t at = 0;
  // The loop runs at least once, so empty input still gives the final block a stream must have.
  do {
    // A stored block's length has 16 bits, so 70000 bytes become one block of 65535 and one of
    // 4465.
    const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    // The lowest bit marks the last block and the next two, both zero, say stored. The rest is
    // padding, as a stored block's length starts on a whole byte.
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n)), z.push_back(static_cast<std::uint8_t>(n >> 8));
    // The length is repeated with its bits inverted, low byte first: 14 is written 0e 00 and then
    // f1 ff.
    z.push_back(static_cast<std::uint8_t>(~n)), z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  } while (at < raw.size());
  // Adler-32 of the raw bytes, not of the blocks around them. b must add the a just updated: bytes
  // 1, 2 give a = 2, b = 2 and then a = 4, b = 6, so the sum is 0x00060004.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
  put32(z, b << 16 | a);
  return z;
}

// One PNG to build and the pixels it must decode to. Samples in the rows are packed as the file
// stores them, and an interlaced picture's rows come pass by pass.
struct PngKind {
  const char* name;
  int depth, colourType;
  Bytes rows;  // unfiltered rows, each led by its filter byte (0)
  // The palette holds red, green, blue triples. Transparency holds an alpha for each palette
  // entry, or for grey pictures one 16-bit grey value. Either one left empty leaves its chunk out.
  Bytes palette, transparency;
  std::vector<std::uint32_t> expected;  // RGBA32: 0xAABBGGRR
  int w = 2, h = 2;
  bool interlaced = false;
};

// GoogleTest finds this by the argument's type and shows the name in messages instead of the
// struct's raw bytes.
void PrintTo(const PngKind& k, std::ostream* os) { *os << k.name; }

// The chunk order matters: the header comes first, and the palette precedes the transparency that
// refers to it, both ahead of the pixel data.
Bytes pngFile(const PngKind& k) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  put32(header, static_cast<std::uint32_t>(k.w)), put32(header, static_cast<std::uint32_t>(k.h));
  // The two zeros are the compression and filter methods, for which PNG defines no other value.
  header.insert(header.end(), {static_cast<std::uint8_t>(k.depth), static_cast<std::uint8_t>(k.colourType), 0, 0,
                               static_cast<std::uint8_t>(k.interlaced ? 1 : 0)});
  chunk(png, "IHDR", header);
  if (!k.palette.empty()) chunk(png, "PLTE", k.palette);
  if (!k.transparency.empty()) chunk(png, "tRNS", k.transparency);
  chunk(png, "IDAT", stored(k.rows));
  chunk(png, "IEND", {});
  return png;
}

// Each call gets a directory of its own, so equal names never meet. The stream is a temporary that
// closes at the end of its statement, so the file is complete before its path is returned.
std::string written(const std::string& name, const Bytes& bytes) {
  const std::string path = (testing_support::freshDirectory("picture-files") / name).string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  return path;
}

class PngKinds : public testing::TestWithParam<PngKind> {};

TEST_P(PngKinds, ComeOutAsTheirRgba) {
  const PngKind& k = GetParam();
  Image out;
  ASSERT_TRUE(readPicture(written(std::string(k.name) + ".png", pngFile(k)), out));
  EXPECT_EQ(out.w, k.w);
  EXPECT_EQ(out.h, k.h);
  EXPECT_EQ(out.pixels, k.expected);
}

// Two by two unless told: the first row then the second. Palette: red, green, blue.
const Bytes kPalette{255, 0, 0, 0, 255, 0, 0, 0, 255};
// Small samples are scaled to the full range: in grey2, 0b10010000 starts with samples 2 and 1,
// which times 85 give 0xaa and 0x55. In paletteAlpha the transparency is shorter than the palette,
// so blue, the third entry, stays opaque.
INSTANTIATE_TEST_SUITE_P(
    Picture, PngKinds,
    testing::Values(
        PngKind{"rgba",
                8,
                6,
                {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16},
                {},
                {},
                {0x04030201, 0x08070605, 0x0c0b0a09, 0x100f0e0d}},
        PngKind{"rgb",
                8,
                2,
                {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12},
                {},
                {},
                {0xff030201, 0xff060504, 0xff090807, 0xff0c0b0a}},
        // Sixteen-bit channels keep their high bytes.
        PngKind{"rgba16",
                16,
                6,
                {0, 1,  9, 2,  9, 3,  9, 4,  9, 5,  9, 6,  9, 7,  9, 8,  9,
                 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0, 60, 0, 70, 0, 80, 0},
                {},
                {},
                {0x04030201, 0x08070605, 0x281e140a, 0x50463c32}},
        PngKind{"grey", 8, 0, {0, 0, 128, 0, 200, 255}, {}, {}, {0xff000000, 0xff808080, 0xffc8c8c8, 0xffffffff}},
        PngKind{
            "grey2", 2, 0, {0, 0b00110000, 0, 0b10010000}, {}, {}, {0xff000000, 0xffffffff, 0xffaaaaaa, 0xff555555}},
        PngKind{"greyAlpha",
                8,
                4,
                {0, 10, 20, 30, 40, 0, 50, 60, 70, 80},
                {},
                {},
                {0x140a0a0a, 0x281e1e1e, 0x3c323232, 0x50464646}},
        // One grey value named transparent: it alone loses its alpha.
        PngKind{
            "greyTransparent", 8, 0, {0, 7, 8, 0, 7, 9}, {}, {0, 7}, {0x00070707, 0xff080808, 0x00070707, 0xff090909}},
        PngKind{"palette", 8, 3, {0, 0, 1, 0, 2, 0}, kPalette, {}, {0xff0000ff, 0xff00ff00, 0xffff0000, 0xff0000ff}},
        PngKind{"palette4", 4, 3, {0, 0x01, 0, 0x20}, kPalette, {}, {0xff0000ff, 0xff00ff00, 0xffff0000, 0xff0000ff}},
        PngKind{"paletteAlpha",
                8,
                3,
                {0, 0, 1, 0, 2, 0},
                kPalette,
                {0, 128},
                {0x000000ff, 0x8000ff00, 0xffff0000, 0x000000ff}},
        // Adam7 on a two by two picture: pass 1 the top left pixel, pass 6 the top right, pass 7 the bottom row.
        PngKind{"interlaced",
                8,
                2,
                {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12},
                {},
                {},
                {0xff030201, 0xff060504, 0xff090807, 0xff0c0b0a},
                2,
                2,
                true}),
    [](const testing::TestParamInfo<PngKind>& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  Bytes bytes;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

// The 20 bytes removed are the 12 of IEND, the 4 of IDAT's CRC and the 4 of the zlib checksum, so
// IDAT announces more bytes than the file still has.
Bytes cutShort() {
  Bytes png = pngFile(PngKind{"rgb", 8, 2, {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12}, {}, {}, {}});
  png.erase(png.end() - 20, png.end());  // into the data
  return png;
}

// The rows hold a single 8-bit grey line: its filter byte and w zeros. For h = 1 that is the whole
// picture, so nothing but its size speaks against it; for a larger h the header alone claims the
// rest and the file stays small.
Bytes claiming(int w, int h) {
  PngKind k{"big", 8, 0, Bytes(static_cast<std::size_t>(w + 1), 0), {}, {}, {}, w, h};
  return pngFile(k);
}

class RefusedFiles : public testing::TestWithParam<Refused> {};

// Nothing of a refused file is kept: a picture half read would be drawn half black.
TEST_P(RefusedFiles, GiveNoPicture) {
  Image out;
  // Starts out filled, so the checks below fail unless readPicture clears what the caller passed
  // in.
  out.w = 3, out.pixels.assign(3, 1);
  EXPECT_FALSE(readPicture(written(std::string(GetParam().name) + ".bin", GetParam().bytes), out));
  EXPECT_EQ(out.w, 0);
  EXPECT_TRUE(out.pixels.empty());
}

// The two size cases test separate limits: one is a single pixel too wide, the other has the
// greatest allowed side but too many pixels in all.
INSTANTIATE_TEST_SUITE_P(
    Picture, RefusedFiles,
    testing::Values(Refused{"empty", {}}, Refused{"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
                    Refused{"signatureOnly", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}},
                    Refused{"cutShort", cutShort()}, Refused{"jpegSignatureOnly", {0xff, 0xd8, 0xff, 0xe0, 0, 16}},
                    Refused{"widerThanAllowed", claiming(platform::sdl::kMostPictureSide + 1, 1)},
                    Refused{"moreThanAllowedPixels", claiming(platform::sdl::kMostPictureSide, 4100)}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// The directory does exist here; just the file in it is missing.
TEST(PictureFiles, MissingOneIsRefused) {
  Image out;
  EXPECT_FALSE(readPicture((testing_support::freshDirectory("picture-missing") / "none.png").string(), out));
}

// A JPEG written by the game reads back at its size, its colours within the loss of the format.
TEST(PictureFiles, JpegReadsBackOpaqueAndClose) {
  Image in;
  in.w = 24, in.h = 16;
  // Smooth ramps, which JPEG keeps well: red climbs to 230 across, green to 120 down, and blue
  // stays at 40. As the three differ, swapped channels would show.
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x)
      in.pixels.push_back(0xff000000u | 40u << 16 | static_cast<std::uint32_t>(y * 8) << 8 |
                          static_cast<std::uint32_t>(x * 10));
  const std::string path = (testing_support::freshDirectory("picture-jpeg") / "photo.jpg").string();
  ASSERT_TRUE(platform::sdl::writeJpeg(in, path, 95));
  Image out;
  ASSERT_TRUE(readPicture(path, out));
  ASSERT_EQ(out.w, in.w);
  ASSERT_EQ(out.h, in.h);
  int worst = 0;
  for (std::size_t i = 0; i < in.pixels.size(); ++i) {
    // Alpha is checked on its own because JPEG stores none: the reader has to fill it in. The loop
    // below therefore stops before bit 24.
    EXPECT_EQ(out.pixels[i] >> 24, 255u);
    for (int shift = 0; shift < 24; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>(in.pixels[i] >> shift & 255) -
                                       static_cast<int>(out.pixels[i] >> shift & 255)));
  }
  // Wide enough for the loss, far too narrow for a mix-up: red and blue swapped would differ by
  // 190 in the last column.
  EXPECT_LE(worst, 12);
}

}  // namespace
