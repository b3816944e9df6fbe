/*
 * Checks the memory behind the picture: how the buffers are laid out and freed, how rectangles are
 * recorded, and how pixels move between the map buffer and the work buffer. AddRestoreRegn
 * collects areas that RestoreRegns copies back from the map, while AddUpdateRegn collects areas
 * due on the screen, which UpdateRegns clears. Both lists hold 200 entries and fall back to a flag
 * for the whole area when full. Lists, flags and buffers are globals, so the fixture opens the
 * buffers and clears leftover requests before each test.
 */
#include <cstring>
#include <vector>

#include "host/exit.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "world/oppn.h"
#include "tests/platform/display_fixture.h"

// Kept outside the unnamed namespace, together with the output operator, so that gtest finds both
// by argument-dependent lookup when it compares and prints a REGN.
bool operator==(const REGN& a, const REGN& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
std::ostream& operator<<(std::ostream& os, const REGN& r) {
  return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

namespace {

class ScreenBuffersTest : public testsupport::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // The masks give red the bits 15 to 11 and green the bits 10 to 5, which is the 565 layout.
    gcDetectPixelFormat(0xF800, 0x07E0);
    // Read before OpenBuffers, so that a test can check that freeing brings the total back to this
    // value.
    before_ = MemTotal;
    OpenBuffers();
    // A whole redraw asked for by a test before would stand in for the restoring under test.
    RedrawRequest = 0;
    RestoreOverflow = 0;
  }
  static uint16_t& Work(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }
  // MapScroll is a byte offset and may be negative, hence the arithmetic on bytes. At the offset
  // of -39904 set on opening, screen rows above 24 would fall before the start of MapBuffer, so
  // ask only for rows from 24 down.
  static uint16_t MapPixelUnder(int32_t x, int32_t y) {
    uint16_t p;
    std::memcpy(&p, reinterpret_cast<uint8_t*>(MapBuffer) + MapScroll + y * kMapRowBytes + 2 * x,
                2);
    return p;
  }
  static void FillMapWithPattern() {
    // The top bit is set in every value, so a copied pixel can never be mistaken for the 0 of an
    // untouched one.
    for (int32_t i = 0; i < kMapBufferWidth * kMapBufferHeight; ++i)
      MapBuffer[i] = static_cast<uint16_t>(0x8000 | i);
  }
  static REGN Entry(const RegnList& list, int i) { return list.start[i]; }
  int32_t before_ = 0;
};

TEST_F(ScreenBuffersTest, AllocationLaysOutTheBuffersAndAreas) {
  EXPECT_EQ(reinterpret_cast<uint8_t*>(MapBuffer), PriorityMap + 359424);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(WorkBuffer), PriorityMap + 359424 + 1025024);
  EXPECT_EQ(LoadBuffer, SpoolBuffer + 98304);
  // A map row is 1664 bytes. Map row 8, column 16 is at byte 8 * 1664 + 32 = 13344 and screen row
  // 32 adds 32 * 1664 = 53248, so the offset is 13344 - 53248 = -39904.
  EXPECT_EQ(MapScroll, -39904);
  // Screen row 32 (the view's top) meets map row 8, screen column 0 map column 16.
  EXPECT_EQ(MapScroll + 32 * kMapRowBytes, 8 * kMapRowBytes + 2 * 16);
  EXPECT_EQ(ViewRect.x, 0);
  EXPECT_EQ(ViewRect.y, 32);
  EXPECT_EQ(ViewRect.width, 800);
  EXPECT_EQ(ViewRect.height, 416);
  EXPECT_EQ(PanelRect.x, 384);
  EXPECT_EQ(PanelRect.width, 416);
  for (uint32_t w : OppnArea->freeBits) ASSERT_EQ(w, 0xFFFFFFFFu);
  EXPECT_EQ(OppnArea->slots[0].id, 0);
  for (size_t i = 0; i < 40; ++i) ASSERT_EQ(HouseArea[i], 0xFF) << i;
  EXPECT_EQ(HouseArea[40], 0);
  EXPECT_NE(PaletteTables, nullptr);

  FreeScreenBuffers();
  EXPECT_EQ(WorkBuffer, nullptr);
  EXPECT_EQ(LoadBuffer, nullptr);
  // The palette tables outlive FreeScreenBuffers, so their size is all that is still counted.
  EXPECT_EQ(MemTotal, before_ + static_cast<int32_t>(kPaletteTablesSize));
  // The palettes have their own exit handler.
  EXPECT_EQ(testsupport::RunToExit([] { host::ExitProgram(0); }), 0);
  EXPECT_EQ(PaletteTables, nullptr);
  EXPECT_EQ(MemTotal, before_);
}

TEST_F(ScreenBuffersTest, AdjustTablesFallOffWithDistance) {
  struct Case {
    int k;
    int8_t value;
  } cases[] = {{0, -2},     {3, -2},     {4, -4},     {11, -4},    {12, -6},
               {19, -6},    {20, -8},    {499, -126}, {507, -128}, {508, -128},
               {639, -128}};  // the far end stays at the lowest a signed byte holds
  // The table mirrors around index 640. The value starts at -2 and drops by 2 at distance 4 and
  // then every 8 further: distance 12 gives -6. Distance 508 would give -130, so it is held at
  // -128.
  for (const Case& c : cases) {
    EXPECT_EQ(PriorityAdjust[640 + c.k], c.value) << c.k;
    EXPECT_EQ(PriorityAdjust[640 - c.k], c.value) << c.k;
  }
  // The mirrored part reaches down only to 640 - 639 = 1, which leaves entry 0 at zero.
  EXPECT_EQ(PriorityAdjust[0], 0);
  EXPECT_EQ(DummyAdjust[0], 0);
  for (int i = 1; i < 1280; ++i) ASSERT_EQ(DummyAdjust[i], -2) << i;
}

// The left edge is rounded down to an even column and the right edge up; rows stay as given. For x
// 3 and width 5 the columns 3 to 7 become 2 to 7, stored as x 2 and width 6.
TEST_F(ScreenBuffersTest, UpdateRectanglesAreStoredAsWholePixelPairs) {
  struct Case {
    REGN in, stored;
  } cases[] = {
      {{3, 10, 5, 4}, {2, 10, 6, 4}},
      {{4, 10, 5, 4}, {4, 10, 6, 4}},
      {{3, 0, 4, 1}, {2, 0, 6, 1}},
      {{6, 7, 8, 9}, {6, 7, 8, 9}},
      {{799, 599, 1, 1}, {798, 599, 2, 1}},
      {{0, 0, 800, 600}, {0, 0, 800, 600}},
  };
  for (const Case& c : cases) AddUpdateRegn(c.in.x, c.in.y, c.in.width, c.in.height);
  ASSERT_EQ(UpdateList.count, 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Entry(UpdateList, i), cases[i].stored) << i;
}

TEST_F(ScreenBuffersTest, The201stUpdateAsksForTheWholeScreenAndThePresentClearsIt) {
  // Neighbouring rectangles overlap here, yet each takes an entry of its own: nothing is merged.
  for (int i = 0; i < 200; ++i) AddUpdateRegn(i, 0, 2, 2);
  EXPECT_EQ(UpdateList.count, 200);
  EXPECT_EQ(FullUpdate, 0);
  AddUpdateRegn(0, 0, 2, 2);
  EXPECT_EQ(FullUpdate, 1);
  EXPECT_EQ(UpdateList.count, 200);
  UpdateRegns();
  EXPECT_EQ(FullUpdate, 0);
  EXPECT_EQ(UpdateList.count, 0);
  // The write position has to go back together with the count, or later entries would not begin at
  // the start of the list.
  EXPECT_EQ(UpdateList.write, UpdateList.start);
}

TEST_F(ScreenBuffersTest, RestoreRectanglesAreRecordedOnlyWhileRecordingIsOn) {
  // With recording off the caller still gets a valid, widened rectangle to read, but it is not
  // counted in the list.
  REGN* scratch = AddRestoreRegn(5, 6, 7, 8);
  EXPECT_EQ(*scratch, (REGN{4, 6, 8, 8}));
  EXPECT_EQ(RestoreList.count, 0);

  RestoreRecording = 1;
  REGN* first = AddRestoreRegn(5, 6, 7, 8);
  EXPECT_EQ(first, RestoreList.start);
  EXPECT_EQ(*AddRestoreRegn(10, 40, 4, 2), (REGN{10, 40, 4, 2}));
  EXPECT_EQ(RestoreList.count, 2);
}

TEST_F(ScreenBuffersTest, RestoringCopiesTheMapBackUnderEachRecordedRectangle) {
  FillMapWithPattern();
  RestoreRecording = 1;
  AddRestoreRegn(11, 40, 3, 2);  // stored as (10, 40, 4, 2)
  RestoreRegns();
  for (int32_t y = 40; y < 42; ++y)
    for (int32_t x = 10; x < 14; ++x) EXPECT_EQ(Work(x, y), MapPixelUnder(x, y)) << x << "," << y;
  EXPECT_EQ(Work(9, 40), 0);
  EXPECT_EQ(Work(14, 40), 0);
  EXPECT_EQ(Work(10, 42), 0);
  EXPECT_EQ(MapPixelUnder(0, 32), MapBuffer[8 * kMapBufferWidth + 16]);
  EXPECT_EQ(RestoreList.count, 0);
}

TEST_F(ScreenBuffersTest, The201stRestoreRestoresTheWholeView) {
  FillMapWithPattern();
  RestoreRecording = 1;
  for (int i = 0; i < 200; ++i) AddRestoreRegn(0, 40, 2, 2);
  EXPECT_EQ(RestoreOverflow, 0);
  // A full list hands back its first entry, so the caller never receives a pointer past the end.
  EXPECT_EQ(AddRestoreRegn(100, 100, 2, 2), RestoreList.start);
  EXPECT_EQ(RestoreOverflow, 1);
  EXPECT_EQ(RestoreList.count, 200);
  RestoreRegns();
  EXPECT_EQ(Work(0, 32), MapPixelUnder(0, 32));
  // The last pixel of the view: 32 + 416 - 1 = 447. Rows 31 and 448 lie just outside and must stay
  // untouched.
  EXPECT_EQ(Work(799, 447), MapPixelUnder(799, 447));
  EXPECT_EQ(Work(0, 31), 0);
  EXPECT_EQ(Work(0, 448), 0);
  EXPECT_EQ(RestoreOverflow, 0);
  EXPECT_EQ(RestoreList.count, 0);
}

TEST_F(ScreenBuffersTest, ARedrawRequestCopiesNothingAndAsksForAFullUpdate) {
  FillMapWithPattern();
  RestoreRecording = 1;
  AddRestoreRegn(10, 40, 4, 2);
  RedrawRequest = 1;
  // The request replaces the restoring: the recorded rectangle is dropped uncopied, and the
  // request itself is used up and passed on as FullUpdate.
  RestoreRegns();
  EXPECT_EQ(Work(10, 40), 0);
  EXPECT_EQ(RedrawRequest, 0);
  EXPECT_EQ(FullUpdate, 1);
  EXPECT_EQ(RestoreList.count, 0);
}

TEST_F(ScreenBuffersTest, BlockCopiesBetweenWorkAndMapMoveWholePairs) {
  Work(5, 50) = 0x1111;
  Work(6, 50) = 0x2222;
  Work(7, 50) = 0x3333;
  CopyWorkToMap(5, 50, 2, 1);  // widened to columns 4 to 7
  EXPECT_EQ(MapPixelUnder(5, 50), 0x1111);
  EXPECT_EQ(MapPixelUnder(7, 50), 0x3333);
  // Wiped so that the value read below can only have come back from the map.
  std::memset(WorkBuffer, 0, kWorkBufferSize);
  CopyMapToWork(4, 50, 4, 1);
  EXPECT_EQ(Work(6, 50), 0x2222);
  CopyMapToWork(0, 0, 0, 5);  // nothing
}

TEST_F(ScreenBuffersTest, FillsUseTheInterfacePaletteAndRefuseNegativeSizes) {
  const uint16_t colour = PaletteTable(kSystemTable)[4];
  // The checks below tell filled from unfilled pixels by comparing with 0, so the colour itself
  // must not be 0.
  ASSERT_NE(colour, 0);
  // This fill keeps to the exact columns 3 to 5, while the fast one below widens to whole pairs.
  FillPixelRegn(3, 5, 3, 2, 4);
  EXPECT_EQ(Work(2, 5), 0);
  EXPECT_EQ(Work(3, 5), colour);
  EXPECT_EQ(Work(5, 6), colour);
  EXPECT_EQ(Work(6, 5), 0);
  EXPECT_EQ(Work(3, 7), 0);

  FillPixelRegnFast(3, 10, 3, 1, 4);  // columns 2 to 5
  EXPECT_EQ(Work(2, 10), colour);
  EXPECT_EQ(Work(5, 10), colour);
  EXPECT_EQ(Work(6, 10), 0);

  FillPixelRegn(0, 20, 0, 5, 4);
  EXPECT_EQ(Work(0, 20), 0);
  // A width of zero is quietly accepted, but a negative one ends the program with a message that
  // shows x in hexadecimal.
  EXPECT_EQ(testsupport::ExpectFatal([] { FillPixelRegn(7, 20, -1, 5, 4); }),
            "Error = Called FillPixelRegn with invalid pars. (0x7)\n");
}

TEST_F(ScreenBuffersTest, ViewLayoutFollowsThePanelWidth) {
  // The view gets 800 - 256 = 544 columns and the panel starts there. The text area begins 64
  // columns further in, at 608, and its centre is 608 + 172 / 2 = 694.
  SetViewLayout(256);
  EXPECT_EQ(ViewRect.width, 544);
  EXPECT_EQ(PanelRect.x, 544);
  EXPECT_EQ(PanelRect.width, 256);
  EXPECT_EQ(PanelTextLeft, 608);
  EXPECT_EQ(PanelTextWidth, 172);
  EXPECT_EQ(PanelTextCentre, 694);
  EXPECT_EQ(PanelTextTop, 48);
  EXPECT_EQ(PanelTextBottom, 432);
  EXPECT_EQ(ViewRect.x, 0);
  EXPECT_EQ(ViewRect.y, 32);
  EXPECT_EQ(ViewRect.height, 416);
  EXPECT_EQ(PanelRect.y, 32);
  EXPECT_EQ(PanelRect.height, 416);
  SetViewLayout(0);
  EXPECT_EQ(ViewRect.width, 800);
  // A panel of no width sits just past the right edge of the screen.
  EXPECT_EQ(PanelRect.x, 800);
}

TEST_F(ScreenBuffersTest, TheAnimationWindowIsSavedAndRestoredByRows) {
  for (int32_t y = 454; y < 594; ++y)
    for (int32_t x = 654; x < 794; ++x) Work(x, y) = static_cast<uint16_t>(x * 3 + y);
  std::vector<uint16_t> before(WorkBuffer, WorkBuffer + kScreenWidth * kScreenHeight);
  // The window is 140 by 140 pixels from (654, 454). The arguments are a first row and a number of
  // rows, so 10 and 20 cover screen rows 464 to 483.
  SaveAnimWindow(10, 20);
  std::memset(WorkBuffer, 0, kWorkBufferSize);
  RestoreAnimWindow(10, 20);
  EXPECT_EQ(Work(654, 464), before[464 * 800 + 654]);
  EXPECT_EQ(Work(793, 483), before[483 * 800 + 793]);
  EXPECT_EQ(Work(654, 463), 0);  // row 9 was not saved
  EXPECT_EQ(Work(654, 484), 0);
  EXPECT_EQ(Work(653, 464), 0);
  RestoreAnimWindow(0, 0);  // no rows: nothing
  EXPECT_EQ(Work(654, 454), 0);
}

}  // namespace
