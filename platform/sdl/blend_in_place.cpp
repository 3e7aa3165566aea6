/*
 * Blends a flat colour or a picture over rows of 32-bit pixels, writing the result back into them.
 * Rows are worked through in stages, with x carrying on from one to the next: eight pixels at a
 * time with AVX2 where allowed and supported (not in blendOwnAlphaInPlace), four at a time with
 * SSE2, then single pixels for the rest. The stages must agree to the last bit, so the scalar
 * functions spell out the rounding and the vector ones repeat it lane by lane; a change to one has
 * to be made in the others too.
 */
#include "platform/sdl/blend_in_place.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define ABC_EIGHT_LANES 1
#endif

namespace platform::sdl {

namespace {

// The difference may be negative and is meant to wrap. With d 200, s 100 and alpha 128, -100 * 128
// is 52736 mod 2^16, the step is 206, and 200 + 206 = 406 keeps its low byte, 150. A channel with
// alpha 0 gets step 0 and stays as it was.
std::uint32_t blendPixel(std::uint32_t d, std::uint32_t s, const unsigned alphas[4], std::uint32_t setBits) {
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const unsigned dc = d >> (8 * c) & 0xff, sc = s >> (8 * c) & 0xff;
    const unsigned step = ((sc - dc) * alphas[c] & 0xffff) >> 8;
    out |= ((dc + step) & 0xff) << (8 * c);
  }
  return out | setBits;
}

unsigned by255(unsigned x) { return x / 255; }

// The tint is in byte order, lowest first. With s 200, tint 255, picture alpha 128, alpha 255 and
// d 50: a is 128, the picture gives 25600 / 255 = 100, the surface 127 * 50 / 255 = 24, together
// 124. Each division is cut down separately; merging them would change the rounding.
std::uint32_t blendPicturePixel(std::uint32_t d, std::uint32_t s, const unsigned tint[3], unsigned alpha) {
  const unsigned a = by255((s >> 24) * alpha);
  std::uint32_t out = 0;
  for (int c = 0; c < 3; ++c) {
    const unsigned sc = by255(by255((s >> (8 * c) & 0xff) * tint[c]) * a), dc = d >> (8 * c) & 0xff;
    out |= (sc + by255((255 - a) * dc)) << (8 * c);
  }
  return out;
}

std::uint32_t blendOwnAlphaPixel(std::uint32_t d, std::uint32_t s) {
  const unsigned a = s >> 24;
  // The two ends need their own cases, because shifting by 8 divides by 256 and not 255: at alpha
  // 255 a source of 255 would come out as 255 * 255 >> 8 = 254, and at alpha 0 the surface would
  // darken in the same way.
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const unsigned sc = c == 3 ? 255 : s >> (8 * c) & 0xff, dc = d >> (8 * c) & 0xff;
    out |= ((sc * a >> 8) + (dc * (255 - a) >> 8)) << (8 * c);
  }
  return out;
}

#ifdef __SSE2__
// Two pixels, one channel a 16-bit lane.
__m128i blendOwnAlphaHalf(__m128i s, __m128i d) {
  // Copies lane 3 of each pixel, its alpha, over all four of its lanes, so that one multiply
  // serves every channel.
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  // The alpha lane's own source value becomes 255, as in the scalar version; a was taken before
  // this and still holds the real alpha.
  const __m128i topByte = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  // For 0..255, a xor 255 is 255 - a. The products reach at most 65025, which fits an unsigned
  // 16-bit lane, hence the logical shift.
  const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(a, _mm_set1_epi16(255))), 8);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_or_si128(s, topByte), a), 8), kept);
}

// x / 255 cut down, for every 16-bit x: (x * 0x8081) >> 23, the high half of the product first.
__m128i by255(__m128i x) {
  // For x 25600 the high half of the product is 12850, and 12850 >> 7 is 100. The constant is
  // negative as a short, but the unsigned multiply reads only its bits.
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Two pixels, one channel a 16-bit lane: the picture's, the tint (blue, green, red, alpha) and the surface's.
__m128i blendPictureHalf(__m128i s, __m128i tint, __m128i d) {
  // The tint has to come first: it also scales the alpha lane by the overall alpha, and the
  // shuffle below then spreads that scaled alpha.
  s = by255(_mm_mullo_epi16(s, tint));
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  // This multiplies the alpha lane by itself too, leaving a value of no use there; the callers
  // mask the top byte off.
  s = by255(_mm_mullo_epi16(s, a));
  const __m128i keep = by255(_mm_mullo_epi16(_mm_sub_epi16(_mm_set1_epi16(255), a), d));
  return _mm_add_epi16(s, keep);
}
#endif

#ifdef ABC_EIGHT_LANES
// Built for eight lanes whatever the rest of the build targets; called only where the processor has them.
#pragma GCC push_options
#pragma GCC target("avx2")
__m256i by255x16(__m256i x) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// The same steps as blendPictureHalf, over four pixels (two per 128-bit half).
__m256i blendPictureQuarter(__m256i s, __m256i tint, __m256i d) {
  s = by255x16(_mm256_mullo_epi16(s, tint));
  const __m256i a =
      _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  s = by255x16(_mm256_mullo_epi16(s, a));
  const __m256i keep = by255x16(_mm256_mullo_epi16(_mm256_sub_epi16(_mm256_set1_epi16(255), a), d));
  return _mm256_add_epi16(s, keep);
}

// Eight pixels at a time along a row, as far as whole groups of eight go; returns how far it got.
int blendPictureRowByEights(std::uint32_t* row, const std::uint32_t* from, int w, std::uint8_t r, std::uint8_t g,
                            std::uint8_t b, std::uint8_t alpha) {
  const __m256i zero = _mm256_setzero_si256();
  // The arguments run from the highest lane down, so blue lands in lane 0, matching the pixel's
  // lowest byte.
  const __m256i tint16 = _mm256_set_epi16(alpha, r, g, b, alpha, r, g, b, alpha, r, g, b, alpha, r, g, b);
  const __m256i colours = _mm256_set1_epi32(0x00ffffff);
  const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    auto* at = reinterpret_cast<__m256i*>(row + x);
    const __m256i d = _mm256_loadu_si256(at);
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
    // True only when all eight picture alphas are 0. The surface's colours then stay, but its top
    // byte is still cleared, as the full blend would leave it.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphas), zero)) == -1) {
      _mm256_storeu_si256(at, _mm256_and_si256(d, colours));
      continue;
    }
    // Unpacking and packing work within each 128-bit half, so the pixels come back in their order.
    const __m256i lo = blendPictureQuarter(_mm256_unpacklo_epi8(s, zero), tint16, _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = blendPictureQuarter(_mm256_unpackhi_epi8(s, zero), tint16, _mm256_unpackhi_epi8(d, zero));
    _mm256_storeu_si256(at, _mm256_and_si256(_mm256_packus_epi16(lo, hi), colours));
  }
  return x;
}

// blendInPlace's steps over eight pixels at a time along a row; returns how far it got.
int blendRowByEights(std::uint32_t* row, int w, std::uint32_t colour, const unsigned alphas[4], std::uint32_t setBits) {
  const __m256i zero = _mm256_setzero_si256();
  // Unpacking takes the low two pixels of each 128-bit half; all pixels are the same colour here,
  // so one result serves both halves.
  const __m256i s16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
  const __m256i a16 =
      _mm256_set_epi16(static_cast<short>(alphas[3]), static_cast<short>(alphas[2]), static_cast<short>(alphas[1]),
                       static_cast<short>(alphas[0]), static_cast<short>(alphas[3]), static_cast<short>(alphas[2]),
                       static_cast<short>(alphas[1]), static_cast<short>(alphas[0]), static_cast<short>(alphas[3]),
                       static_cast<short>(alphas[2]), static_cast<short>(alphas[1]), static_cast<short>(alphas[0]),
                       static_cast<short>(alphas[3]), static_cast<short>(alphas[2]), static_cast<short>(alphas[1]),
                       static_cast<short>(alphas[0]));
  const __m256i low = _mm256_set1_epi16(0xff);
  const __m256i set = _mm256_set1_epi32(static_cast<int>(setBits));
  auto quarter = [&](__m256i d) {
    const __m256i step = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(s16, d), a16), 8);
    // The mask has to come before packing, which clamps instead of wrapping: a sum of 406 must
    // become 150, but would be packed as 255.
    return _mm256_and_si256(_mm256_add_epi16(d, step), low);
  };
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    auto* at = reinterpret_cast<__m256i*>(row + x);
    const __m256i d = _mm256_loadu_si256(at);
    const __m256i out =
        _mm256_packus_epi16(quarter(_mm256_unpacklo_epi8(d, zero)), quarter(_mm256_unpackhi_epi8(d, zero)));
    _mm256_storeu_si256(at, _mm256_or_si256(out, set));
  }
  return x;
}
#pragma GCC pop_options

// The processor is asked once and the answer kept. Running the AVX2 functions without this check
// would be an illegal instruction on older processors.
bool eightLanes() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

// In a row of 15 pixels with all stages on, the eights take 0 to 7, the fours 8 to 11 and the
// scalar loop 12 to 14. Turning wide off changes the speed, not the pixels.
void blendPictureInPlace(std::uint32_t* pixels, int pitchPixels, const std::uint32_t* picture, int picturePitchPixels,
                         int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t alpha,
                         bool wide) {
  const unsigned tint[3] = {b, g, r};
#ifdef ABC_EIGHT_LANES
  wide = wide && eightLanes();
#else
  (void)wide;
#endif
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint16 = _mm_set_epi16(alpha, r, g, b, alpha, r, g, b);
  const __m128i colours = _mm_set1_epi32(0x00ffffff);
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
#endif
  for (int y = 0; y < h; ++y) {
    // Pitches count 32-bit pixels, not bytes, and may exceed w; what lies beyond w in a row is not
    // touched.
    std::uint32_t* row = pixels + static_cast<long>(y) * pitchPixels;
    const std::uint32_t* from = picture + static_cast<long>(y) * picturePitchPixels;
    int x = 0;
#ifdef ABC_EIGHT_LANES
    if (wide) x = blendPictureRowByEights(row, from, w, r, g, b, alpha);
#endif
#ifdef __SSE2__
    for (; x + 4 <= w; x += 4) {
      auto* at = reinterpret_cast<__m128i*>(row + x);
      const __m128i d = _mm_loadu_si128(at);
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      // Four see-through pixels leave the colours as they are (a soft picture's corners, a bubble's).
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), zero)) == 0xffff) {
        _mm_storeu_si128(at, _mm_and_si128(d, colours));
        continue;
      }
      // The low two pixels and the high two are widened to 16 bits a channel, blended apart and
      // packed back in order. Each colour sum is at most a + (255 - a) = 255, so packing clamps
      // nothing.
      const __m128i lo = blendPictureHalf(_mm_unpacklo_epi8(s, zero), tint16, _mm_unpacklo_epi8(d, zero));
      const __m128i hi = blendPictureHalf(_mm_unpackhi_epi8(s, zero), tint16, _mm_unpackhi_epi8(d, zero));
      _mm_storeu_si128(at, _mm_and_si128(_mm_packus_epi16(lo, hi), colours));
    }
#endif
    for (; x < w; ++x) row[x] = blendPicturePixel(row[x], from[x], tint, alpha);
  }
}

void blendOwnAlphaInPlace(std::uint32_t* pixels, int pitchPixels, const std::uint32_t* picture, int picturePitchPixels,
                          int w, int h) {
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
#endif
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = pixels + static_cast<long>(y) * pitchPixels;
    const std::uint32_t* from = picture + static_cast<long>(y) * picturePitchPixels;
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= w; x += 4) {
      auto* at = reinterpret_cast<__m128i*>(row + x);
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      const __m128i a = _mm_and_si128(s, alphas);
      const __m128i clear = _mm_cmpeq_epi32(a, zero), solid = _mm_cmpeq_epi32(a, alphas);
      const int clearMask = _mm_movemask_epi8(clear), solidMask = _mm_movemask_epi8(solid);
      // The surface is neither read nor written for four clear pixels, so here, unlike in
      // blendPictureInPlace, its top byte is kept.
      if (clearMask == 0xffff) continue;
      if (solidMask == 0xffff) {  // a picture's solid inside
        _mm_storeu_si128(at, s);
        continue;
      }
      const __m128i d = _mm_loadu_si128(at);
      const __m128i lo = blendOwnAlphaHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
      const __m128i hi = blendOwnAlphaHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
      __m128i out = _mm_packus_epi16(lo, hi);
      // In a mixed group the formula has also run on solid and clear pixels and put them slightly
      // off, so the next two lines restore the picture's pixel where alpha is 255 and the
      // surface's where it is 0.
      out = _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, out));
      out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
      _mm_storeu_si128(at, out);
    }
#endif
    for (; x < w; ++x) row[x] = blendOwnAlphaPixel(row[x], from[x]);
  }
}

void blendInPlace(std::uint32_t* pixels, int pitchPixels, int w, int h, std::uint32_t colour, std::uint32_t channels,
                  std::uint8_t alpha, std::uint32_t setBits, bool wide) {
  unsigned alphas[4];
  // Any non-zero byte in channels lets that channel blend. With channels 0x00ffffff and alpha 128
  // the alphas are 128, 128, 128, 0: the top byte is kept, apart from the bits setBits adds.
  for (int c = 0; c < 4; ++c) alphas[c] = (channels >> (8 * c) & 0xff) ? alpha : 0;
#ifdef ABC_EIGHT_LANES
  wide = wide && eightLanes();
#else
  (void)wide;
#endif
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const __m128i a16 = _mm_set_epi16(static_cast<short>(alphas[3]), static_cast<short>(alphas[2]),
                                    static_cast<short>(alphas[1]), static_cast<short>(alphas[0]),
                                    static_cast<short>(alphas[3]), static_cast<short>(alphas[2]),
                                    static_cast<short>(alphas[1]), static_cast<short>(alphas[0]));
  const __m128i low = _mm_set1_epi16(0xff);
  const __m128i set = _mm_set1_epi32(static_cast<int>(setBits));
  auto half = [&](__m128i d) {
    // The 16-bit lanes wrap just as the scalar step's & 0xffff does, so negative differences come
    // out alike.
    const __m128i step = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(s16, d), a16), 8);
    return _mm_and_si128(_mm_add_epi16(d, step), low);
  };
#endif
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = pixels + static_cast<long>(y) * pitchPixels;
    int x = 0;
#ifdef ABC_EIGHT_LANES
    if (wide) x = blendRowByEights(row, w, colour, alphas, setBits);
#endif
#ifdef __SSE2__
    for (; x + 4 <= w; x += 4) {
      auto* at = reinterpret_cast<__m128i*>(row + x);
      const __m128i d = _mm_loadu_si128(at);
      const __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero)));
      _mm_storeu_si128(at, _mm_or_si128(out, set));
    }
#endif
    for (; x < w; ++x) row[x] = blendPixel(row[x], colour, alphas, setBits);
  }
}

}  // namespace platform::sdl
