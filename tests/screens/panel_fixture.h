// A game in its map screen for the control panel's tests: the generated game folder (banks,
// fonts, texts, palettes, the frame picture), the main window on SDL's dummy driver, a mouse
// object, the manual clock, one team's record and the in-game panel attached.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/platform/input_fixture.h"

struct Button;
struct OPPN;

namespace testsupport {

class PanelTest : public InputTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The ids of the front list's buttons that are visible and enabled, in list order.
  static std::vector<int32_t> Shown();
  // The selected buttons of the screen buttons radio group.
  static std::vector<int32_t> SelectedScreenButtons();
  // A record of the object pool linked into the main list: a person of `team`.
  static OPPN* Person(int32_t type, int32_t team);
  // Selects the person, as the map clicks do.
  static void Select(OPPN* person);
  // A copy of the work buffer's rectangle.
  static std::vector<uint16_t> Pixels(int32_t x, int32_t y, int32_t w, int32_t h);
  // Moves the pointer and lets the mouse object see it.
  static void PointAt(int32_t x, int32_t y);
};

}  // namespace testsupport
