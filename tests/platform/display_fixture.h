// A game folder with the generated palettes, the lock file in the test's own folder, and, on
// request, the main window with the display (SDL's dummy driver) and the screen buffers.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "host/host.h"
#include "tests/support/game_folder.h"

namespace host {
// Names the layout in test names.
inline void PrintTo(PixelLayout layout, std::ostream* os) {
  *os << (layout == PixelLayout::k565 ? "565" : "555");
}
}  // namespace host

namespace testsupport {

class DisplayTest : public GameFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the main window and the display in `layout`, shown by `renderer` (host options);
  // fails the test when it cannot.
  void OpenDisplay(host::PixelLayout layout, bool keepRunningUnfocused = true,
                   const char* renderer = nullptr);
  // Allocates the screen buffers (and loads the palettes).
  void OpenBuffers();

  // The front buffer as it is now (800 x 600), or empty without a screen.
  std::vector<uint16_t> Screen();
};

}  // namespace testsupport
