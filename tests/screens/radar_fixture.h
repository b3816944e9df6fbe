// A small city for the radar, the view window and the world radar: a map drawn as ASCII art
// (its tiles, each a plain colour), house blocks, and the helpers that place houses and people.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/screens/events_fixture.h"
#include "world/house_blocks.h"

struct HOUSE;
struct OPPN;

namespace testsupport {

class RadarTest : public EventsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The map from rows of '.' grass, '=' road, '~' water and '#' paving; width the rows' length.
  void DrawMap(const std::vector<std::string>& rows);
  // A house block with the border rectangle (inclusive), owner (-1 none) and price.
  int32_t Block(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t owner, int32_t price = 5000);
  // A house of `owner` on its block with the plot (x0..x1, y0..y1).
  HOUSE* HouseOn(int32_t block, int32_t owner, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  // A person of `type` and `team` at map point (x, y) whose flags hold `flags`.
  static OPPN* Walker(int32_t type, int32_t team, int32_t x, int32_t y, uint32_t flags);

  static uint16_t Colour(int32_t n);
  static uint16_t RadarAt(int32_t px, int32_t py);
  static std::vector<uint16_t> RadarWindow();

  std::vector<uint16_t> mapTiles_;
  std::vector<uint8_t> tileGraphics_;
  HBlk blocks_[kMaxHBlks] = {};
};

}  // namespace testsupport
