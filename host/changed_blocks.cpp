/*
 * Keeps one bit per block of each row and turns the set bits back into rectangles. Marking and
 * merging set bits and widen the touched row range, and clearing and reading look only at that
 * range. Rects retries with coarser bands of rows until the result fits the limit: Banded gathers
 * each band's bits, and Runs writes out a finished group of like bands. Resize sizes the storage,
 * so it comes before any marking.
 */
#include "host/changed_blocks.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kBlock = ChangedBlocks::kBlock;

// Bits first to last of a word, inclusive.
uint64_t BitRange(int first, int last) {
  // Shifting a 64-bit value by 64 is undefined, so last = 63 has its own case. BitRange(2, 4)
  // gives 31 without its low 3, which is 28: bits 2 to 4.
  const uint64_t upTo = last >= 63 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
  return upTo & ~((uint64_t{1} << first) - 1);
}

}  // namespace

void ChangedBlocks::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  words_ = (width_ + kWordPixels - 1) / kWordPixels;
  bits_.assign(static_cast<size_t>(words_) * height_, 0);
  band_.assign(static_cast<size_t>(words_), 0);
  next_.assign(static_cast<size_t>(words_), 0);
  top_ = bottom_ = 0;
}

void ChangedBlocks::Clear() {
  if (!Empty())
    std::fill(bits_.begin() + static_cast<ptrdiff_t>(top_) * words_,
              bits_.begin() + static_cast<ptrdiff_t>(bottom_) * words_, 0);
  top_ = bottom_ = 0;
}

void ChangedBlocks::Mark(int x0, int y0, int x1, int y1) {
  if (x1 <= x0 || y1 <= y0) return;
  const int first = x0 / kBlock, last = (x1 - 1) / kBlock;
  for (int w = first / 64; w <= last / 64; ++w) {
    // Blocks 62 to 65 set bits 62 and 63 of word 0, then bits 0 and 1 of word 1.
    const uint64_t bits = BitRange(std::max(first - w * 64, 0), std::min(last - w * 64, 63));
    for (int y = y0; y < y1; ++y) bits_[static_cast<size_t>(y) * words_ + w] |= bits;
  }
  Touch(y0, y1);
}

void ChangedBlocks::Merge(const ChangedBlocks& other) {
  if (other.Empty() || other.bits_.size() != bits_.size()) return;
  for (size_t i = static_cast<size_t>(other.top_) * words_; i < static_cast<size_t>(other.bottom_) * words_; ++i)
    bits_[i] |= other.bits_[i];
  Touch(other.top_, other.bottom_);
}

bool ChangedBlocks::Rects(std::vector<ScreenRect>& out, size_t limit, int finest) {
  if (Empty()) {
    out.clear();
    return true;
  }
  for (int rows : {1, 16, 64})
    if (rows >= finest && Banded(rows, out, limit)) return true;
  return false;
}

bool ChangedBlocks::Runs(int top, int bottom, std::vector<ScreenRect>& out, size_t limit) const {
  for (int w = 0; w < words_; ++w) {
    uint64_t bits = band_[static_cast<size_t>(w)];
    while (bits) {
      const int first = __builtin_ctzll(bits);
      const uint64_t fromFirst = bits >> first;
      // A full word leaves no zero bit to find, and __builtin_ctzll(0) is undefined.
      const int length = ~fromFirst == 0 ? 64 - first : __builtin_ctzll(~fromFirst);
      bits = first + length >= 64 ? 0 : bits & ~uint64_t{0} << (first + length);
      if (out.size() >= limit) return false;
      const int x = (w * 64 + first) * kBlock;
      // The last block may reach past the screen: at width 100, block 6 covers 96 to 112 and is
      // cut at 100.
      const int right = std::min((w * 64 + first + length) * kBlock, width_);
      out.push_back({x, top, right - x, bottom - top});
    }
  }
  return true;
}

bool ChangedBlocks::Banded(int rows, std::vector<ScreenRect>& out, size_t limit) {
  out.clear();
  std::fill(band_.begin(), band_.end(), 0);
  // band_ holds the blocks of rows [top, bottom), which changed alike; bands lie on a grid of
  // `rows` rows from the top of the screen.
  const int start = top_ / rows * rows;
  int top = start, bottom = start;
  for (int y = start; y < bottom_; y += rows) {
    const int end = std::min(y + rows, height_);
    bool alike = bottom == y;
    for (int w = 0; w < words_; ++w) {
      uint64_t blocks = 0;
      for (int r = y; r < end; ++r) blocks |= bits_[static_cast<size_t>(r) * words_ + w];
      next_[static_cast<size_t>(w)] = blocks;
      alike &= blocks == band_[static_cast<size_t>(w)];
    }
    if (alike) {
      bottom = end;
      continue;
    }
    // The first group is empty, with band_ all zero, so this adds no rectangle for it.
    if (!Runs(top, bottom, out, limit)) return false;
    band_.swap(next_);
    top = y;
    bottom = end;
  }
  return Runs(top, bottom, out, limit);
}

}  // namespace host
