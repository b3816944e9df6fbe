// Map clicks: box and person selection, house clicks and the right-click orders as the words
// they write into the merged stream.
#include <string>
#include <vector>

#include "behaviour/house_places.h"
#include "game/command_streams.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/screen_buffers.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/game_events.h"
#include "screens/help_boxes.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "tests/screens/events_fixture.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/selection.h"

namespace {

using Words = std::vector<uint16_t>;
using testsupport::EventsTest;

// Sends left releases and right presses on the map through MapClick and checks the selection and
// the order words that result. PointerAtMap places the pointer and Box leaves a drag rectangle,
// and both have to be set before the click. A left release selects people or opens a house. A
// right press combines CurrFunction, the thing under the pointer and the selected people into an
// order. Sent() empties the words it returns, so each check covers the orders since the one
// before.
constexpr int32_t kLeftRelease = 0x0E000000 | 528;
constexpr int32_t kRightPress = 0x01000000 | 528;

uint16_t W(int32_t v) { return static_cast<uint16_t>(v); }
uint16_t SlotOf(const OPPN* p) { return static_cast<uint16_t>(OppnSlot(p)); }
uint16_t SlotOf(const HOUSE* h) { return static_cast<uint16_t>(h - HouseSlot(0)); }

class MapClickTest : public EventsTest {
 protected:
  // A box over the screen rectangle, as the drag left it.
  static void Box(int32_t x, int32_t y, int32_t w, int32_t h) {
    // MapClick looks at the rectangle only while a box is shown. The minimum is fixed at 6 so that
    // the widths used below, 5 and 40, fall on either side of it.
    DragBoxShown = 1;
    DragMinSize = 6;
    DragBoxRect[0] = x;
    DragBoxRect[1] = y;
    DragBoxRect[2] = w;
    DragBoxRect[3] = h;
  }
  // Where a person at map point (x, y) shows on the screen.
  static void ScreenOf(int32_t x, int32_t y, int32_t* sx, int32_t* sy) {
    *sx = ViewRect.x + (x - y) - (Xorigin - Yorigin) * 16;
    *sy = ViewRect.y + (x + y) / 2 - ((Xorigin + Yorigin) * 16 + 16) / 2;
  }
};

TEST_F(MapClickTest, ABoxSelectsTheFirstFortyOfItsOwnPeopleAndANarrowOneIsAClick) {
  std::vector<OPPN*> own;
  // They stand two points apart from 300 to 398, so the wide box below, which reaches past 400,
  // takes in all fifty. What stops the selection is the limit of 40 and not the box's edge.
  for (int32_t i = 0; i < 50; ++i) own.push_back(Character(MyTeam, 300 + i * 2, 300));
  PointerAtMap(300, 300);
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ScreenOf(300, 300, &x0, &y0);
  ScreenOf(400, 300, &x1, &y1);

  Box(x0 - 1, y0 - 1, 5, 40);  // narrower than DragMinSize: a click at the pointer
  MapClick(kLeftRelease);
  EXPECT_EQ(NumSelected, 1);
  EXPECT_EQ(CurrOppn, own[0]);

  Box(x0 - 2, y0 - 30, x1 - x0 + 4, y1 - y0 + 60);
  MapClick(kLeftRelease);
  EXPECT_EQ(NumSelected, 40);
  for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(own[static_cast<size_t>(i)]->sqf_selected, i < 40 ? 1 : 0) << i;
  // With several people selected there is no single current one, unlike after the click above.
  EXPECT_EQ(CurrOppn, nullptr);
  EXPECT_EQ(ModeBeforeMap, -1);
}

TEST_F(MapClickTest, CtrlAddsToTheSelectionAndDropsForeignPeopleInsideTheBox) {
  OPPN* kept = Character(MyTeam, 100, 100);
  OPPN* foreign = Character(2, 300, 300);
  OPPN* inside = Character(MyTeam, 304, 300);
  PointerAtMap(300, 300);
  SelectOppn(kept);
  // Selected by hand, although of another team, so that the box has somebody to drop.
  SelectOppn(foreign);
  int32_t sx = 0, sy = 0;
  ScreenOf(302, 300, &sx, &sy);
  Box(sx - 20, sy - 20, 40, 40);
  CtrlHeld = 1;
  MapClick(kLeftRelease);
  EXPECT_EQ(kept->sqf_selected, 1);
  EXPECT_EQ(inside->sqf_selected, 1);
  EXPECT_EQ(foreign->sqf_selected, 0);
  EXPECT_EQ(NumSelected, 2);

  CtrlHeld = 0;  // without Ctrl the box replaces the selection
  // The rectangle is unchanged from the first release, so the different result comes from Ctrl
  // alone.
  MapClick(kLeftRelease);
  EXPECT_EQ(kept->sqf_selected, 0);
  EXPECT_EQ(NumSelected, 1);
}

TEST_F(MapClickTest, PersonClicksSelectToggleAndClear) {
  OPPN* a = Character(MyTeam, 200, 200);
  OPPN* b = Character(MyTeam, 400, 200);
  OPPN* foreign = Character(2, 200, 400);
  // Without a box the release acts on whoever stands under the pointer.
  DragBoxShown = 0;
  PointerAtMap(202, 200);
  MapClick(kLeftRelease);
  EXPECT_EQ(CurrOppn, a);
  CtrlHeld = 1;
  PointerAtMap(400, 202);
  MapClick(kLeftRelease);
  EXPECT_EQ(NumSelected, 2);
  PointerAtMap(200, 400);  // another team's person while some are selected: nothing
  MapClick(kLeftRelease);
  EXPECT_EQ(foreign->sqf_selected, 0);
  EXPECT_EQ(NumSelected, 2);
  PointerAtMap(400, 202);  // Ctrl on a selected person deselects it alone
  MapClick(kLeftRelease);
  EXPECT_EQ(b->sqf_selected, 0);
  EXPECT_EQ(NumSelected, 1);
  CtrlHeld = 0;
  PointerAtMap(800, 800);  // empty ground clears
  MapClick(kLeftRelease);
  EXPECT_EQ(NumSelected, 0);
  PointerAtMap(200, 400);  // with nothing selected another team's person becomes current
  MapClick(kLeftRelease);
  EXPECT_EQ(CurrOppn, foreign);
}

TEST_F(MapClickTest, AForeignHouseShowsItsOwnerAndTitleWhileThePoliceOpensItsScreen) {
  // Both houses belong to team 2, so it is the type, 20 against 36, that decides between a line of
  // text and a screen.
  HOUSE* foreign = House(2, 20, 10, 10, 12, 12, 13, 11);
  HOUSE* police = House(2, 36, 20, 20, 22, 22, 23, 21);
  PointerAtMap(11 * 16 + 4, 11 * 16 + 2);
  MapClick(kLeftRelease);
  EXPECT_EQ(CurrHouse, nullptr);
  const std::string expected = std::string(GetText(TEAMS[2].nameText)) + " : " + GetText(HOUSES[20].titleText);
  // Stops the test on a null source, from which the string below could not be built.
  ASSERT_NE(HelpSlots[1].source, nullptr);
  // Only the beginning is compared, so text after the owner and title does not matter.
  EXPECT_EQ(std::string(HelpSlots[1].source).substr(0, expected.size()), expected);
  (void)foreign;

  PointerAtMap(21 * 16 + 4, 21 * 16 + 2);
  MapClick(kLeftRelease);
  EXPECT_EQ(CurrHouse, police);
  EXPECT_EQ(CurrentMode, kModePolice);
}

TEST_F(MapClickTest, AMoveGoesToTheDoorOfACompleteHouseOrTheNearestFreeTile) {
  OPPN* p = Character(MyTeam, 100, 100);
  SelectOppn(p);
  CurrOppn = p;
  HOUSE* house = House(2, 20, 10, 10, 12, 12, 13, 11);
  // A negative function is one worked out from what lies under the pointer, and a positive one was
  // chosen by the player. The difference shows after the click: -1 stays, while 1 falls back to 0.
  CurrFunction = -1;
  PointerAtMap(11 * 16 + 4, 11 * 16 + 2);
  MapClick(kRightPress);
  int32_t doorX = 0, doorY = 0;  // the house's exact door point
  GetDoorPoint(house, &doorX, &doorY);
  // After 552 come the house's slot and id, the door point and a 1 for going to the door. Then
  // follows an id and slot pair for the one selected person, and a 0 closes the list.
  EXPECT_EQ(Sent(), (Words{552, SlotOf(house), W(house->id), W(doorX), W(doorY), 1, W(p->id), SlotOf(p), 0}));
  EXPECT_EQ(CurrFunction, -1);  // a worked-out order stays

  // The pointer's tile is taken; the first free one is two blocks on in -x.
  FillMapFlags(0);
  TileFlags(28, 30) = kMapFree;
  CurrFunction = 1;
  PointerAtMap(30 * 16 + 6, 30 * 16 + 4);
  MapClick(kRightPress);
  // With no house as the target its slot and id are both 0xFFFF. The point is the one in the free
  // tile nearest the pointer: x is the tile's last column, 28 * 16 + 15 = 463, and y stays at the
  // pointer's 484.
  EXPECT_EQ(Sent(), (Words{552, 0xFFFF, 0xFFFF, 28 * 16 + 15, 30 * 16 + 4, 0, W(p->id), SlotOf(p), 0}));
  EXPECT_EQ(CurrFunction, 0);  // a chosen order is used once

  FillMapFlags(0);  // no free tile within four blocks
  CurrFunction = -1;
  // Emptied so that the check below sees the sign of refusal this click sets, not one left from
  // before.
  PointerAnim = nullptr;
  MapClick(kRightPress);
  EXPECT_EQ(Sent(), Words{});
  EXPECT_NE(PointerAnim.load(), nullptr);
}

TEST_F(MapClickTest, AttackOrdersNameTheTargetAndTheSelectedActors) {
  OPPN* p = Character(MyTeam, 100, 100);
  SelectOppn(p);
  CurrOppn = p;
  OPPN* enemy = Character(2, 400, 400);
  enemy->flags |= 0x4;
  CurrFunction = -2;
  PointerAtMap(402, 400);
  MapClick(kRightPress);
  EXPECT_EQ(Sent(), (Words{549, SlotOf(enemy), W(enemy->id), W(p->id), SlotOf(p), 0}));

  HOUSE* house = House(2, 20, 10, 10, 12, 12, 13, 11);
  CurrFunction = -6;
  PointerAtMap(11 * 16 + 4, 11 * 16 + 2);
  MapClick(kRightPress);
  // An attack on a house also carries the low 16 bits of the actor's flags, which the attack on a
  // person above does not.
  EXPECT_EQ(Sent(), (Words{550, SlotOf(house), W(house->id), W(p->flags & 0xFFFF), W(p->id), SlotOf(p), 0}));

  // Nobody selected takes orders: the empty attack still goes out, and the pointer refuses.
  p->flags &= ~0x80u;
  // Without the 0x80 bit p stays selected but takes no orders. Its pair is missing from the
  // message and the flags word is 0, leaving only the closing 0 after it.
  PointerAnim = nullptr;
  CurrFunction = -6;
  MapClick(kRightPress);
  EXPECT_EQ(Sent(), (Words{550, SlotOf(house), W(house->id), 0, 0}));
  EXPECT_NE(PointerAnim.load(), nullptr);
}

TEST_F(MapClickTest, RightClicksUnderANoOrdersModeOnlyMarkTheClick) {
  int32_t mode = -1;
  // Looks the mode up in the table, so the test does not depend on which mode has this property.
  for (int32_t m = 0; m < kModeCount && mode < 0; ++m)
    if (GameModes[m].noMapOrders) mode = m;
  // Guards the assignment of CurrentMode below against -1, in case no mode has it.
  ASSERT_GE(mode, 0);
  OPPN* p = Character(MyTeam, 100, 100);
  SelectOppn(p);
  CurrentMode = mode;
  CurrFunction = -1;
  MapRightClick = 0;
  PointerAtMap(300, 300);
  MapClick(kRightPress);
  EXPECT_EQ(MapRightClick, 1);
  EXPECT_EQ(Sent(), Words{});
}

TEST_F(MapClickTest, ScreenToMapStaysOnTheMap) {
  int32_t x = 0, y = 0;
  // Points far off the screen on different sides, so that both the lower and the upper limits are
  // put to the test.
  for (const auto& at : {std::pair{-5000, -5000}, std::pair{5000, 5000}, std::pair{-3000, 4000}}) {
    Mouse->overX = at.first;
    Mouse->overY = at.second;
    ScreenToMap(0, 0, &x, &y);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    // A block is 16 points wide, so the last valid point is MapWidth * 16 - 1, and the same holds
    // for y.
    EXPECT_LT(x, MapWidth * 16);
    EXPECT_LT(y, MapHeight * 16);
  }
}

TEST_F(MapClickTest, SelectingGivesOneMarkerThatEndsWithTheSelection) {
  OPPN* p = Character(MyTeam, 100, 100);
  const int32_t before = LocalOppnFreeCount;
  SelectOppn(p);
  // Selecting the same person again must not count twice or take a second entry from the free
  // ones.
  SelectOppn(p);
  EXPECT_EQ(NumSelected, 1);
  EXPECT_EQ(LocalOppnFreeCount, before - 1);
}

}  // namespace
