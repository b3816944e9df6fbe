/*
 * Drives the software pointer through the input fixture and checks what ends up on the screen and
 * in the shared Mouse state. A test feeds a position or a button, ReadMouse takes it up and
 * redraws the pointer, and ScreenAt then reads single pixels back. The cases cover drawing and
 * restoring, presents, clipping, the save buffer's limit, nested hides, press counts, the clamping
 * window, the choice of image and the keyboard. The pointer starts hidden, so a test that looks
 * for it must call ShowMouse first.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/events.h"
#include "screens/buttons.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/present.h"
#include "platform/screen_buffers.h"
#include "platform/screenshot.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "tests/platform/input_fixture.h"

namespace {

using host::MouseButton;
using testsupport::Block;
using testsupport::kScreenBackground;
using testsupport::PointerArt;

class MouseTest : public testsupport::InputTest {
 protected:
  // Pixels of the built-in cross-hair relative to the pointer: the top of its upper bar, the
  // inside of its left bar, its centre dot and the gap beside it.
  void ExpectCrossHairAt(int32_t x, int32_t y) {
    EXPECT_EQ(ScreenAt(x, y - 7), Ink(0x10));
    EXPECT_EQ(ScreenAt(x - 6, y), Ink(0x11));
    EXPECT_EQ(ScreenAt(x, y), Ink(0x10));
    EXPECT_EQ(ScreenAt(x - 1, y), kScreenBackground);
  }
  // The area is 15 by 16 pixels, the full reach of the cross-hair around its hot spot: 7 to either
  // side, 7 up and 8 down. ASSERT stops at the first wrong pixel, so a failure prints one offset
  // and not 240.
  void ExpectBackgroundAround(int32_t x, int32_t y) {
    for (int32_t dy = -7; dy <= 8; ++dy)
      for (int32_t dx = -7; dx <= 7; ++dx)
        ASSERT_EQ(ScreenAt(x + dx, y + dy), kScreenBackground) << dx << ", " << dy;
  }
  // Feeding the position is not enough: ReadMouse has to run before Mouse and the screen follow
  // it.
  static void ReadAt(int32_t x, int32_t y) {
    testsupport::InputTest::MoveTo(x, y);
    ReadMouse(Mouse);
  }
};

// The 24-bit colour of a pixel of a screenshot file (rows stored bottom up).
std::vector<uint8_t> BitmapPixel(const std::string& file, int32_t x, int32_t y) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 54 bytes of header, then rows of 800 x 3 = 2400 bytes, a multiple of 4 and so without padding.
  // Pixel (400, 293) lies at 54 + 306 x 2400 + 1200 = 735654.
  size_t at = 54 + static_cast<size_t>(599 - y) * 2400 + 3 * static_cast<size_t>(x);
  // A missing or short file gives an empty vector, which fails the comparison instead of reading
  // past the end.
  if (bytes.size() < at + 3) return {};
  // The file stores blue first; the result is red, green, blue.
  return {bytes[at + 2], bytes[at + 1], bytes[at]};
}

// Widens the channels by shifting alone, without filling the low bits: 0xFFFF becomes 248, 252,
// 248. The screenshot must widen its pixels the same way for the two to compare equal.
std::vector<uint8_t> Rgb565(uint16_t p) {
  return {static_cast<uint8_t>((p >> 11) * 8), static_cast<uint8_t>(((p >> 5) & 63) * 4),
          static_cast<uint8_t>((p & 31) * 8)};
}

TEST_F(MouseTest, ThePointerIsDrawnOnTheScreenAndWhatItCoveredComesBackWhenItMoves) {
  ReadAt(400, 300);
  ExpectBackgroundAround(400, 300);  // hidden from the start
  ShowMouse(Mouse);
  ExpectCrossHairAt(400, 300);

  std::filesystem::create_directories(Native("savegame"));
  Screenshot();
  std::string file = Native("savegame/PIC00000.BMP");
  // The same spots as in ExpectCrossHairAt, now in the file: 293 is 300 - 7, the top of the upper
  // bar, and 394 is 400 - 6, inside the left bar.
  EXPECT_EQ(BitmapPixel(file, 400, 293), Rgb565(Ink(0x10)));
  EXPECT_EQ(BitmapPixel(file, 394, 300), Rgb565(Ink(0x11)));
  EXPECT_EQ(BitmapPixel(file, 399, 300), Rgb565(kScreenBackground));

  ReadAt(250, 120);
  ExpectBackgroundAround(400, 300);
  ExpectCrossHairAt(250, 120);

  HideMouse(Mouse);
  ExpectBackgroundAround(250, 120);
}

TEST_F(MouseTest, APresentCarriesThePointerAndKeepsTheNewBackgroundUnderIt) {
  ReadAt(100, 100);
  ShowMouse(Mouse);
  // The work buffer changes under the pointer and is presented.
  for (int32_t y = 80; y < 120; ++y)
    for (int32_t x = 80; x < 120; ++x) WorkBuffer[y * kScreenWidth + x] = 0x1234;
  // Covers exactly the pixels written above, 80 to 119 both ways, with the whole pointer inside.
  AddUpdateRegn(80, 80, 40, 40);
  PresentFrame();
  EXPECT_EQ(ScreenAt(100, 93), Ink(0x10));
  EXPECT_EQ(ScreenAt(99, 100), 0x1234);
  EXPECT_EQ(WorkBuffer[93 * kScreenWidth + 100], 0x1234);  // the work buffer stays clean
  // Moving away must uncover 0x1234. Had the present left the old saved pixels in place, the
  // former background would come back here.
  ReadAt(300, 300);
  EXPECT_EQ(ScreenAt(100, 93), 0x1234);
}

TEST_F(MouseTest, ThePointerIsCutAtTheScreenEdges) {
  Bank(kSlotMice, {{0, Block(0, 0, 16, 16, 0x10)}});
  SetCursorSprite(Mouse, GetSpriteFrame(SpriteId(kSlotMice, 0)));
  struct Case {
    int32_t x, y;
    SoftPointer drawn;  // only the rectangle is compared
  } cases[] = {
      {400, 300, {0, 400, 300, 16, 16, 0, nullptr, nullptr}},
      {799, 300, {0, 799, 300, 1, 16, 0, nullptr, nullptr}},
      {792, 599, {0, 792, 599, 8, 1, 0, nullptr, nullptr}},
  };
  ShowMouse(Mouse);
  for (const Case& c : cases) {
    ReadAt(c.x, c.y);
    EXPECT_EQ(Mouse->drawn.x, c.drawn.x);
    EXPECT_EQ(Mouse->drawn.y, c.drawn.y);
    EXPECT_EQ(Mouse->drawn.width, c.drawn.width) << c.x << ", " << c.y;
    EXPECT_EQ(Mouse->drawn.height, c.drawn.height) << c.x << ", " << c.y;
    EXPECT_EQ(ScreenAt(c.x, c.y), Ink(0x10));
  }

  // The cross-hair's hot spot is its centre: at the corner only its lower right part is drawn.
  HideMouse(Mouse);
  // Brings the built-in cross-hair back in place of the block set above.
  MouseInit(Mouse);
  ShowMouse(Mouse);
  ReadAt(0, 0);
  EXPECT_EQ(Mouse->drawn.x, 0);
  EXPECT_EQ(Mouse->drawn.y, 0);
  // Of the columns -7 to 7 and the rows -7 to 8 around the hot spot, 0 to 7 and 0 to 8 remain: 8
  // by 9.
  EXPECT_EQ(Mouse->drawn.width, 8);
  EXPECT_EQ(Mouse->drawn.height, 9);
  EXPECT_EQ(ScreenAt(0, 0), Ink(0x10));  // the centre dot
  EXPECT_EQ(ScreenAt(3, 0), Ink(0x11));  // the inside of the right bar
  // The part cut off at the top left must not wrap round to the opposite corner.
  EXPECT_EQ(ScreenAt(799, 599), kScreenBackground);
}

TEST_F(MouseTest, NoImageOverrunsTheSaveBuffer) {
  Bank(kSlotMice, {{0, Block(0, 0, 200, 100, 0x10)}});
  const uint8_t* huge = GetSpriteFrame(SpriteId(kSlotMice, 0));
  const uint8_t* before = Mouse->pointerImage;
  SetCursorSprite(Mouse, huge);
  EXPECT_EQ(Mouse->pointerImage, before);  // refused

  // Set as a screen pointer it is drawn, but no more than the save buffer keeps.
  Mouse->shapeFrame = huge;
  ShowMouse(Mouse);
  ReadAt(10, 10);
  EXPECT_EQ(Mouse->drawn.width, kPointerMaxWidth);
  EXPECT_EQ(Mouse->drawn.height, kPointerMaxHeight);
  EXPECT_EQ(ScreenAt(10 + kPointerMaxWidth - 1, 10), Ink(0x10));
  EXPECT_EQ(ScreenAt(10 + kPointerMaxWidth, 10), kScreenBackground);
  // Hiding must restore the full clipped area, since the save buffer holds just that much.
  HideMouse(Mouse);
  EXPECT_EQ(ScreenAt(10, 10), kScreenBackground);
}

TEST_F(MouseTest, OnlyPointerFramesServeAsPointers) {
  Bank(kSlotMice, {{1, PointerArt(0, 0, {"oo"})}});
  Bank(kSlotButtons, {{0, Block(0, 0, 4, 4, 1)}});
  EXPECT_NE(PointerFrame(SpriteId(kSlotMice, 1)), nullptr);
  EXPECT_EQ(PointerFrame(SpriteId(kSlotMice, 2)), nullptr);     // beyond the bank
  EXPECT_EQ(PointerFrame(SpriteId(kSlotButtons, 0)), nullptr);  // run-coded
}

TEST_F(MouseTest, HidesAndShowsAreCounted) {
  ShowMouse(Mouse);
  ShowMouse(Mouse);
  // The second show does not push the count below zero; otherwise the next hide would leave the
  // pointer visible.
  EXPECT_EQ(Mouse->drawn.hideCount, 0);
  HideMouse(Mouse);
  HideMouse(Mouse);
  ShowMouse(Mouse);
  // Two hides and one show leave one hide open, so the pointer stays off the screen until the
  // count is back at 0.
  EXPECT_EQ(Mouse->drawn.hideCount, 1);
  ExpectBackgroundAround(400, 300);
  ShowMouse(Mouse);
  ExpectCrossHairAt(400, 300);
}

TEST_F(MouseTest, QueriesCountPressesAndReleasesSinceTheLastQuery) {
  Click(MouseButton::kLeft, 10, 10);
  Click(MouseButton::kLeft, 10, 10);
  Press(MouseButton::kRight, 10, 10);
  EXPECT_EQ(GetButtonPress(Mouse, 0).count, 2);
  // The query before took both presses and reset the count. Releases are counted apart and are
  // still there.
  EXPECT_EQ(GetButtonPress(Mouse, 0).count, 0);
  EXPECT_EQ(GetButtonRelease(Mouse, 0).count, 2);
  MouseStatus right = GetButtonPress(Mouse, 1);
  EXPECT_EQ(right.count, 1);
  EXPECT_EQ(right.buttons, 1);  // still held
  EXPECT_EQ(GetButtonRelease(Mouse, 1).count, 0);
  EXPECT_EQ(right.present, -1);
}

TEST_F(MouseTest, TheWindowClampsThePointerAndFlagsTheEdges) {
  SetMouseWindow(Mouse, 100, 100, 200, 200);
  // The flags add up over reads, so they are cleared to see just those of the next move.
  Mouse->edgeFlags = 0;
  ReadAt(50, 300);
  EXPECT_EQ(Mouse->x, 100);
  // The lower bound itself is a valid position: 300 is cut to 200, not 199.
  EXPECT_EQ(Mouse->y, 200);
  EXPECT_EQ(Mouse->edgeFlags, kEdgeLeft | kEdgeBottom);
  ReadAt(150, 150);
  EXPECT_EQ(Mouse->x, 150);
  EXPECT_EQ(Mouse->edgeFlags, kEdgeLeft | kEdgeBottom);  // the screens clear them
  SetMousePos(Mouse, 20, 20);  // the real pointer wins
  EXPECT_EQ(Mouse->x, 150);
}

// Images by priority: a button's, the screen's, the animation's.
TEST_F(MouseTest, TheButtonImageGivesWayToTheScreenPointerAndThatToTheAnimation) {
  // In the art "o" draws colour 0x10 and "x" colour 0x11, so one or two pixels tell which image is
  // up.
  Bank(kSlotMice, {{1, PointerArt(0, 0, {"o"})}, {2, PointerArt(0, 0, {"x"})},
                   {3, PointerArt(0, 0, {"xo"})}, {4, PointerArt(0, 0, {"ox"})}});
  // Two areas side by side, x 0 to 99 and 100 to 199; the empty entry ends the list.
  Button list[] = {
      {.pointerSprite = SpriteId(kSlotMice, 1), .placeX = 0, .placeY = 0, .placeWidth = 100,
       .placeHeight = 100, .id = 0x301, .enabled = 1},
      {.pointerSprite = SpriteId(kSlotMice, 2), .placeX = 100, .placeY = 0, .placeWidth = 100,
       .placeHeight = 100, .id = 0x302, .enabled = 1},
      {},
  };
  InitButtonList(list);
  ShowMouse(Mouse);
  ReadAt(50, 50);
  EXPECT_EQ(Mouse->overId, 0x301);
  EXPECT_EQ(Mouse->overX, 50);
  EXPECT_EQ(ScreenAt(50, 50), Ink(0x10));
  ReadAt(150, 60);
  EXPECT_EQ(Mouse->overId, 0x302);
  EXPECT_EQ(Mouse->overButton, &list[1]);
  EXPECT_EQ(Mouse->overY, 60);
  EXPECT_EQ(ScreenAt(150, 60), Ink(0x11));
  EXPECT_EQ(ScreenAt(50, 50), kScreenBackground);

  Mouse->shapeFrame = PointerFrame(SpriteId(kSlotMice, 3));
  // Still over the second button, whose own image is a single "x": the "o" at 152 can come only
  // from the screen's pointer.
  ReadAt(151, 60);
  EXPECT_EQ(ScreenAt(151, 60), Ink(0x11));
  EXPECT_EQ(ScreenAt(152, 60), Ink(0x10));
  PointerAnimSprite = SpriteId(kSlotMice, 4);
  ReadAt(150, 60);
  EXPECT_EQ(ScreenAt(150, 60), Ink(0x10));
  EXPECT_EQ(ScreenAt(151, 60), Ink(0x11));
  PointerAnimSprite = 0;
  // The cleared sprite takes effect with this read, which also drops overlayFrame.
  ReadAt(150, 61);
  EXPECT_EQ(Mouse->overlayFrame, nullptr);
  EXPECT_EQ(ScreenAt(150, 61), Ink(0x11));

  ReadAt(300, 300);
  EXPECT_EQ(Mouse->overId, 0);
  EXPECT_EQ(Mouse->overButton, nullptr);
  // The list lives on this function's stack, so it must be detached before the test returns.
  DetachButtonList(Mouse, list);
}

TEST_F(MouseTest, KeysAreTakenOnceAndOnlyCtrlIsAskedAfter) {
  host::FeedText("a");
  PumpMessages();
  EXPECT_EQ(TakeKey(), 'a');
  EXPECT_EQ(TakeKey(), 0);

  host::FeedKey("Left Ctrl", true);
  host::FeedKey("Left Shift", true);
  PumpMessages();
  EXPECT_EQ(IsKeyHeld(kCtrlKeyCode), 1);
  // Left Shift is down too, yet the query answers 0 for this code.
  EXPECT_EQ(IsKeyHeld(16), 0);
  EXPECT_EQ(IsKeyHeld(501), 0);
  // No key release was fed: ClearInput itself has to drop the held state.
  ClearInput();
  EXPECT_EQ(IsKeyHeld(kCtrlKeyCode), 0);
  EXPECT_EQ(ShiftHeld, 0);
}

}  // namespace
