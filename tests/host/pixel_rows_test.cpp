#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/pixel_rows.h"

namespace {

// A channel of `bits` bits as 8 bits, its top bits repeated below it.
uint32_t Eight(uint32_t v, int bits) { return (v << (8 - bits) | v >> (2 * bits - 8)) & 0xFF; }

uint32_t Expected(uint16_t p, bool is555) {
  const uint32_t r = is555 ? Eight(p >> 10 & 31, 5) : Eight(p >> 11, 5);
  const uint32_t g = is555 ? Eight(p >> 5 & 31, 5) : Eight(p >> 5 & 63, 6);
  return 0xFF000000u | r << 16 | g << 8 | Eight(p & 31, 5);
}

// Every 16-bit value, in rows that start and end anywhere, so that each width of the vector
// steps and the single pixels after them sees every value.
TEST(PixelRowsTest, EveryPixelWidensInBothLayoutsWhateverTheRowLength) {
  std::vector<uint16_t> from(65536 + 64);
  for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<uint16_t>(i * 40503u);
  for (bool is555 : {false, true}) {
    for (int start : {0, 1, 7}) {
      for (int count : {1, 7, 8, 9, 15, 16, 23, 24, 31, 65536}) {
        std::vector<uint32_t> to(static_cast<size_t>(count) + 1, 0x12345678u);
        host::WidenRow(from.data() + start, to.data(), count, is555);
        size_t wrong = 0, first = 0;
        for (int i = count; i-- > 0;)
          if (to[i] != Expected(from[start + i], is555)) ++wrong, first = i;
        EXPECT_EQ(wrong, 0u) << "555 " << is555 << " start " << start << " count " << count
                             << ": first at " << first << ", pixel " << from[start + first];
        EXPECT_EQ(to[count], 0x12345678u) << "written past the row";
      }
    }
  }
}

// Each case copies pixels [x0, x1) of a row where the source differs at `differing`, once only
// into the row and once widening as well.
TEST(PixelRowsTest, CopyingReportsAndWidensOnlyTheBlocksThatDiffer) {
  constexpr uint32_t kUntouched = 0x12345678u;
  struct Case {
    int x0, x1;
    std::vector<int> differing;
    uint64_t blocks;
  } cases[] = {
      {0, 800, {}, 0},
      {0, 800, {0, 799}, 1 | uint64_t{1} << 49},
      {0, 1024, {1023}, uint64_t{1} << 63},
      {3, 10, {9}, 1},                     // inside one block
      {3, 10, {2, 10}, 0},                 // differences outside the part are left alone
      {10, 20, {15, 16}, 3},               // across the edge of two blocks
      {10, 70, {12, 40, 69}, 1 | 4 | 16},  // a part block, whole ones, a part block
      {16, 64, {16, 47}, 2 | 4},
  };
  for (const Case& c : cases) {
    for (bool widen : {false, true}) {
      for (bool is555 : {false, true}) {
        std::vector<uint16_t> from(1024, 7), to(1024, 7);
        std::vector<uint32_t> wide(1024, kUntouched);
        for (int x : c.differing) from[static_cast<size_t>(x)] = static_cast<uint16_t>(40503u * x);
        const std::vector<uint16_t> before = to;
        EXPECT_EQ(host::CopyChangedPixels(from.data() + c.x0, to.data() + c.x0,
                                          widen ? wide.data() + c.x0 : nullptr, c.x0, c.x1, is555),
                  c.blocks)
            << c.x0 << "-" << c.x1;
        for (int x = 0; x < 1024; ++x) {
          const bool inside = x >= c.x0 && x < c.x1;
          EXPECT_EQ(to[x], inside ? from[x] : before[x]) << c.x0 << "-" << c.x1 << " at " << x;
          const bool widened = widen && inside && (c.blocks >> (x / host::kChangeBlock) & 1);
          EXPECT_EQ(wide[x], widened ? Expected(from[x], is555) : kUntouched)
              << c.x0 << "-" << c.x1 << " at " << x;
        }
      }
    }
  }
}

}  // namespace
