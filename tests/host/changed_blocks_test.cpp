#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "host/changed_blocks.h"

namespace {

using host::ChangedBlocks;
using host::ScreenRect;

constexpr int kBlock = ChangedBlocks::kBlock;

bool Covered(const std::vector<ScreenRect>& rects, int x, int y) {
  for (const ScreenRect& r : rects)
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  return false;
}

TEST(ChangedBlocksTest, RectanglesCoverWhatWasMarkedWithinTheScreenAndTheLimit) {
  ChangedBlocks blocks;
  blocks.Resize(1100, 300);  // two words a row, the last block cut by the edge
  EXPECT_TRUE(blocks.Empty());
  std::vector<ScreenRect> rects;
  EXPECT_TRUE(blocks.Rects(rects, 10));
  EXPECT_TRUE(rects.empty());

  // Two rectangles that touch side by side become one; the edge of the screen cuts the last.
  blocks.Mark(16, 10, 40, 20);
  blocks.Mark(48, 10, 64, 20);
  blocks.Mark(1090, 295, 1100, 300);
  ASSERT_TRUE(blocks.Rects(rects, 10));
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].x, 16);
  EXPECT_EQ(rects[0].y, 10);
  EXPECT_EQ(rects[0].width, 48);
  EXPECT_EQ(rects[0].height, 10);
  EXPECT_EQ(rects[1].x, 1088);
  EXPECT_EQ(rects[1].width, 12);
  EXPECT_EQ(rects[1].height, 5);

  // Rows that changed alternately in two places: one rectangle a row is too many, so bands of
  // rows are taken together, and the bands alike become one.
  blocks.Clear();
  for (int y = 0; y < 300; ++y) blocks.Mark(y % 2 * 2 * kBlock, y, y % 2 * 2 * kBlock + 1, y + 1);
  ASSERT_TRUE(blocks.Rects(rects, 10));
  ASSERT_EQ(rects.size(), 2u);
  for (const ScreenRect& r : rects) {
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.height, 300);
    EXPECT_EQ(r.width, kBlock);
  }

  // Many scattered marks: whatever limit can be kept, every marked pixel is covered, no rectangle
  // leaves the screen, and no more rectangles come than the limit; with none allowed, none fit.
  blocks.Clear();
  EXPECT_TRUE(blocks.Empty());
  std::mt19937 random(99);
  std::vector<ScreenRect> marked;
  for (int i = 0; i < 400; ++i) {
    const int x = static_cast<int>(random() % 1090), y = static_cast<int>(random() % 290);
    const int w = 1 + static_cast<int>(random() % 10), h = 1 + static_cast<int>(random() % 10);
    blocks.Mark(x, y, x + w, y + h);
    marked.push_back({x, y, w, h});
  }
  EXPECT_TRUE(blocks.Rects(rects, 100000));
  for (size_t limit : {size_t{100000}, size_t{256}, size_t{40}, size_t{6}}) {
    if (!blocks.Rects(rects, limit)) continue;
    EXPECT_LE(rects.size(), limit);
    for (const ScreenRect& r : rects) {
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.width, 1100);
      EXPECT_LE(r.y + r.height, 300);
    }
    for (const ScreenRect& m : marked)
      for (int y = m.y; y < m.y + m.height; ++y)
        for (int x = m.x; x < m.x + m.width; ++x)
          ASSERT_TRUE(Covered(rects, x, y)) << "limit " << limit << ": " << x << "," << y;
  }
  EXPECT_FALSE(blocks.Rects(rects, 0));

  // Blocks marked one by one count like a marked rectangle.
  blocks.Clear();
  blocks.MarkBlocks(5, 1, 1);  // pixels 1024 to 1039 of row 5
  ASSERT_TRUE(blocks.Rects(rects, 10));
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x, 1024);
  EXPECT_EQ(rects[0].y, 5);
  EXPECT_EQ(rects[0].width, kBlock);
  EXPECT_EQ(rects[0].height, 1);
}

}  // namespace
