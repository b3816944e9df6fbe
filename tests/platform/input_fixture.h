// The input layer under test: the main window (window pixels are screen pixels), the screen
// buffers over self-naming lookup tables (table t, index i holds t x 256 + i), a work buffer and a
// screen of one background colour, and a fresh mouse object. Mouse and keys are fed as system
// events.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/events.h"
#include "tests/platform/display_fixture.h"
#include "tools/spr_writer.h"

namespace testsupport {

constexpr uint16_t kScreenBackground = 0x0841;

// A pointer image: 'o' index 0x10, 'x' index 0x11, '.' transparent; its top-left at (dx, dy).
tools::SpriteImage PointerArt(int32_t dx, int32_t dy, const std::vector<std::string>& rows);
// A frame of w x h of one palette index.
tools::SpriteImage Block(int32_t dx, int32_t dy, int32_t w, int32_t h, uint8_t index);

class InputTest : public DisplayTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers a bank of these frames in `slot`.
  void Bank(int32_t slot, const std::map<int32_t, tools::SpriteImage>& frames, int32_t palette = 54);
  // Shows the whole work buffer on the screen.
  static void ShowWork();

  static void MoveTo(int32_t x, int32_t y);
  static void Press(host::MouseButton button, int32_t x, int32_t y);
  static void Release(host::MouseButton button, int32_t x, int32_t y);
  // A press and a release at (x, y), fed without reading them.
  static void Click(host::MouseButton button, int32_t x, int32_t y);

  // The screen pixel, and the pixel of the pointer table's index i.
  uint16_t ScreenAt(int32_t x, int32_t y);
  static uint16_t Ink(uint8_t index);
};

}  // namespace testsupport
