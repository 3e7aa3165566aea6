/*
 * Both functions take four pixels at a time where SSE2 is there, then finish the remainder one by
 * one; without SSE2 the plain loop does all the work. With 10 pixels, two rounds cover 8 and the
 * loop the last 2.
 */
#include "platform/sdl/texture_pixels.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::sdl {

namespace {
constexpr std::uint32_t kAlpha = 0xff000000u, kGreenAlpha = 0xff00ff00u, kByte = 0xffu;

// Green and alpha stay in place while the outer bytes trade: 0xff112233 becomes 0xff332211.
std::uint32_t swapped(std::uint32_t p) { return (p & kGreenAlpha) | (p >> 16 & kByte) | (p & kByte) << 16; }
}  // namespace

// ANDs all pixels together, so one alpha bit missing anywhere shows in the result. An empty
// picture counts as opaque.
bool allOpaque(const std::uint32_t* pixels, std::size_t count) {
  std::size_t i = 0;
  std::uint32_t all = kAlpha;
#ifdef __SSE2__
  __m128i acc = _mm_set1_epi32(-1);
  for (; i + 4 <= count; i += 4)
    acc = _mm_and_si128(acc, _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i)));
  alignas(16) std::uint32_t lanes[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
  all &= lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
  for (; i < count; ++i) all &= pixels[i];
  return (all & kAlpha) == kAlpha;
}

void toArgb(const std::uint32_t* from, std::uint32_t* to, std::size_t count) {
  std::size_t i = 0;
#ifdef __SSE2__
  const __m128i greenAlpha = _mm_set1_epi32(static_cast<int>(kGreenAlpha)), byte = _mm_set1_epi32(kByte);
  for (; i + 4 <= count; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i red = _mm_and_si128(_mm_srli_epi32(p, 16), byte), blue = _mm_slli_epi32(_mm_and_si128(p, byte), 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_or_si128(_mm_and_si128(p, greenAlpha), _mm_or_si128(red, blue)));
  }
#endif
  for (; i < count; ++i) to[i] = swapped(from[i]);
}

}  // namespace platform::sdl
