#include "host/changed_blocks.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KV_X86_VECTORS 1
#endif

namespace host {
namespace {

constexpr int kBlock = ChangedBlocks::kBlock;

// Bits first to last of a word, inclusive.
uint64_t BitRange(int first, int last) {
  const uint64_t upTo = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
  return upTo & ~((uint64_t{1} << first) - 1);
}

#if KV_X86_VECTORS
// Whole blocks first to last (exclusive), each compared and copied as one; from and to point at
// the start of block `first`.
__attribute__((target("avx2"))) uint64_t CopyBlocksAvx2(const uint16_t* from, uint16_t* to,
                                                        int first, int last) {
  uint64_t bits = 0;
  for (int b = first; b < last; ++b, from += kBlock, to += kBlock) {
    const __m256i* f = reinterpret_cast<const __m256i*>(from);
    __m256i* t = reinterpret_cast<__m256i*>(to);
    const __m256i p = _mm256_loadu_si256(f);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(p, _mm256_loadu_si256(t))) != -1) {
      _mm256_storeu_si256(t, p);
      bits |= uint64_t{1} << b;
    }
  }
  return bits;
}

uint64_t CopyBlocksSse2(const uint16_t* from, uint16_t* to, int first, int last) {
  uint64_t bits = 0;
  for (int b = first; b < last; ++b, from += kBlock, to += kBlock) {
    const __m128i* f = reinterpret_cast<const __m128i*>(from);
    __m128i* t = reinterpret_cast<__m128i*>(to);
    const __m128i p0 = _mm_loadu_si128(f), p1 = _mm_loadu_si128(f + 1);
    const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(p0, _mm_loadu_si128(t)),
                                       _mm_cmpeq_epi8(p1, _mm_loadu_si128(t + 1)));
    if (_mm_movemask_epi8(same) != 0xFFFF) {
      _mm_storeu_si128(t, p0);
      _mm_storeu_si128(t + 1, p1);
      bits |= uint64_t{1} << b;
    }
  }
  return bits;
}

const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

uint64_t CopyBlocks(const uint16_t* from, uint16_t* to, int first, int last) {
#if KV_X86_VECTORS
  return hasAvx2 ? CopyBlocksAvx2(from, to, first, last) : CopyBlocksSse2(from, to, first, last);
#else
  uint64_t bits = 0;
  for (int b = first; b < last; ++b, from += kBlock, to += kBlock) {
    const size_t bytes = kBlock * sizeof(uint16_t);
    if (std::memcmp(from, to, bytes) != 0) {
      std::memcpy(to, from, bytes);
      bits |= uint64_t{1} << b;
    }
  }
  return bits;
#endif
}

// Pixels [x0, x1) of one block; from and to point at pixel x0.
uint64_t CopyPart(const uint16_t* from, uint16_t* to, int x0, int x1) {
  const size_t bytes = static_cast<size_t>(x1 - x0) * sizeof(uint16_t);
  if (x1 <= x0 || std::memcmp(from, to, bytes) == 0) return 0;
  std::memcpy(to, from, bytes);
  return uint64_t{1} << (x0 / kBlock);
}

}  // namespace

uint64_t CopyChangedPixels(const uint16_t* from, uint16_t* to, int x0, int x1) {
  if (x1 <= x0) return 0;
  // A part block, the whole ones, and a part block; a row within one block is all head.
  const int head = std::min((x0 + kBlock - 1) / kBlock * kBlock, x1);
  const int tail = std::max(x1 / kBlock * kBlock, head);
  uint64_t bits = CopyPart(from, to, x0, head);
  if (head < tail) bits |= CopyBlocks(from + (head - x0), to + (head - x0), head / kBlock, tail / kBlock);
  return bits | CopyPart(from + (tail - x0), to + (tail - x0), tail, x1);
}

void ChangedBlocks::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  words_ = (width_ + kWordPixels - 1) / kWordPixels;
  bits_.assign(static_cast<size_t>(words_) * height_, 0);
  band_.assign(static_cast<size_t>(words_), 0);
  next_.assign(static_cast<size_t>(words_), 0);
  any_ = false;
}

void ChangedBlocks::Clear() {
  if (any_) std::fill(bits_.begin(), bits_.end(), 0);
  any_ = false;
}

void ChangedBlocks::Mark(int x0, int y0, int x1, int y1) {
  if (x1 <= x0 || y1 <= y0) return;
  const int first = x0 / kBlock, last = (x1 - 1) / kBlock;
  for (int w = first / 64; w <= last / 64; ++w) {
    const uint64_t bits = BitRange(std::max(first - w * 64, 0), std::min(last - w * 64, 63));
    for (int y = y0; y < y1; ++y) bits_[static_cast<size_t>(y) * words_ + w] |= bits;
  }
  any_ = true;
}

bool ChangedBlocks::Rects(std::vector<ScreenRect>& out, size_t limit) {
  for (int rows : {1, 16, 64})
    if (Banded(rows, out, limit)) return true;
  return false;
}

bool ChangedBlocks::Runs(int top, int bottom, std::vector<ScreenRect>& out, size_t limit) const {
  for (int w = 0; w < words_; ++w) {
    uint64_t bits = band_[static_cast<size_t>(w)];
    while (bits) {
      const int first = __builtin_ctzll(bits);
      const uint64_t fromFirst = bits >> first;
      const int length = ~fromFirst == 0 ? 64 - first : __builtin_ctzll(~fromFirst);
      bits = first + length >= 64 ? 0 : bits & ~uint64_t{0} << (first + length);
      if (out.size() >= limit) return false;
      const int x = (w * 64 + first) * kBlock;
      const int right = std::min((w * 64 + first + length) * kBlock, width_);
      out.push_back({x, top, right - x, bottom - top});
    }
  }
  return true;
}

bool ChangedBlocks::Banded(int rows, std::vector<ScreenRect>& out, size_t limit) {
  out.clear();
  std::fill(band_.begin(), band_.end(), 0);
  // band_ holds the blocks of rows [top, bottom), which changed alike.
  int top = 0, bottom = 0;
  for (int y = 0; y < height_; y += rows) {
    const int end = std::min(y + rows, height_);
    std::fill(next_.begin(), next_.end(), 0);
    for (int r = y; r < end; ++r)
      for (int w = 0; w < words_; ++w)
        next_[static_cast<size_t>(w)] |= bits_[static_cast<size_t>(r) * words_ + w];
    if (bottom == y && next_ == band_) {
      bottom = end;
      continue;
    }
    if (!Runs(top, bottom, out, limit)) return false;
    band_.swap(next_);
    top = y;
    bottom = end;
  }
  return Runs(top, bottom, out, limit);
}

}  // namespace host
