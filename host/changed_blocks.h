// Which parts of a screen changed: a bit for each block of 16 pixels of each row. Marking costs
// the same however many rectangles overlap, and the changes come back as a bounded number of
// rectangles. Internal to the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/pixel_rows.h"
#include "host/screen.h"

namespace host {

class ChangedBlocks {
 public:
  static constexpr int kBlock = kChangeBlock;
  static constexpr int kWordPixels = kChangeRowPixels;  // pixels of a row one word of bits covers

  // A screen of width x height pixels with nothing changed.
  void Resize(int width, int height);
  void Clear();
  bool Empty() const { return top_ >= bottom_; }

  // Marks the pixels [x0, x1) of rows [y0, y1), which lie inside the screen.
  void Mark(int x0, int y0, int x1, int y1);
  // Marks the blocks of `bits` in word `word` of row y.
  void MarkBlocks(int y, int word, uint64_t bits) {
    if (!bits) return;
    bits_[static_cast<size_t>(y) * words_ + word] |= bits;
    Touch(y, y + 1);
  }

  // Adds what changed in `other`, a screen of the same size.
  void Merge(const ChangedBlocks& other);

  // Rectangles covering every changed block, clipped to the screen, at most `limit` of them:
  // neighbouring blocks in one, and rows that changed alike together. Where that gives too many,
  // bands of rows are taken together. False when even the coarsest bands give too many.
  // Bands of fewer than `finest` rows are not tried.
  bool Rects(std::vector<ScreenRect>& out, size_t limit, int finest = 1);

 private:
  // The rectangles when bands of `rows` rows count as one row; false past `limit`.
  bool Banded(int rows, std::vector<ScreenRect>& out, size_t limit);
  // Adds the runs of band_ as rectangles of rows [top, bottom); false past `limit`.
  bool Runs(int top, int bottom, std::vector<ScreenRect>& out, size_t limit) const;

  int width_ = 0, height_ = 0, words_ = 0;
  std::vector<uint64_t> bits_;
  std::vector<uint64_t> band_, next_;  // the blocks of a band of rows, and of the next
  // Rows outside [top_, bottom_) are clear.
  int top_ = 0, bottom_ = 0;
  void Touch(int y0, int y1) {
    if (top_ >= bottom_) top_ = y0, bottom_ = y1;
    top_ = y0 < top_ ? y0 : top_;
    bottom_ = y1 > bottom_ ? y1 : bottom_;
  }
};

}  // namespace host
