// Inside the printers: the priority bytes of one printed row, and the walk over a coded row.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/printers.h"

// The priority-map bytes under `span` target columns from `lowCol` in target row `row`. Where
// the row or a column lies outside the priority map the byte reads as 0 and takes no write: such
// rows go through a scratch row, whose bytes inside the map are written back in write mode.
class PriorityRow {
 public:
  PriorityRow(int32_t row, int32_t lowCol, int32_t span, bool write)
      : lowCol_(lowCol), span_(std::min<int32_t>(span, kMapBufferWidth)), write_(write) {
    py_ = row - DrawTarget.priorityY;
    pxLo_ = lowCol - DrawTarget.priorityX;
    if (PriorityMap && py_ >= 0 && py_ < kPriorityMapHeight && pxLo_ >= 0 &&
        pxLo_ + span_ <= kMapBufferWidth) {
      base_ = PriorityMap + static_cast<ptrdiff_t>(py_) * kMapBufferWidth + pxLo_;
      return;
    }
    scratch_ = true;
    base_ = Scratch();
    for (int32_t i = 0; i < span_; ++i) base_[i] = Inside(i) ? *Real(i) : 0;
  }
  ~PriorityRow() {
    if (!scratch_ || !write_) return;
    for (int32_t i = 0; i < span_; ++i)
      if (Inside(i)) *Real(i) = base_[i];
  }
  PriorityRow(const PriorityRow&) = delete;
  PriorityRow& operator=(const PriorityRow&) = delete;

  // The byte under target column `col` (lowCol <= col < lowCol + span).
  uint8_t* At(int32_t col) const { return base_ + (col - lowCol_); }
  // Bytes that may be read around the row: [ReadableFrom(), ReadableTo()).
  const uint8_t* ReadableFrom() const { return scratch_ ? Scratch() - kScratchPad : PriorityMap; }
  const uint8_t* ReadableTo() const {
    return scratch_ ? Scratch() + kMapBufferWidth + kScratchPad : PriorityMap + kPriorityMapSize;
  }
  // Where the row `rows` further down begins in the priority map, or nullptr outside it.
  const uint8_t* Below(int32_t rows) const {
    const int32_t py = py_ + rows;
    if (!PriorityMap || py < 0 || py >= kPriorityMapHeight || pxLo_ < 0 || pxLo_ >= kMapBufferWidth)
      return nullptr;
    return PriorityMap + static_cast<ptrdiff_t>(py) * kMapBufferWidth + pxLo_;
  }

 private:
  static constexpr int32_t kScratchPad = 8;
  // Padded on both sides, so that reads a few bytes beyond the span stay inside.
  static uint8_t* Scratch() {
    static uint8_t row[kScratchPad + kMapBufferWidth + kScratchPad];
    return row + kScratchPad;
  }
  bool Inside(int32_t i) const {
    int32_t px = pxLo_ + i;
    return PriorityMap && py_ >= 0 && py_ < kPriorityMapHeight && px >= 0 && px < kMapBufferWidth;
  }
  uint8_t* Real(int32_t i) const {
    return PriorityMap + static_cast<ptrdiff_t>(py_) * kMapBufferWidth + pxLo_ + i;
  }

  uint8_t* base_ = nullptr;
  int32_t lowCol_, span_;
  int32_t py_ = 0, pxLo_ = 0;
  bool write_;
  bool scratch_ = false;
};

// The byte after a run-coded row of w pixels.
inline const uint8_t* SkipRunRow(const uint8_t* src, int32_t w) {
  int32_t c = 0;
  while (c < w) {
    if (*src++ == 0)
      c += *src++;
    else
      ++c;
  }
  return src;
}
