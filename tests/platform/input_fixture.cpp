/*
 * Sets up a display, sprite slots and a mouse object for input tests, and feeds them host events
 * in place of a real mouse. Presses, releases and moves are only queued here; they take effect
 * once the code under test reads its messages. Pixels drawn to the work buffer reach the screen
 * through ShowWork, where ScreenAt reads them back for comparison with Ink.
 */
#include "tests/platform/input_fixture.h"

#include "screens/buttons.h"
#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/present.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "platform/clip_window.h"
#include "screens/frame_display.h"
#include "screens/modes.h"
#include "tests/platform/sprite_fixture.h"

namespace testsupport {

tools::SpriteImage PointerArt(int32_t dx, int32_t dy, const std::vector<std::string>& rows) {
  // The first row sets the width and pixels are stored row after row, so all rows need equal
  // length: {"o.", "xx"} gives 2 x 2 and 0x10, 0, 0x11, 0x11.
  tools::SpriteImage image{dx, dy, static_cast<int32_t>(rows.empty() ? 0 : rows[0].size()),
                           static_cast<int32_t>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) image.pixels.push_back(c == 'o' ? 0x10 : c == 'x' ? 0x11 : 0);
  return image;
}

tools::SpriteImage Block(int32_t dx, int32_t dy, int32_t w, int32_t h, uint8_t index) {
  return {dx, dy, w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, index)};
}

void InputTest::SetUp() {
  DisplayTest::SetUp();
  OpenDisplay(host::PixelLayout::k565);
  gcSwitchMode();  // a window of the screen's size: window and screen pixels agree
  OpenBuffers();
  for (int32_t i = 0; i < kPaletteTableCount * kPaletteEntries; ++i)
    PaletteTables[i] = static_cast<uint16_t>(i);
  EmptySpriteSlots();
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  NoDepthTest = 1;
  // The size is in bytes and a pixel takes two, hence the half.
  for (size_t i = 0; i < kWorkBufferSize / 2; ++i) WorkBuffer[i] = kScreenBackground;
  ShowWork();
  // Fed and pumped before the mouse object is made, so a test does not start with this move still
  // waiting.
  MoveTo(400, 300);
  PumpMessages();
  Mouse = MouseCreate();
  ASSERT_NE(Mouse, nullptr);
  ASSERT_EQ(Mouse->present, -1);
}

void InputTest::TearDown() {
  DeleteMouse(Mouse);
  Mouse = nullptr;
  FreeSpriteSlots();
  DisplayTest::TearDown();
}

void InputTest::Bank(int32_t slot, const std::map<int32_t, tools::SpriteImage>& frames,
                     int32_t palette) {
  tools::SpriteBankWriter writer(slot, false);
  for (const auto& [n, image] : frames) writer.Set(n, image);
  RegisterSpriteBank(LoadedCopy(writer.Build()), SpriteId(slot, 0), 0, palette, -1, -1);
}

void InputTest::ShowWork() {
  FullUpdate = 1;
  PresentFrame();
}

void InputTest::MoveTo(int32_t x, int32_t y) { host::FeedMouseMove(x, y); }

void InputTest::Press(host::MouseButton button, int32_t x, int32_t y) {
  host::FeedMouseButton(button, true, x, y);
}

void InputTest::Release(host::MouseButton button, int32_t x, int32_t y) {
  host::FeedMouseButton(button, false, x, y);
}

void InputTest::Click(host::MouseButton button, int32_t x, int32_t y) {
  Press(button, x, y);
  Release(button, x, y);
}

uint16_t InputTest::ScreenAt(int32_t x, int32_t y) {
  LockScreen();
  // The base is read only under the lock, and rows are stepped by the pitch, which may exceed the
  // visible width. Without a base the result is 0.
  uint16_t p = ScreenBase ? ScreenBase[y * ScreenPitchPixels + x] : 0;
  UnlockScreen();
  return p;
}

// Holds only while the tables keep SetUp's self-naming values: index 0x10 gives kMiceTable * 256 +
// 16.
uint16_t InputTest::Ink(uint8_t index) { return static_cast<uint16_t>(kMiceTable * 256 + index); }

}  // namespace testsupport
