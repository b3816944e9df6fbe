#include "host/pixel_rows.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KV_X86_VECTORS 1
#endif

namespace host {
namespace {

constexpr int kBlock = kChangeBlock;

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
struct WidenerAvx2 {
  using C = Channels<k555>;
  __m256i redMask, redTimes, greenMask, greenTimes, blueTimes, opaque;

  __attribute__((target("avx2"))) WidenerAvx2()
      : redMask(_mm256_set1_epi16(C::kRedMask)), redTimes(_mm256_set1_epi16(C::kRedTimes)),
        greenMask(_mm256_set1_epi16(C::kGreenMask)), greenTimes(_mm256_set1_epi16(C::kGreenTimes)),
        blueTimes(_mm256_set1_epi16(C::kBlueTimes)),
        opaque(_mm256_set1_epi16(static_cast<short>(0xFF00))) {}

  __attribute__((target("avx2"))) void operator()(__m256i pixels, uint32_t* to) const {
    // Pixels 0-3 and 8-11 in the low half, 4-7 and 12-15 in the high one, so that the
    // interleaving, which works within halves, gives pixels 0-7 and then 8-15.
    const __m256i p = _mm256_permute4x64_epi64(pixels, 0xD8);
    const __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(p, 11), blueTimes);
    const __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(p, greenMask), greenTimes);
    const __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(p, redMask), redTimes);
    const __m256i bg = _mm256_or_si256(b, _mm256_slli_epi16(g, 8));
    const __m256i ra = _mm256_or_si256(r, opaque);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_unpacklo_epi16(bg, ra));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 8), _mm256_unpackhi_epi16(bg, ra));
  }
};

// The same eight pixels at a time, on every x86-64 processor.
template <bool k555>
struct WidenerSse2 {
  using C = Channels<k555>;
  __m128i redMask = _mm_set1_epi16(C::kRedMask), redTimes = _mm_set1_epi16(C::kRedTimes);
  __m128i greenMask = _mm_set1_epi16(C::kGreenMask), greenTimes = _mm_set1_epi16(C::kGreenTimes);
  __m128i blueTimes = _mm_set1_epi16(C::kBlueTimes);
  __m128i opaque = _mm_set1_epi16(static_cast<short>(0xFF00));

  void operator()(__m128i p, uint32_t* to) const {
    const __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(p, 11), blueTimes);
    const __m128i g = _mm_mulhi_epu16(_mm_and_si128(p, greenMask), greenTimes);
    const __m128i r = _mm_mulhi_epu16(_mm_and_si128(p, redMask), redTimes);
    const __m128i bg = _mm_or_si128(b, _mm_slli_epi16(g, 8));
    const __m128i ra = _mm_or_si128(r, opaque);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi16(bg, ra));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_unpackhi_epi16(bg, ra));
  }
};

template <bool k555>
__attribute__((target("avx2"))) int WidenAvx2(const uint16_t* from, uint32_t* to, int count) {
  const WidenerAvx2<k555> widen;
  int i = 0;
  for (; i + 16 <= count; i += 16)
    widen(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)), to + i);
  return i;
}

// From pixel i on.
template <bool k555>
int WidenSse2(const uint16_t* from, uint32_t* to, int count, int i) {
  const WidenerSse2<k555> widen;
  for (; i + 8 <= count; i += 8) widen(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), to + i);
  return i;
}

// Whole blocks first to last (exclusive), each compared and copied as one, and widened into
// `wide` when it differed; the pointers point at the start of block `first`. Blocks that are the
// same are not written at all.
template <bool k555, bool kWiden>
__attribute__((target("avx2"))) uint64_t CopyBlocksAvx2(const uint16_t* from, uint16_t* to,
                                                        uint32_t* wide, int first, int last) {
  const WidenerAvx2<k555> widen;
  uint64_t bits = 0;
  for (int b = first; b < last; ++b, from += kBlock, to += kBlock, wide += kWiden ? kBlock : 0) {
    __m256i* t = reinterpret_cast<__m256i*>(to);
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(p, _mm256_loadu_si256(t))) == -1) continue;
    _mm256_storeu_si256(t, p);
    if constexpr (kWiden) widen(p, wide);
    bits |= uint64_t{1} << b;
  }
  return bits;
}

template <bool k555, bool kWiden>
uint64_t CopyBlocksSse2(const uint16_t* from, uint16_t* to, uint32_t* wide, int first, int last) {
  const WidenerSse2<k555> widen;
  uint64_t bits = 0;
  for (int b = first; b < last; ++b, from += kBlock, to += kBlock, wide += kWiden ? kBlock : 0) {
    const __m128i* f = reinterpret_cast<const __m128i*>(from);
    __m128i* t = reinterpret_cast<__m128i*>(to);
    const __m128i p0 = _mm_loadu_si128(f), p1 = _mm_loadu_si128(f + 1);
    const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(p0, _mm_loadu_si128(t)),
                                       _mm_cmpeq_epi8(p1, _mm_loadu_si128(t + 1)));
    if (_mm_movemask_epi8(same) == 0xFFFF) continue;
    _mm_storeu_si128(t, p0);
    _mm_storeu_si128(t + 1, p1);
    if constexpr (kWiden) {
      widen(p0, wide);
      widen(p1, wide + 8);
    }
    bits |= uint64_t{1} << b;
  }
  return bits;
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

template <bool k555, bool kWiden>
uint64_t CopyBlocks(const uint16_t* from, uint16_t* to, uint32_t* wide, int first, int last) {
#if KV_X86_VECTORS
  return hasAvx2 ? CopyBlocksAvx2<k555, kWiden>(from, to, wide, first, last)
                 : CopyBlocksSse2<k555, kWiden>(from, to, wide, first, last);
#else
  uint64_t bits = 0;
  for (int b = first; b < last; ++b, from += kBlock, to += kBlock, wide += kWiden ? kBlock : 0) {
    const size_t bytes = kBlock * sizeof(uint16_t);
    if (std::memcmp(from, to, bytes) == 0) continue;
    std::memcpy(to, from, bytes);
    if constexpr (kWiden) Widen<k555>(from, wide, kBlock);
    bits |= uint64_t{1} << b;
  }
  return bits;
#endif
}

// Pixels [x0, x1) of one block; the pointers point at pixel x0.
// Fewer than a block's pixels: a plain loop does better than a call.
template <bool k555, bool kWiden>
uint64_t CopyPart(const uint16_t* from, uint16_t* to, uint32_t* wide, int x0, int x1) {
  const int count = x1 - x0;
  bool differs = false;
  for (int i = 0; i < count; ++i) differs |= from[i] != to[i];
  if (!differs) return 0;
  for (int i = 0; i < count; ++i) to[i] = from[i];
  if constexpr (kWiden) Widen<k555>(from, wide, count);
  return uint64_t{1} << (x0 / kBlock);
}

template <bool k555, bool kWiden>
uint64_t CopyChanged(const uint16_t* from, uint16_t* to, uint32_t* wide, int x0, int x1) {
  // A part block, the whole ones, and a part block; a row within one block is all head.
  const int head = std::min((x0 + kBlock - 1) / kBlock * kBlock, x1);
  const int tail = std::max(x1 / kBlock * kBlock, head);
  uint64_t bits = CopyPart<k555, kWiden>(from, to, wide, x0, head);
  const int h = head - x0, t = tail - x0;
  if (head < tail)
    bits |= CopyBlocks<k555, kWiden>(from + h, to + h, kWiden ? wide + h : wide, head / kBlock,
                                     tail / kBlock);
  return bits | CopyPart<k555, kWiden>(from + t, to + t, kWiden ? wide + t : wide, tail, x1);
}

}  // namespace

void WidenRow(const uint16_t* from, uint32_t* to, int count, bool is555) {
  if (is555) Widen<true>(from, to, count);
  else Widen<false>(from, to, count);
}

uint64_t CopyChangedPixels(const uint16_t* from, uint16_t* to, uint32_t* wide, int x0, int x1,
                           bool is555) {
  if (x1 <= x0) return 0;
  if (!wide) return CopyChanged<false, false>(from, to, nullptr, x0, x1);
  return is555 ? CopyChanged<true, true>(from, to, wide, x0, x1)
               : CopyChanged<false, true>(from, to, wide, x0, x1);
}

}  // namespace host
