// The keyboard, the scrolling of the map view and the numbered groups.
#include <string>
#include <vector>

#include "city/level_tables.h"
#include "host/events.h"
#include "platform/display.h"
#include "platform/game_globals.h"
#include "platform/palettes.h"
#include "platform/screen_buffers.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/buttons.h"
#include "screens/control_panel.h"
#include "screens/frame_display.h"
#include "screens/groups.h"
#include "screens/hotkeys.h"
#include "screens/map_click.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "screens/scrolling.h"
#include "tests/screens/status_line.h"
#include "tests/screens/events_fixture.h"
#include "world/houses.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/step_counters.h"
#include "world/objects.h"
#include "world/selection.h"
#include "world/messages.h"

namespace {

using Words = std::vector<uint16_t>;
using testsupport::EventsTest;

// Puts key codes through KeyHotkeys and KeyArrows and checks the code that comes back, the globals
// left behind and the words sent. A key that was taken gives 0, and one left for somebody else
// comes back unchanged. Sent() empties the words it returns, so two checks in a row see only what
// was sent between them. The scrolling cases call ScrollMap and ScrollStep directly and read the
// view's origin. Much of the state is global, so the tests set it by hand before a key and put
// some of it back afterwards.
uint16_t W(int32_t v) { return static_cast<uint16_t>(v); }
uint16_t SlotOf(const OPPN* p) { return static_cast<uint16_t>(OppnSlot(p)); }

// KeyHotkeys takes its key from LastKey and not from an argument, so the code has to be stored
// there before every call.
int32_t Key(int32_t code, int32_t inPopup = 0) {
  LastKey = code;
  return KeyHotkeys(inPopup);
}

TEST_F(EventsTest, SpeedKeysDoubleUpToSixteenAndDropToOne) {
  // From 8 the key asks for 16. The test sets GameSpeed itself before the next key, so no
  // expectation depends on the sent words being carried out.
  GameSpeed = 8;
  EXPECT_EQ(Key('+'), 0);
  EXPECT_EQ(Sent(), (Words{523, 16}));
  GameSpeed = 16;
  EXPECT_EQ(Key(0x149), 0);  // at the limit: consumed, nothing sent
  EXPECT_EQ(Sent(), Words{});
  EXPECT_EQ(Key('-'), 0);
  EXPECT_EQ(Sent(), (Words{523, 1}));
  GameSpeed = 1;
  // The lower limit works like the upper one: at speed 1 the key is taken but nothing goes out.
  EXPECT_EQ(Key('_'), 0);
  EXPECT_EQ(Sent(), Words{});
  EXPECT_EQ(Key('p'), 0);
  EXPECT_EQ(Sent(), Words{526});
  EXPECT_EQ(Key('c'), 0);
  EXPECT_EQ(Key('q'), 'q');
  EXPECT_EQ(Key(0x148), 0x148);  // the arrows are KeyArrows'
}

TEST_F(EventsTest, EscapeLeavesTheDemoAtOnceAndDoesNothingWhilePaused) {
  SetMode(kModeCityHall);
  GamePaused = 1;
  EXPECT_EQ(Key(27), 0);
  EXPECT_EQ(CurrentMode, kModeCityHall);
  GamePaused = 0;
  EXPECT_EQ(Key(27, 1), 27);  // a pop-up answers it
  EXPECT_EQ(Key(27), 0);  // another screen closes
  EXPECT_EQ(CurrentMode, kModeScrollMap);

  ClearModeStack();
  // The entry below the current mode is the one that leaving falls back to, so reaching
  // kModeEndGame shows that the screen really closed. No answer is fed here, because a demo leaves
  // without a question.
  ModeStack[1] = kModeEndGame;
  ModeDepth = 1;
  CurrentMode = kModeScrollMap;
  DemoGame = 1;
  ScreenLeave = 0;
  EXPECT_EQ(Key(27), 0);
  EXPECT_EQ(ScreenLeave, 1);
  EXPECT_EQ(CurrentMode, kModeEndGame);
  DemoGame = 0;
}

// The answer comes as a typed key, as from the player, after Esc itself was taken.
TEST_F(EventsTest, EscapeAsksBeforeLeavingTheMapOrTheMenu) {
  struct Case {
    int32_t mode;
    const char* answer;
    int32_t text;
    bool leaves;
  } cases[] = {
      {kModeScrollMap, "n", 320, false},
      {kModeScrollMap, "y", 320, true},
      {kModeMainMenu, "n", 323, false},
      {kModeMainMenu, "y", 323, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + c.answer);
    ClearModeStack();
    ModeStack[1] = kModeEndGame;
    ModeDepth = 1;
    CurrentMode = c.mode;
    ScreenLeave = 0;
    // Cleared so that the question of the case before cannot satisfy the check on the text.
    MessageRing[kSpareMessage].textId = 0;
    // Fed before the call, since the question is both asked and answered inside KeyHotkeys.
    host::FeedText(c.answer);
    EXPECT_EQ(Key(27), 0);
    EXPECT_EQ(MessageRing[kSpareMessage].textId, c.text);
    EXPECT_EQ(CurrentMode, c.leaves ? kModeEndGame : c.mode);
    EXPECT_EQ(Sent(), Words{});
  }
}

TEST_F(EventsTest, ColourKeysWrapWithinTheirBitsInBothLayouts) {
  struct Case {
    uint8_t format;
    int32_t key;
    uint16_t before, after;
  };
  // A small letter adds one step to its colour's bits and a capital takes one away. In format 1
  // red 0x7C00 is already 31 of 31, so 'r' wraps to 0 without carrying into the bit above. Green
  // has six bits in format 2, hence 0x07E0 there against 0x03E0. Format 3 takes the key but leaves
  // the entry as it was.
  const Case cases[] = {
      {1, 'r', 0x7C00, 0x0000}, {1, 'R', 0x0000, 0x7C00}, {1, 'g', 0x03E0, 0x0000},
      {1, 'b', 0x0001, 0x0002}, {2, 'g', 0x07E0, 0x0000}, {2, 'G', 0x0000, 0x07E0},
      {2, 'r', 0xF800, 0x0000}, {2, 'B', 0x0000, 0x001F}, {3, 'r', 0x1234, 0x1234},
  };
  const uint8_t kept = PixelFormat;
  // The keys change the one entry this index picks, which is why each case writes and reads entry
  // 5.
  PaletteTweakIndex = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.key)) + " in format " + std::to_string(c.format));
    PixelFormat = c.format;
    PaletteTable(0)[5] = c.before;
    EXPECT_EQ(Key(c.key), 0);
    EXPECT_EQ(PaletteTable(0)[5], c.after);
  }
  PixelFormat = kept;
  PaletteTweakIndex = 0;
}

TEST_F(EventsTest, AnEmptyGroupKeyShowsItsTextAndSendsNothingUnlessTheGroupExists) {
  EXPECT_EQ(Key(0x162), 0);  // Ctrl+F5
  EXPECT_EQ(Sent(), Words{});
  const std::string expected = std::string(GetText(650)) + " 5 " + GetText(652);
  EXPECT_EQ(std::string(testsupport::DrainedStatusText()), expected);

  OPPN* member = Character(MyTeam, 100, 100);
  // A member stores its group's number plus one, so 6 belongs to F5. The status text above shows
  // the plain 5, while the sent words carry the 6.
  member->groups = 6;
  EXPECT_EQ(Key(0x162), 0);
  // The fourth word counts the id and slot pairs after it: 0 with nobody selected, 1 once a person
  // is.
  EXPECT_EQ(Sent(), (Words{697, W(MyTeam), 6, 0}));

  OPPN* other = Character(MyTeam, 120, 100);
  SelectOppn(other);
  AssignGroup(5);
  EXPECT_EQ(Sent(), (Words{697, W(MyTeam), 6, 1, W(other->id), SlotOf(other)}));
}

TEST_F(EventsTest, GroupKeysReplaceOrAddAndStopAtForty) {
  std::vector<OPPN*> three, five;
  for (int32_t i = 0; i < 3; ++i) three.push_back(Character(MyTeam, 100 + i * 20, 100));
  // Stored as number plus one again: 4 is the group of F3.
  for (OPPN* p : three) p->groups = 4;
  OPPN* loose = Character(MyTeam, 400, 400);
  SelectOppn(loose);
  EXPECT_EQ(Key(0x154 + 2), 0);  // Shift+F3 adds group 3
  EXPECT_EQ(NumSelected, 4);
  EXPECT_EQ(loose->sqf_selected, 1);
  EXPECT_EQ(Key(0x13B + 2), 0);  // F3 replaces
  EXPECT_EQ(NumSelected, 3);
  EXPECT_EQ(loose->sqf_selected, 0);

  CurrFunction = 6;  // while wrecking the group keys do nothing
  EXPECT_EQ(Key(0x13B), 0);
  EXPECT_EQ(NumSelected, 3);
  CurrFunction = 0;

  Deselect(0);
  // Leaves room for exactly two more below the limit of 40.
  for (int32_t i = 0; i < 38; ++i) SelectOppn(Character(MyTeam, 200 + i, 200));
  for (int32_t i = 0; i < 5; ++i) {
    five.push_back(Character(MyTeam, 600 + i * 20, 600));
    five.back()->groups = 3;
  }
  // The 0x80 bit adds to the selection instead of replacing it. Group 2 is stored as 3, so the
  // five are its members, and only the first two still fit: 38 + 2 = 40.
  SelectGroup(2 | 0x80);
  EXPECT_EQ(NumSelected, 40);
  EXPECT_EQ(five[0]->sqf_selected + five[1]->sqf_selected, 2);
  EXPECT_EQ(five[2]->sqf_selected, 0);
}

TEST_F(EventsTest, WithAHouseScreenAGroupKeySendsEveryLivingMemberToTheDoor) {
  HOUSE* house = House(MyTeam, 20, 10, 10, 12, 12, 13, 11);
  CurrHouse = house;
  CurrentMode = kModeHouseData;
  OPPN* selectedElsewhere = Character(MyTeam, 50, 50);
  SelectOppn(selectedElsewhere);
  std::vector<OPPN*> members;
  for (int32_t i = 0; i < 3; ++i) {
    members.push_back(Character(MyTeam, 300 + i * 20, 300));
    members.back()->groups = 5;
  }
  members[2]->htk = 0;  // dead: not sent
  EXPECT_EQ(Key(0x13B + 3), 0);  // F4
  const uint16_t slot = static_cast<uint16_t>(house - HouseSlot(0));
  // The target is the middle of the door tile (13, 11): 13 * 16 + 8 = 216 and 11 * 16 + 8 = 184.
  // An id and slot pair follows for each of the two living members, and a 0 closes the list.
  EXPECT_EQ(Sent(), (Words{552, slot, W(house->id), 13 * 16 + 8, 11 * 16 + 8, 0, W(members[0]->id),
                           SlotOf(members[0]), W(members[1]->id), SlotOf(members[1]), 0}));
  EXPECT_EQ(selectedElsewhere->sqf_selected, 0);
  EXPECT_EQ(NumSelected, 2);
}

TEST_F(EventsTest, ScrollingMovesScrollSpeedBlocksAndOnlyTheFreeAxisAtAnEdge) {
  const int32_t keptSpeed = ScrollSpeed;
  ScrollSpeed = 3;
  SetViewOrigin(32, 32, -1);
  const int32_t x = Xorigin, y = Yorigin;
  LeftDown = 1;
  ScrollMap(518);  // down: both origins + 1, three times
  EXPECT_EQ(Xorigin, x + 3);
  EXPECT_EQ(Yorigin, y + 3);

  // With the centre's x at the map's far edge only y moves.
  const int32_t w = ViewRect.width / 64, h = ViewRect.height / 32;
  Xorigin = MapWidth - w - h;
  Yorigin = y;
  // A single ScrollStep covers all of ScrollSpeed, so y falls by 3 although x cannot move at all.
  ScrollStep(516);  // right: x + 1 (blocked), y - 1
  EXPECT_EQ(Xorigin, MapWidth - w - h);
  EXPECT_EQ(Yorigin, y - 3);

  LeftDown = 0;  // without a held button or auto scroll the strip does nothing
  fAutoScroll = 0;
  const int32_t before = Xorigin;
  ScrollMap(513);
  EXPECT_EQ(Xorigin, before);

  // A drag's anchor moves with the map.
  SetViewOrigin(32, 32, -1);
  DragMode = 1;
  DragAnchor[0] = 100;
  DragAnchor[1] = 100;
  ScrollSpeed = 1;
  ScrollStep(518);
  // One block more in x shifts the picture 16 left and 8 up, one more in y shifts it 16 right and
  // 8 up. Together the anchor stays at 100 across and goes to 84 down.
  EXPECT_EQ(DragAnchor[0], 100 - 16 + 16);
  EXPECT_EQ(DragAnchor[1], 100 - 8 - 8);
  DragMode = 0;

  // A smooth scroll is worked off ScrollSpeed blocks a frame.
  ScrollSpeed = 3;
  const int32_t sx = Xorigin, sy = Yorigin;
  // Four blocks at a speed of 3 take two frames, 3 and then 1, while the two blocks in y are done
  // in the first. Neither a held button nor auto scroll is needed for this.
  ScrollDeltaX = 4;
  ScrollDeltaY = -2;
  ScrollMap(0);
  EXPECT_EQ(Xorigin, sx + 3);
  EXPECT_EQ(Yorigin, sy - 2);
  ScrollMap(0);
  EXPECT_EQ(Xorigin, sx + 4);
  EXPECT_EQ(ScrollDeltaX, 0);
  ScrollSpeed = keptSpeed;
}

TEST_F(EventsTest, AltAddsTheWholeWorkGroupOfASelectedMember) {
  OPPN* leader = Character(MyTeam, 100, 100);
  OPPN* a = Character(MyTeam, 120, 100);
  OPPN* b = Character(MyTeam, 140, 100);
  // The worker links form the chain leader, a, b, and both workers point back to the leader.
  // Selecting the middle one shows that the group is found from any place in it, not just followed
  // downwards.
  leader->leader.set(leader);
  leader->worker.set(a);
  a->leader.set(leader);
  a->worker.set(b);
  b->leader.set(leader);
  SelectOppn(a);
  EXPECT_EQ(KeyArrows(0x1F7), 0);
  EXPECT_EQ(NumSelected, 3);
  EXPECT_EQ(KeyArrows('x'), 'x');
}

}  // namespace
