// The map screen with a small map, a house list and the command streams, for the game events,
// map clicks, keys, scrolling and groups: persons go on the character list, and the orders are
// read back as the merged stream's words.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/screens/panel_fixture.h"

struct HOUSE;
struct OPPN;

namespace testsupport {

class EventsTest : public PanelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A person of `team` on the character list (at its end) at map point (x, y), taking orders.
  static OPPN* Character(int32_t team, int32_t x, int32_t y);
  // A complete standing house of `owner` on the plot of tiles (x0..x1, y0..y1), door at (dx, dy).
  static HOUSE* House(int32_t owner, int32_t type, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t dx, int32_t dy);
  // The words the merged stream received since SetUp (or the last call).
  static std::vector<uint16_t> Sent();
  // Puts the pointer over the map view so that ScreenToMap gives (mx, my) map units.
  static void PointerAtMap(int32_t mx, int32_t my);
  // Sets every tile's flags.
  void FillMapFlags(uint8_t flags);
  static uint8_t& TileFlags(int32_t tx, int32_t ty);

  static constexpr int32_t kMapSize = 64;
  std::vector<uint8_t> flags_;
  std::vector<uint16_t> spfx_;
  std::vector<uint16_t> tiles_;
};

}  // namespace testsupport
