#include "host/pixel_rows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KV_X86_VECTORS 1
#endif

namespace host {
namespace {

template <bool k555>
uint32_t Widen1(uint32_t p) {
  const uint32_t r = k555 ? p >> 10 & 31 : p >> 11;
  const uint32_t g = k555 ? p >> 5 & 31 : p >> 5 & 63, b = p & 31;
  const uint32_t g8 = k555 ? g << 3 | g >> 2 : g << 2 | g >> 4;
  return 0xFF000000u | (r << 3 | r >> 2) << 16 | g8 << 8 | (b << 3 | b >> 2);
}

#if KV_X86_VECTORS
// Each channel is masked where it stands and widened by one high multiply: a 5-bit value v at
// bit s times 33 << (14 - s) leaves v << 3 | v >> 2 in the low byte, a 6-bit one times
// 65 << (12 - s) leaves v << 2 | v >> 4. Blue is first shifted to the top, which drops the rest.
template <bool k555>
struct Channels {
  static constexpr short kRedMask = k555 ? 0x7C00 : static_cast<short>(0xF800);
  static constexpr short kRedTimes = k555 ? 33 << 4 : 33 << 3;
  static constexpr short kGreenMask = k555 ? 0x03E0 : 0x07E0;
  static constexpr short kGreenTimes = k555 ? 33 << 9 : 65 << 7;
  static constexpr short kBlueTimes = 33 << 3;
};

// Sixteen pixels at a time: blue with green above it and red with the opaque top byte above it
// in 16-bit lanes, then the two interleaved into 32-bit pixels.
template <bool k555>
__attribute__((target("avx2"))) int WidenAvx2(const uint16_t* from, uint32_t* to, int count) {
  using C = Channels<k555>;
  const __m256i redMask = _mm256_set1_epi16(C::kRedMask), redTimes = _mm256_set1_epi16(C::kRedTimes);
  const __m256i greenMask = _mm256_set1_epi16(C::kGreenMask);
  const __m256i greenTimes = _mm256_set1_epi16(C::kGreenTimes);
  const __m256i blueTimes = _mm256_set1_epi16(C::kBlueTimes);
  const __m256i opaque = _mm256_set1_epi16(static_cast<short>(0xFF00));
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    // Pixels 0-3 and 8-11 in the low half, 4-7 and 12-15 in the high one, so that the
    // interleaving, which works within halves, gives pixels 0-7 and then 8-15.
    const __m256i p = _mm256_permute4x64_epi64(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)), 0xD8);
    const __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(p, 11), blueTimes);
    const __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(p, greenMask), greenTimes);
    const __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(p, redMask), redTimes);
    const __m256i bg = _mm256_or_si256(b, _mm256_slli_epi16(g, 8));
    const __m256i ra = _mm256_or_si256(r, opaque);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_unpacklo_epi16(bg, ra));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 8), _mm256_unpackhi_epi16(bg, ra));
  }
  return i;
}

// The same eight pixels at a time from pixel i on, on every x86-64 processor.
template <bool k555>
int WidenSse2(const uint16_t* from, uint32_t* to, int count, int i = 0) {
  using C = Channels<k555>;
  const __m128i redMask = _mm_set1_epi16(C::kRedMask), redTimes = _mm_set1_epi16(C::kRedTimes);
  const __m128i greenMask = _mm_set1_epi16(C::kGreenMask), greenTimes = _mm_set1_epi16(C::kGreenTimes);
  const __m128i blueTimes = _mm_set1_epi16(C::kBlueTimes);
  const __m128i opaque = _mm_set1_epi16(static_cast<short>(0xFF00));
  for (; i + 8 <= count; i += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(p, 11), blueTimes);
    const __m128i g = _mm_mulhi_epu16(_mm_and_si128(p, greenMask), greenTimes);
    const __m128i r = _mm_mulhi_epu16(_mm_and_si128(p, redMask), redTimes);
    const __m128i bg = _mm_or_si128(b, _mm_slli_epi16(g, 8));
    const __m128i ra = _mm_or_si128(r, opaque);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_unpacklo_epi16(bg, ra));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4), _mm_unpackhi_epi16(bg, ra));
  }
  return i;
}

const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

template <bool k555>
void Widen(const uint16_t* from, uint32_t* to, int count) {
  int i = 0;
#if KV_X86_VECTORS
  // What is left of the sixteens goes through the narrow form.
  i = WidenSse2<k555>(from, to, count, hasAvx2 ? WidenAvx2<k555>(from, to, count) : 0);
#endif
  for (; i < count; ++i) to[i] = Widen1<k555>(from[i]);
}

}  // namespace

void WidenRow(const uint16_t* from, uint32_t* to, int count, bool is555) {
  if (is555) Widen<true>(from, to, count);
  else Widen<false>(from, to, count);
}

}  // namespace host
