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

}  // namespace
