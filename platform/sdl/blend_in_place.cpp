/*
 * Lays one colour over a block of 32-bit pixels, four at a time with SSE2 where the build has it,
 * and one at a time for row ends or without it. Both paths work modulo 2^16 and then 2^8, and must
 * stay bit for bit equal, or the last pixels of a row would differ from the rest.
 */
#include "platform/sdl/blend_in_place.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::sdl {

namespace {

std::uint32_t blendPixel(std::uint32_t d, std::uint32_t s, const unsigned alphas[4], std::uint32_t setBits) {
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const unsigned dc = d >> (8 * c) & 0xff, sc = s >> (8 * c) & 0xff;
    // Unsigned wrap-around stands in for a negative step: d 200, s 100, alpha 128 gives -12800,
    // which is 52736 mod 2^16 and 206 after the shift; 200 + 206 mod 256 is 150.
    const unsigned step = ((sc - dc) * alphas[c] & 0xffff) >> 8;
    out |= ((dc + step) & 0xff) << (8 * c);
  }
  return out | setBits;
}

}  // namespace

void blendInPlace(std::uint32_t* pixels, int pitchPixels, int w, int h, std::uint32_t colour, std::uint32_t channels,
                  std::uint8_t alpha, std::uint32_t setBits) {
  unsigned alphas[4];
  // Any nonzero byte selects its channel; alpha 0 makes the step 0, so the others keep d.
  for (int c = 0; c < 4; ++c) alphas[c] = (channels >> (8 * c) & 0xff) ? alpha : 0;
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
    const __m128i step = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(s16, d), a16), 8);
    return _mm_and_si128(_mm_add_epi16(d, step), low);
  };
#endif
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = pixels + static_cast<long>(y) * pitchPixels;
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= w; x += 4) {
      auto* at = reinterpret_cast<__m128i*>(row + x);
      const __m128i d = _mm_loadu_si128(at);
      // half() leaves 0..255 in each lane, so the saturating pack never clamps.
      const __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero)));
      _mm_storeu_si128(at, _mm_or_si128(out, set));
    }
#endif
    for (; x < w; ++x) row[x] = blendPixel(row[x], colour, alphas, setBits);
  }
}

}  // namespace platform::sdl
