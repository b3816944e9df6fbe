// The map cursor on MiniWorld: pointer images, the snap marker, the undesirables' targets, the
// house plot's three stages and the product plots, and that none of it reaches the shared world.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "platform/balance.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/spfx_types.h"
#include "tests/behaviour/mini_world.h"
#include "world/cursor.h"
#include "world/level_objects.h"
#include "world/map_view.h"
#include "world/selection.h"
#include "world/step_counters.h"

namespace behaviourtest {
namespace {

constexpr int32_t kType = kHouseDiner1;
constexpr int32_t kRivalType = kHouseBooze1;
constexpr int32_t kMe = kTeamGreen;
constexpr int32_t kRival = kTeamRed;

// A 24 x 24 map of free building ground inside a ring of nothing.
std::vector<std::string> Ground(int32_t size = 24) {
  // '.' is ground and '#' is nothing. With size 24 the ring is rows and columns 0 and 23, which
  // leaves 1 to 22 to build on.
  std::vector<std::string> rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
  rows.front() = rows.back() = std::string(static_cast<size_t>(size), '#');
  for (std::string& row : rows) row.front() = row.back() = '#';
  return rows;
}

// Gives the tests a mouse and a cursor object of their own. A test sets the globals the cursor
// reads, places the pointer with PointAt and calls Evaluate, then reads the Pointer globals,
// CursorPlot or the fields of cursor_. No sub-step has to run for this.
class CursorTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    savedMouse_ = Mouse;
    // Copies the whole product table, because the product test rewrites rows of it; TearDown puts
    // them back for the tests that follow.
    savedProducts_ = PRODUCTS;
    mouse_ = {};
    Mouse = &mouse_;
    MyTeam = kMe;
    CursorMapView = kCursorViewOrders;
    SyncCount.store(14);  // image cycles at beat 7
    cursor_ = {};
    // A marker that starts as shown lets a test see that the evaluation really hid it.
    cursor_.gfx = 1;
    Map(Ground());
    // A small building with no margins of its own and 20 blocks of extra plot, so a plot may grow
    // far before the type's own limit stops it. The plot tests' numbers rest on these values.
    HouseType& t = HOUSES[kType];
    t.flags |= kHouseBuyable;
    t.width = t.depth = 2;
    t.plotMarginX = t.plotMarginY = 0;
    t.extraPlotX = t.extraPlotY = 20;
  }
  void TearDown() override {
    Mouse = savedMouse_;
    PRODUCTS = savedProducts_;
    MiniWorld::TearDown();
  }

  // The pointer over map point (x, y), x and y of one parity, on the map view or off it.
  void PointAt(int32_t x, int32_t y, bool overMap = true) {
    // Map points run 16 to a block, and Xorigin and Yorigin are in blocks, so this gives the
    // offset from the view's origin.
    const int32_t rx = x - Xorigin * 16, ry = y - Yorigin * 16;
    // The inverse of the view's projection. With the origin at 0, point (216, 264) gives h = -24,
    // overX = -48 and overY = 232; back again, 232 + 8 = 240, and 240 - 24 and 240 + 24 are 216
    // and 264. With x and y of unlike parity the halves would round and the point would not come
    // back exactly.
    const int32_t h = (rx - ry) / 2;
    mouse_.overX = 2 * h;
    mouse_.overY = (rx + ry) / 2 - 8;
    // The id under the pointer decides whether it is over the map; the coordinates are set either
    // way.
    mouse_.overId = overMap ? kMapViewButton : 0;
  }
  // Aims at the middle of the block, 8 units in, so rounding cannot move the pointer to a
  // neighbour.
  void PointAtBlock(int32_t bx, int32_t by) { PointAt(bx * 16 + 8, by * 16 + 8); }
  // Returns a reference into the row-by-row flag map, so tests can both set and read a block.
  uint8_t& Flag(int32_t bx, int32_t by) { return MapFlags[by * MapWidth + bx]; }
  // A house whose building's blocks carry the house flag.
  HOUSE* House(int32_t owner, int32_t type, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    HOUSE* h = AddHouse(owner, type, x0, y0, x1, y1);
    // The plot's outer ring gets 0x08 and the blocks inside it 0x0C, which the tests use as
    // garden.
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) Flag(x, y) = (x == x0 || y == y0 || x == x1 || y == y1) ? 0x08 : 0x0C;
    // The building is the 2 x 2 blocks ending at (h->x, h->y). It is written after the plot loop
    // because those blocks lie inside the plot and would otherwise be overwritten with 0x0C.
    for (int32_t y = h->y - 1; y <= h->y; ++y)
      for (int32_t x = h->x - 1; x <= h->x; ++x) Flag(x, y) = 0x28;
    return h;
  }
  // Calls the evaluation directly on the fixture's own object, so it runs whatever LastSubStep
  // holds.
  void Evaluate() { EvaluateCursor(&cursor_); }
  bool MarkerShown() const { return cursor_.gfx != 0; }

  MouseObject mouse_{};
  MouseObject* savedMouse_ = nullptr;
  std::array<ProductType, kProductTypeCount> savedProducts_;
  OPPN cursor_{};
};

// ---------------------------------------------------------------------------------------------
// Pointer images.

enum Spot { kGround, kRivalHouse, kOwnSite, kOwnHouse, kRemovable, kOffMap };

// The defaults describe an ordinary moment: orders view, nobody selected, no drag box, no target
// and no product. A case names just what departs from that, and designated initializers must keep
// the order in which the fields are declared.
struct ImageCase {
  const char* name;
  int32_t function;
  Spot spot;
  int32_t view = kCursorViewOrders;
  int32_t selected = 0;
  int32_t drag = 0;  // a box of drag x 6 pixels
  int32_t target = -1;  // character type of the pick-up target
  // Goes to CurrObject; -1 is no product.
  int32_t product = -1;
  // Becomes the per-team limit of the rival's house type. At 2 the -8 pointer accepts the rival's
  // house, at 1 it refuses it.
  int32_t rivalLimit = 2;
  int32_t expected = 0;
};

TEST_F(CursorTest, PointerImageByFunctionModeAndPlace) {
  // First images of four cycles. They lie 5 apart, and SetUp's beat of 7 leaves 2 when divided by
  // 5, which gives the + 2 in most of the expected values. The construction site's + 3 follows the
  // count itself: 14 mod 8 is 6, half of which is 3.
  const int32_t move = 0xAE01C, moveHouse = 0xAE017, attack = 0xAE021, houseOrder = 0xAE026;
  const ImageCase cases[] = {
      {.name = "-8 over a rival's standing house", .function = -8, .spot = kRivalHouse, .expected = 0xAE03B},
      {.name = "-8 with a per-team limit of 1", .function = -8, .spot = kRivalHouse, .rivalLimit = 1, .expected = 0xAE039},
      {.name = "-8 over this team's house", .function = -8, .spot = kOwnHouse, .expected = 0xAE039},
      {.name = "-8 over ground", .function = -8, .spot = kGround, .expected = 0xAE039},
      {.name = "-8 off the map view", .function = -8, .spot = kOffMap, .expected = 0},
      {.name = "6 over ground", .function = 6, .spot = kGround, .expected = 0xAE013},
      {.name = "6 over a house", .function = 6, .spot = kOwnHouse, .expected = 0xAE014},
      {.name = "6 by a removable object", .function = 6, .spot = kRemovable, .expected = 0xAE015},
      {.name = "1 over a site", .function = 1, .spot = kOwnSite, .expected = move + 3},  // SyncCount mod 8
      {.name = "1 over a finished house", .function = 1, .spot = kOwnHouse, .expected = moveHouse + 2},
      {.name = "1 over ground", .function = 1, .spot = kGround, .expected = move + 2},
      {.name = "2 over ground", .function = 2, .spot = kGround, .expected = attack + 2},
      {.name = "2 over a house", .function = 2, .spot = kRivalHouse, .expected = houseOrder + 2},
      {.name = "-6 over a house", .function = -6, .spot = kRivalHouse, .expected = houseOrder + 2},
      {.name = "-9 a plain target", .function = -9, .spot = kGround, .target = kCharWorker, .expected = 0xAE051 + 7},
      {.name = "-9 a brazier", .function = -9, .spot = kGround, .target = kCharBrazier, .expected = 0xAE059 + 7},
      {.name = "-9 a bribe", .function = -9, .spot = kGround, .target = kCharBribe, .expected = 0xAE059 + 7},
      {.name = "-9 a beacon", .function = -9, .spot = kGround, .target = kCharBeacon, .expected = 0xAE049 + 7},
      {.name = "-9 no target", .function = -9, .spot = kGround, .expected = 0xAE051 + 7},
      {.name = "4 over the factory's view", .function = 4, .spot = kGround, .view = kCursorViewFactory, .product = 1, .expected = 0xAE043 + 1},
      {.name = "4 with no product is plain", .function = 4, .spot = kGround, .product = -1, .expected = 0},
      {.name = "0 over a house", .function = 0, .spot = kOwnHouse, .expected = 0xAE011},
      {.name = "0 over a house, several", .function = 0, .spot = kOwnHouse, .selected = 2, .expected = 0xAE016},
      {.name = "0 over ground, several", .function = 0, .spot = kGround, .selected = 2, .expected = 0xAE012},
      {.name = "0 off the map view, several", .function = 0, .spot = kOffMap, .selected = 2, .expected = 0},
      {.name = "0 over a house while a box is dragged", .function = 0, .spot = kOwnHouse, .selected = 2, .drag = 6, .expected = 0xAE012},
      {.name = "2 outside the map modes is plain", .function = 2, .spot = kGround, .view = kCursorViewPlain, .expected = 0},
      {.name = "1 outside the map modes is plain over a house", .function = 1, .spot = kOwnHouse, .view = kCursorViewEstateAgent,
       .expected = 0xAE011},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its world anew, so houses, overlay and flags of the case before cannot
    // decide the picture.
    ResetWorld();
    Map(Ground());
    AddBlock(0, 0, 23, 23);
    HOUSES[kRivalType].perTeamLimit = c.rivalLimit;
    House(kRival, kRivalType, 2, 2, 7, 7);
    HOUSE* site = House(kMe, kType, 10, 2, 15, 7);
    // State 0 without flags turns this finished house into a building site; the third house keeps
    // what AddHouse gave it.
    site->state = 0;
    site->flags = 0;
    House(kMe, kType, 10, 12, 15, 17);
    // Lives on the stack of this pass and is on no list. PointerTarget refers to it directly,
    // which is why it is cleared after the loop.
    OPPN target{};
    target.id = 1;
    target.oppntype = c.target;
    PointerTarget = c.target >= 0 ? &target : nullptr;
    NumSelected = c.selected;
    CurrFunction = c.function;
    CurrObject = c.product;
    CursorMapView = c.view;
    DragBoxShown = c.drag != 0;
    // A box counts as dragged from 6 pixels on, so the case with a drag of 6 sits just on the
    // limit.
    DragMinSize = 6;
    DragBoxRect[0] = DragBoxRect[1] = 0;
    DragBoxRect[2] = c.drag;
    DragBoxRect[3] = 6;
    switch (c.spot) {
      case kRivalHouse: PointAtBlock(5, 6); break;
      case kOwnSite: PointAtBlock(13, 6); break;
      case kOwnHouse: PointAtBlock(13, 16); break;
      case kRemovable: {
        // The object is found through the product's own sprite code, so the test does not depend
        // on where its row lies in SpfxTypes.
        const int32_t code = PRODUCTS[kProductPineTree1].spfxCode;
        ASSERT_NE(code, 0);
        uint16_t row = 0;
        while (row < SpfxTypes.size() && SpfxTypes[row].code != code) ++row;
        ASSERT_LT(row, SpfxTypes.size());
        // The overlay takes the row times 5. The object stands one block further on in x and y
        // than the pointer's block (18, 19), so this case also covers finding it from a
        // neighbouring block.
        Overlay(19, 20) = static_cast<uint16_t>(row * 5);
        PointAtBlock(18, 19);
        break;
      }
      // The point itself is on the map; the id of 0 alone puts the pointer off the view.
      case kOffMap: PointAt(20 * 16, 20 * 16, false); break;
      // Block (19, 19) is clear of all three houses, whose plots reach no further than 15 in x and
      // 17 in y.
      default: PointAtBlock(19, 19); break;
    }
    Evaluate();
    EXPECT_EQ(PointerSprite, c.expected);
  }
  PointerTarget = nullptr;
}

TEST_F(CursorTest, CurrentPersonTakingOrdersShowsTheOrderPointerAndTheSiteIsNoted) {
  // Two evaluations with the same person: over ground the order pointer shows and no site is
  // noted, then over the house PointerSite must be that house. The second starts from the null
  // left by the first.
  AddBlock(0, 0, 23, 23);
  HOUSE* h = House(kMe, kType, 10, 12, 15, 17);
  OPPN* p = AddPerson(kCharGangster, kMe, 4, 4);
  // The person carries 0x80. With it a single selected person gets 0xAE012, the picture that the
  // image table expects with two selected.
  p->flags |= 0x80;
  CurrOppn = p;
  NumSelected = 1;
  CurrFunction = -1;
  PointAtBlock(19, 19);
  Evaluate();
  EXPECT_EQ(PointerSprite, 0xAE012);
  EXPECT_EQ(PointerSite, nullptr);
  PointAtBlock(13, 16);
  Evaluate();
  EXPECT_EQ(PointerSite, h);
  EXPECT_FALSE(MarkerShown());
  // The map point must come back exactly as PointAt was given it: 13 * 16 + 8 = 216 and 16 * 16 +
  // 8 = 264.
  EXPECT_EQ(PointerMapX, 13 * 16 + 8);
  EXPECT_EQ(PointerMapY, 16 * 16 + 8);
  CurrOppn = nullptr;
}

TEST_F(CursorTest, TheBankHoldsEveryPointerImageTheCursorShows) {
  // 0xAE011 to 0xAE060, less the pause clock (0xAE02B to 0xAE038) and 0xAE03E to 0xAE042.
  for (int32_t id = 0xAE011; id <= 0xAE060; ++id) {
    if ((id >= 0xAE02B && id <= 0xAE038) || (id >= 0xAE03E && id <= 0xAE042)) continue;
    bool named = false;
    // A row covers the ids from f.id up to, but not including, f.id + f.count. An id is held if
    // any one row covers it.
    for (const NamedFrame& f : kNamedFrames) named = named || (id >= f.id && id < f.id + f.count);
    EXPECT_TRUE(named) << std::hex << id;
  }
}

// ---------------------------------------------------------------------------------------------
// The snap marker.

TEST_F(CursorTest, MarkerSnapsWithinThirtyOneUnitsToTheNearestFirstInListOrder) {
  CurrFunction = 0;
  const int32_t px = 10 * 16, py = 10 * 16;
  PointAt(px, py);
  // 31 units off in x is the furthest that still snaps. The object is at (191, 160), so the marker
  // belongs at 191 - 160 = 31 across and 351 >> 1 = 175 down.
  OPPN* near = AddObject(px + 31, py, ProgramRow{});
  near->flags |= 0x1;
  Evaluate();
  ASSERT_TRUE(MarkerShown());
  EXPECT_EQ(cursor_.scrnx, near->xpos - near->ypos);
  EXPECT_EQ(cursor_.scrny, (near->xpos + near->ypos) >> 1);

  near->xpos = px + 32;
  // Set back to shown before evaluating, so the hidden marker below is this evaluation's work.
  cursor_.gfx = 1;
  Evaluate();
  EXPECT_FALSE(MarkerShown());

  // Two at the same distance: the one met first on the main list.
  near->xpos = px + 10;
  OPPN* other = AddObject(px, py + 10, ProgramRow{});
  other->flags |= 0x1;
  const OPPN* first = nullptr;
  // Walks the main list from behind its head and stops before the last node. The order in which
  // AddObject links objects is not assumed; whichever of the two comes first here is the one the
  // marker must take.
  for (OPPN* o = OppnList->next.get(); o && o->next && !first; o = o->next.get())
    if (o == near || o == other) first = o;
  cursor_.gfx = 1;
  Evaluate();
  ASSERT_TRUE(MarkerShown());
  // One object is 10 further in x, the other 10 further in y, so scrnx is 10 or -10 and tells
  // which was taken.
  EXPECT_EQ(cursor_.scrnx, first->xpos - first->ypos);

  // Function 1 shows no marker.
  CurrFunction = 1;
  // Both objects are still in reach and the marker is still shown from the last evaluation, so the
  // function alone must hide it.
  Evaluate();
  EXPECT_FALSE(MarkerShown());
}

TEST_F(CursorTest, TheAttackMarkerSkipsThisTeamsMembersUnlessTheyMayBeHit) {
  // `team` and `type` say who is pointed at; `extraFlags` and `cheats` hold what may lift the
  // protection of this team's own members.
  struct Case {
    const char* name;
    int32_t type, team;
    uint32_t extraFlags, cheats;
    bool snapped;
  };
  const Case cases[] = {
      {"a rival gangster", kCharGangster, kRival, 0, 0, true},
      {"an own gangster", kCharGangster, kMe, 0, 0, false},
      {"an own tenant", kCharTenantF, kMe, 0, 0, false},
      {"an own child", kCharChild1, kMe, 0, 0, true},
      {"an own worker open to blows", kCharWorker, kMe, 0x200, 0, true},
      {"an own worker under the cheat", kCharWorker, kMe, 0, 0x80000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Map(Ground());
    // Set after ResetWorld for each case, so a cheat from the case before does not carry over.
    CheatFlags = c.cheats;
    CurrFunction = 2;
    OPPN* p = AddPerson(c.type, c.team, 10, 10);
    // The 0x4 flag is given to everybody, so the cases differ in the rules for team and type. The
    // worker's 0x200 opens an own member to blows.
    p->flags |= 0x4 | c.extraFlags;
    PointAt(p->xpos + 4, p->ypos);
    cursor_.gfx = 1;
    Evaluate();
    EXPECT_EQ(MarkerShown(), c.snapped);
    // Being in a house overrides all the rest: even those who were snapped a moment ago must lose
    // the marker.
    p->sqf_inhouse = 1;
    cursor_.gfx = 1;
    Evaluate();
    EXPECT_FALSE(MarkerShown()) << "in a house";
  }
  // Cleared so that no cheat stays on for the tests that follow.
  CheatFlags = 0;
}

TEST_F(CursorTest, PlainAndPickUpMarkersWaitWhileABoxIsDragged) {
  // One object serves both functions: 0x1 makes it a target for function 0, and 0x800 makes it a
  // knocked-out one for the pick-up, function -9.
  OPPN* knocked = AddObject(10 * 16, 10 * 16, ProgramRow{});
  knocked->flags |= 0x1;
  knocked->flags2 |= 0x800;
  PointAt(10 * 16 + 4, 10 * 16);
  DragBoxShown = 1;
  DragMinSize = 6;
  for (int32_t function : {0, -9}) {
    // The two sides of the limit: 5 is below DragMinSize and leaves the marker, 6 reaches it and
    // hides the marker. The height is 6 both times, so the width alone decides.
    for (int32_t width : {5, 6}) {
      SCOPED_TRACE(std::to_string(function) + " with a box " + std::to_string(width) + " wide");
      CurrFunction = function;
      DragBoxRect[2] = width;
      DragBoxRect[3] = 6;
      cursor_.gfx = 1;
      Evaluate();
      EXPECT_EQ(MarkerShown(), width < 6);
    }
  }
}

TEST_F(CursorTest, PickUpTakesTheKnockedOutAndThisTeamsFetchable) {
  struct Case {
    const char* name;
    uint32_t flags2;
    int32_t team;
    uint32_t cheats;
    bool snapped;
  };
  // In flags2, 0x800 is knocked out, 0x80 added to it is held, and 0x1000 is fetchable. The team
  // matters just for the fetchable. The last case keeps the 0x4 cheat on to show that it lifts the
  // team rule but does not make a plain object fetchable.
  const Case cases[] = {
      {"knocked out", 0x800, kRival, 0, true},
      {"knocked out and held", 0x880, kRival, 0, false},
      {"fetchable of this team", 0x1000, kMe, 0, true},
      {"fetchable of a rival", 0x1000, kRival, 0, false},
      {"fetchable of a rival under the cheat", 0x1000, kRival, 0x4, true},
      {"neither", 0, kMe, 0x4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Map(Ground());
    CheatFlags = c.cheats;
    CurrFunction = -9;
    OPPN* o = AddObject(10 * 16, 10 * 16, ProgramRow{});
    // Assigned outright, not or-ed in, so no bit that AddObject may have set can decide a case.
    o->flags2 = c.flags2;
    o->teamno = c.team;
    PointAt(10 * 16 + 6, 10 * 16);
    cursor_.gfx = 1;
    Evaluate();
    EXPECT_EQ(MarkerShown(), c.snapped);
  }
  CheatFlags = 0;
}

// ---------------------------------------------------------------------------------------------
// Undesirables' actions.

enum UndesSpot { kOverHouse, kFreeGround, kBlockedGround, kPlotGarden, kBorderInBlock, kOpenGround };

// The defaults are a finished, standing house of the rival team, with nobody near and nothing
// carried. A case then names its action, the place and what is special about the house.
struct UndesCase {
  const char* name;
  int32_t action;
  UndesSpot spot;
  uint32_t houseFlags = kHouseStanding;
  int32_t houseState = 3;
  int32_t houseOwner = kRival;
  uint32_t houseFlags2 = 0;
  // -1 adds nobody.
  int32_t nearType = -1;  // a person by the pointer, of a rival team
  int32_t carried = 0;
  int32_t expected = 0;
};

TEST_F(CursorTest, UndesirableTargetsOverHousesAndElsewhere) {
  // The three answers: a target for the action, a place where it cannot be done, and a place to
  // walk to.
  const int32_t valid = 0xAE03B, invalid = 0xAE039, go = 0xAE03A;
  // The 0x2 bit makes a house residential; a standing house without it is treated as a business in
  // these cases.
  const uint32_t stands = kHouseStanding, res = 0x2 | kHouseStanding;
  const UndesCase cases[] = {
      {.name = "extort a built residential house", .action = kActHood1Extort, .spot = kOverHouse, .houseFlags = res, .expected = valid},
      {.name = "extort a site", .action = kActHood1Extort, .spot = kOverHouse, .houseFlags = res, .houseState = 0, .expected = invalid},
      {.name = "extort a business", .action = kActHood1Extort, .spot = kOverHouse, .houseFlags = stands, .expected = invalid},
      {.name = "haunt a residential house", .action = kActGhost1Haunt, .spot = kOverHouse, .houseFlags = res, .expected = valid},
      {.name = "extort in a residential garden", .action = kActHood1Extort, .spot = kPlotGarden, .houseFlags = res, .expected = valid},
      {.name = "extort in a business garden", .action = kActHood1Extort, .spot = kPlotGarden, .houseFlags = stands, .expected = invalid},
      {.name = "extort on free ground", .action = kActHood1Extort, .spot = kFreeGround, .expected = go},
      {.name = "extort on blocked ground", .action = kActHood1Extort, .spot = kBlockedGround, .expected = invalid},
      {.name = "burn a business", .action = kActHood5Arson, .spot = kOverHouse, .houseFlags = stands, .expected = valid},
      {.name = "burn a headquarters", .action = kActHood5Arson, .spot = kOverHouse, .houseFlags = stands | 0x20000, .expected = invalid},
      {.name = "burn a bomb-proof house", .action = kActBruto1Destroy, .spot = kOverHouse, .houseFlags = stands, .houseFlags2 = 0x20000000,
       .expected = invalid},
      {.name = "picket a yard", .action = kActHood6Picket, .spot = kOverHouse, .houseFlags = stands | 0x10000, .expected = valid},
      {.name = "picket a factory", .action = kActHood6Picket, .spot = kOverHouse, .houseFlags = stands | 0x4000000, .expected = valid},
      {.name = "picket a business", .action = kActHood6Picket, .spot = kOverHouse, .houseFlags = stands, .expected = invalid},
      {.name = "kidnap from a let house", .action = kActHood7Kidnap, .spot = kOverHouse, .houseFlags = res | 0x80, .expected = valid},
      {.name = "kidnap from an empty house", .action = kActHood7Kidnap, .spot = kOverHouse, .houseFlags = res, .expected = invalid},
      {.name = "preach at a yard", .action = kActPriest1Resource, .spot = kOverHouse, .houseFlags = stands | 0x10000, .expected = valid},
      {.name = "preach at a headquarters", .action = kActPriest3Money, .spot = kOverHouse, .houseFlags = 0x20000, .expected = valid},
      {.name = "preach at the Council's headquarters", .action = kActPriest3Money, .spot = kOverHouse, .houseFlags = 0x20000, .houseOwner = 0,
       .expected = invalid},
      {.name = "free from a prison", .action = kActPriest5Free, .spot = kOverHouse, .houseFlags = 0x1000000, .expected = valid},
      {.name = "rampage on a site", .action = kActBruto2Rampage, .spot = kOverHouse, .houseFlags = 0, .houseState = 1, .expected = valid},
      {.name = "rampage on a house", .action = kActBruto2Rampage, .spot = kOverHouse, .houseFlags = stands, .expected = invalid},
      {.name = "bomb a public building", .action = kActSabot2Bomb, .spot = kOverHouse, .houseFlags = stands | 0x800000, .expected = valid},
      {.name = "bomb a business", .action = kActSabot2Bomb, .spot = kOverHouse, .houseFlags = stands, .expected = invalid},
      {.name = "flood a standing residential house", .action = kActSabot3Flood, .spot = kOverHouse, .houseFlags = res, .houseState = 0,
       .expected = valid},
      {.name = "flood a residential site", .action = kActSabot3Flood, .spot = kOverHouse, .houseFlags = 0x2, .expected = invalid},
      {.name = "deliver goods carried", .action = kActDeliverGoods, .spot = kOverHouse, .houseFlags = res, .carried = 1, .expected = valid},
      {.name = "deliver nothing", .action = kActDeliverGoods, .spot = kOverHouse, .houseFlags = res, .expected = invalid},
      {.name = "possess a rival worker", .action = kActGhost2Possess, .spot = kFreeGround, .nearType = kCharWorker, .expected = valid},
      {.name = "possess a rival tenant", .action = kActGhost2Possess, .spot = kFreeGround, .nearType = kCharTenantM, .expected = go},
      {.name = "possess over a house", .action = kActGhost2Possess, .spot = kOverHouse, .houseFlags = res, .expected = invalid},
      {.name = "zombie on a border inside a block", .action = kActGhost3Zombie, .spot = kBorderInBlock, .expected = valid},
      {.name = "zombie on free ground", .action = kActGhost3Zombie, .spot = kFreeGround, .expected = go},
      {.name = "vanish by a person", .action = kActGhost4Invis, .spot = kFreeGround, .nearType = kCharTenantF, .expected = valid},
      {.name = "strip on open ground", .action = kActHooker4Strip, .spot = kOpenGround, .expected = valid},
      {.name = "distract the police", .action = kActHooker5Distract, .spot = kFreeGround, .nearType = kCharPolice, .expected = valid},
      {.name = "distract a gangster", .action = kActHooker5Distract, .spot = kFreeGround, .nearType = kCharGangster, .expected = go},
      {.name = "dervish in a garden", .action = kActBruto5Dervish, .spot = kPlotGarden, .houseFlags = stands, .expected = valid},
      {.name = "appear anywhere", .action = kActRandomAppear, .spot = kFreeGround, .nearType = kCharWorker, .expected = go},
      {.name = "appear at a house", .action = kActRandomAppear, .spot = kOverHouse, .houseFlags = res, .expected = invalid},
      {.name = "an action outside the table", .action = 40, .spot = kFreeGround, .expected = go},
  };
  for (const UndesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Map(Ground());
    // The block covers 1 to 12, so column 18, used for the ground cases, lies outside every block.
    AddBlock(1, 1, 12, 12);
    // Marks the ground kinds by hand: a border inside the block, open ground at (18, 18) and
    // blocked ground at (18, 16). Block (18, 14) keeps what Map gave it and serves as free ground.
    Flag(1, 5) = 0x02;  // on the block's border
    Flag(18, 18) = 0x01;
    Flag(18, 16) = 0;
    HOUSE* h = House(c.houseOwner, kRivalType, 2, 2, 7, 7);
    // Overwrites what AddHouse set, so a case without kHouseStanding really is a house that does
    // not stand.
    h->flags = c.houseFlags;
    h->flags2 = c.houseFlags2;
    h->state = c.houseState;
    // The acting person stands at (20, 3), well away from each pointer place, so they cannot be
    // taken for the target.
    OPPN* u = AddPerson(kCharHoods, kMe, 20, 3);
    u->actioncode = c.action;
    u->numcarried = c.carried;
    CurrOppn = u;
    NumSelected = 1;
    CurrFunction = -7;
    // Free ground at block (18, 14) unless the case says otherwise; the other ground places keep x
    // and change y alone.
    int32_t x = 18 * 16 + 8, y = 14 * 16 + 8;
    switch (c.spot) {
      case kOverHouse: x = 5 * 16 + 8, y = 6 * 16 + 8; break;
      case kBlockedGround: y = 16 * 16 + 8; break;
      // Block (3, 3) is inside the plot's ring but is no part of the building, so it is garden.
      case kPlotGarden: x = 3 * 16 + 8, y = 3 * 16 + 8; break;
      case kBorderInBlock: x = 1 * 16 + 8, y = 5 * 16 + 8; break;
      case kOpenGround: y = 18 * 16 + 8; break;
      default: break;
    }
    // The person is put in the pointer's own block and moved 6 units, near enough to be found but
    // not exactly under the pointer.
    if (c.nearType >= 0) AddPerson(c.nearType, kRival, x >> 4, y >> 4)->xpos += 6;
    PointAt(x, y);
    Evaluate();
    EXPECT_EQ(PointerSprite, c.expected);
    // The map point stays where the pointer is, even when a person beside it is the target.
    EXPECT_EQ(PointerMapX, x);
    EXPECT_EQ(PointerMapY, y);
  }
  CurrOppn = nullptr;
}

// The border block suits the zombie but not the haunting. Leader and follower are given one of
// these each, so the picture tells whose action was used.
TEST_F(CursorTest, AwayFromHousesTheGroupLeadersActionCounts) {
  AddBlock(1, 1, 12, 12);
  Flag(1, 5) = 0x02;
  OPPN* leader = AddPerson(kCharGhost, kMe, 20, 3);
  leader->actioncode = kActGhost3Zombie;
  OPPN* u = AddPerson(kCharGhost, kMe, 20, 4);
  u->actioncode = kActGhost1Haunt;
  u->leader.set(leader);
  CurrOppn = u;
  NumSelected = 1;
  CurrFunction = -7;
  PointAtBlock(1, 5);
  Evaluate();
  EXPECT_EQ(PointerSprite, 0xAE03B);
  // The same person at the same place, now without a leader: their own haunting counts and the
  // border is refused.
  u->leader.set(nullptr);
  Evaluate();
  EXPECT_EQ(PointerSprite, 0xAE039);
  CurrOppn = nullptr;
}

// ---------------------------------------------------------------------------------------------
// House plots.

class PlotTest : public CursorTest {
 protected:
  // Puts the cursor in the plot function in the estate agent's view, with one block over the whole
  // map and an empty stage 0 plot of kType. Facing 2 is just a start value; tests that depend on
  // the facing set CurrDirn themselves.
  void SetUp() override {
    CursorTest::SetUp();
    CurrFunction = 3;
    CursorMapView = kCursorViewEstateAgent;
    block_ = AddBlock(0, 0, 23, 23);
    CursorPlot = {};
    CursorPlot.type = kType;
    CurrDirn = 2;
  }
  // The pointer over the estate agent's button on the map view.
  void Fit(int32_t bx, int32_t by) {
    // PointAt writes overId too, so the button's id has to be set after it.
    PointAtBlock(bx, by);
    mouse_.overId = kEstateAgentMapButton;
    Evaluate();
  }
  const HousePlot& P() const { return CursorPlot; }
  int32_t block_ = 0;
};

TEST_F(PlotTest, StageZeroTakesTheCandidateAndExtendsItToTheBlockBorderOnItsFacing) {
  // x and y are the plot's far corner, and w1 and d1 are extents, one less than the number of
  // blocks: a plot of 6 has an extent of 5. With facing 0 the corner moves from 7 to 22, so margin
  // and extent both gain 15: 2 becomes 17 and 5 becomes 20. With facing 2 the corner stays and the
  // near edge moves from 2 to 1, which makes the extent 6.
  struct Case {
    int32_t facing;
    int32_t x, y, marginX, marginY, w1, d1;
  };
  // Pointer block (5, 5): the candidate corner is (7, 7), the plot 6 x 6; the border is at 0 and 23.
  const Case cases[] = {
      {0, 22, 7, 17, 2, 20, 5},
      {1, 7, 22, 2, 17, 5, 20},
      {2, 7, 7, 2, 2, 6, 5},
      {3, 7, 7, 2, 2, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    // 4 to 7 must give the same as 0 to 3.
    CurrDirn = c.facing + 4;  // taken mod 4
    Fit(5, 5);
    EXPECT_EQ(P().onSite, 1);
    EXPECT_EQ(P().hblk, block_);
    EXPECT_EQ(P().facing, c.facing);
    // The six numbers are compared as one list, so a failure prints the whole plot instead of a
    // single field.
    EXPECT_EQ(std::vector<int32_t>({P().x, P().y, P().marginX, P().marginY, P().plotW1, P().plotD1}),
              std::vector<int32_t>({c.x, c.y, c.marginX, c.marginY, c.w1, c.d1}));
  }
}

TEST_F(PlotTest, TheAnchorTurnsTheFacingTowardsItTheXAxisTakingTies) {
  struct Case {
    int32_t ax, ay, facing;
  };
  // Measured from the pointer's block (5, 5), the longer distance decides: (6, 10) is 1 and 5
  // away, so it faces y, 1. (8, 8) is 3 and 3 away, a tie that goes to x, 0. (2, 2) is the same
  // tie on the negative side, 2, and (9, 1) is 4 and -4 away, again 0.
  const Case cases[] = {{6, 10, 1}, {6, 1, 3}, {10, 6, 0}, {1, 6, 2}, {8, 8, 0}, {2, 2, 2}, {9, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ax) + "," + std::to_string(c.ay));
    // Before the house is placed, teamSlot and tenant carry the anchor's x and y.
    CursorPlot.teamSlot = c.ax;
    CursorPlot.tenant = c.ay;
    Fit(5, 5);
    EXPECT_EQ(P().facing, c.facing);
    // The turned facing is also written back to CurrDirn, so it stays when the anchor is gone.
    EXPECT_EQ(CurrDirn, c.facing);
  }
  CursorPlot.teamSlot = 0;  // an anchor with a 0 coordinate is none
  CursorPlot.tenant = 9;
  // With no anchor the facing must come from CurrDirn. 3 differs from the 0 that the last case
  // left, so a value left over would show.
  CurrDirn = 3;
  Fit(5, 5);
  EXPECT_EQ(P().facing, 3);
}

TEST_F(PlotTest, TheRingsTryTheFirstEightCornersInTurn) {
  // Facing 0 with pointer (8, 8): the candidate (10, 10) and then, moved by these, in this order.
  const int32_t order[8][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}};
  // A plot of 6 x 6 named by its far corner: corner (10, 10) holds blocks 5 to 10 both ways.
  struct Corner {
    int32_t x, y;
    bool Holds(int32_t bx, int32_t by) const { return bx >= x - 5 && bx <= x && by >= y - 5 && by <= y; }
  };
  // Round n wants corner n to win. The plots of the unmoved candidate and of the corners before n
  // are each blocked somewhere, and corner n is free.
  for (int32_t n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    const Corner winner = {10 + order[n][0], 10 + order[n][1]};
    std::vector<Corner> earlier = {{10, 10}}, kept = {winner};
    for (int32_t k = 0; k < n; ++k) earlier.push_back({10 + order[k][0], 10 + order[k][1]});
    // Blocks under every earlier plot and under as few later ones as may be, so that a later
    // corner tried too soon would fit.
    auto blocked = [&](int32_t x, int32_t y) {
      // A block is blocked if it lies under some earlier plot and under none of the kept ones. The
      // winner is in `kept` from the start, so its own blocks stay free.
      bool under = false;
      for (const Corner& c : earlier) under = under || c.Holds(x, y);
      for (const Corner& c : kept) under = under && !c.Holds(x, y);
      return under;
    };
    // Tells whether each earlier plot still has at least one blocked block. If one had none, it
    // would fit and win before corner n was tried.
    auto everyEarlierBlocked = [&] {
      for (const Corner& c : earlier) {
        bool some = false;
        for (int32_t y = c.y - 5; y <= c.y; ++y)
          for (int32_t x = c.x - 5; x <= c.x; ++x) some = some || blocked(x, y);
        if (!some) return false;
      }
      return true;
    };
    // Frees the later corners one at a time and takes a corner back if freeing it would clear an
    // earlier plot. For n = 0 the corners 2, 4, 6 and 7 stay free, and the single blocked block
    // left is (10, 5), which lies under the candidate but not under the winner (9, 10).
    for (int32_t k = n + 1; k < 8; ++k) {
      kept.push_back({10 + order[k][0], 10 + order[k][1]});
      if (!everyEarlierBlocked()) kept.pop_back();
    }
    ResetWorld();
    Map(Ground());
    // The block's far border lies just past the winner, so the plot is not extended.
    AddBlock(0, 0, winner.x + 1, 23);
    // Done after the world is rebuilt, which would wipe the flags, and with `kept` complete, since
    // the lambda reads it as it stands now.
    for (int32_t y = 0; y < 24; ++y)
      for (int32_t x = 0; x < 24; ++x)
        if (blocked(x, y)) Flag(x, y) = 0x0C;
    CurrDirn = 0;
    Fit(8, 8);
    EXPECT_EQ(P().onSite, 1);
    EXPECT_EQ(P().x, winner.x);
    EXPECT_EQ(P().y, winner.y);
  }
}

TEST_F(PlotTest, StageZeroFailures) {
  struct Case {
    const char* name;
    int32_t type;
    // `extra` at 0 leaves the type no extra plot, so even the smallest plot here is past its
    // limit.
    int32_t extra;  // extraPlotX and Y
    bool blockAll, noBlock;
  };
  const Case cases[] = {
      {"nothing fits in three rings", kType, 20, true, false},
      {"past W", kType, 0, false, false},
      {"outside every block", kType, 20, false, true},
      {"the Building type", 48, 20, false, false},
      {"a refused type", -1, 20, false, false},
      {"a type past the table", 60, 20, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Map(Ground());
    if (!c.noBlock) AddBlock(0, 0, 23, 23);
    if (c.blockAll)
      for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x) Flag(x, y) = 0x0C;
    HOUSES[kType].extraPlotX = HOUSES[kType].extraPlotY = c.extra;
    // Row 48 is made buyable and given a size, so its refusal comes from the type number and not
    // from an unusable row.
    HOUSES[48].flags |= kHouseBuyable;
    HOUSES[48].width = HOUSES[48].depth = 2;
    CursorPlot = {};
    CursorPlot.type = c.type;
    // Starts as on site, so the 0 expected below has to be written by the evaluation.
    CursorPlot.onSite = 1;
    CurrDirn = 0;
    Fit(5, 5);
    EXPECT_EQ(P().onSite, 0);
    if (c.blockAll || c.extra == 0) {
      // Shown at the pointer.
      EXPECT_EQ(std::vector<int32_t>({P().x, P().y, P().marginX, P().marginY, P().plotW1, P().plotD1}),
                std::vector<int32_t>({7, 7, 2, 2, 5, 5}));
      EXPECT_EQ(CursorMarks.shown, 1);
      EXPECT_EQ(CursorMarks.x1, 5);
    }
  }
}

TEST_F(PlotTest, StageOneGrowsTowardsThePointerUntilABlockStopsIt) {
  // A block stands two or three blocks off the plot and the pointer lies beyond it, so growth has
  // to stop just short. For "front in x" the block is at 16: the corner goes from 12 to 15, the
  // margin from 2 to 5 and the extent from 5 to 8. The corner less the margin is 10 before and
  // after, so the building itself does not move. Backwards, the corner and margins stay and the
  // extent alone grows.
  struct Case {
    const char* name;
    int32_t px, py;      // the pointer's block
    int32_t bx, by;      // the block that stops the growth
    int32_t x, y, marginX, marginY, w1, d1;
  };
  // The plot: corner (12, 12), building 2 x 2, margins 2, extents 5, facing 0.
  const Case cases[] = {
      {"back in x", 2, 10, 4, 9, 12, 12, 2, 2, 7, 5},
      {"back in y", 10, 2, 9, 4, 12, 12, 2, 2, 5, 7},
      {"front in x", 20, 10, 16, 9, 15, 12, 5, 2, 8, 5},
      {"front in y", 10, 20, 9, 16, 12, 15, 2, 5, 5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Map(Ground());
    AddBlock(0, 0, 23, 23);
    Flag(c.bx, c.by) = 0x0C;
    // Given in field order: the fifth value is the stage, and the seventh to fourteenth are the
    // building's size, the corner, the margins and the extents. The same layout is used in the
    // tests that follow.
    CursorPlot = {kType, 0, 0, 0, 1, 0, 2, 2, 12, 12, 2, 2, 5, 5, 0, 0};
    Fit(c.px, c.py);
    EXPECT_EQ(P().onSite, 1);
    EXPECT_EQ(P().stage, 1);
    EXPECT_EQ(PointerSprite, 0xAE03C);
    EXPECT_EQ(std::vector<int32_t>({P().x, P().y, P().marginX, P().marginY, P().plotW1, P().plotD1}),
              std::vector<int32_t>({c.x, c.y, c.marginX, c.marginY, c.w1, c.d1}));
  }
  // A block inside the plot sends it back to stage 0.
  Flag(10, 10) = 0x0C;
  // The last case's world still stands, but its plot has grown, so the start plot is put back. It
  // covers 7 to 12 both ways, and (10, 10) is inside.
  CursorPlot = {kType, 0, 0, 0, 1, 0, 2, 2, 12, 12, 2, 2, 5, 5, 0, 0};
  Fit(12, 12);
  EXPECT_EQ(P().onSite, 0);
  EXPECT_EQ(P().stage, 0);
}

TEST_F(PlotTest, StageTwoMovesTheBuildingWithinItsPlot) {
  // Plot corner (15, 15), 11 x 11; the building 2 x 2, margins 2.
  CursorPlot = {kType, 0, 0, 0, 2, 0, 2, 2, 15, 15, 2, 2, 10, 10, 0, 0};
  // The pointer asks for a margin of 15 - 5 = 10 in x, but the building must stay in the plot: 7 +
  // 2 + 1 = 10 reaches the extent. In y the pointer asks for 15 - 14 = 1, and the margin stays 2.
  Fit(5, 14);
  EXPECT_EQ(P().onSite, 1);
  EXPECT_EQ(PointerSprite, 0xAE03D);
  EXPECT_EQ(P().marginX, 7);  // grown until margin + width + 1 reaches the extent
  EXPECT_EQ(P().marginY, 2);
  // Inside the limits the building follows the pointer: 15 - 12 = 3.
  Fit(12, 14);
  EXPECT_EQ(P().marginX, 3);
  // Block (6, 6) is in the plot but away from the building. The whole plot has to be free, so this
  // too sends it back to stage 0.
  Flag(6, 6) = 0x0C;
  Fit(12, 14);
  EXPECT_EQ(P().onSite, 0);
  EXPECT_EQ(P().stage, 0);
}

TEST_F(PlotTest, OutsideTheEstateAgentsViewThePlotIsTestedWhereItStands) {
  CursorMapView = kCursorViewOrders;
  CursorPlot = {kType, 0, 0, 0, 1, 0, 2, 2, 12, 12, 2, 2, 5, 5, 0, 0};
  // The pointer is well past the corner, where stage 1 in the estate agent's view would grow the
  // plot. Here corner and extent must stay as they were.
  Fit(20, 20);
  EXPECT_EQ(P().onSite, 1);
  EXPECT_EQ(P().x, 12);
  EXPECT_EQ(P().plotW1, 5);
  // The plot spans 7 to 12, so this block is inside it.
  Flag(8, 8) = 0x0C;
  Fit(20, 20);
  EXPECT_EQ(P().onSite, 0);
  EXPECT_EQ(P().stage, 0);
  // In stage 0 the plot is only reset.
  CursorPlot.marginX = 9;
  // Planted, like the margin of 9, so the test can see both being put back.
  CursorPlot.onSite = 1;
  Fit(20, 20);
  EXPECT_EQ(P().onSite, 0);
  EXPECT_EQ(P().marginX, 2);
  EXPECT_EQ(P().plotW1, 5);
  EXPECT_EQ(CursorMarks.shown, 0);
}

TEST_F(PlotTest, DamagedPlotWordsAreRefusedNotFollowed) {
  // One damaged word in each: a huge margin, an extent far past the map, a negative margin and a
  // stage that does not exist. A loop or map index that trusted them would run far outside the
  // map.
  const HousePlot damaged[] = {
      {kType, 0, 0, 0, 1, 0, 2, 2, 12, 12, 0x7FFFFFFF, 2, 5, 5, 0, 0},
      {kType, 0, 0, 0, 2, 0, 2, 2, 12, 12, 2, 2, 900, 5, 0, 0},
      {kType, 0, 0, 0, 2, 0, 2, 2, 12, 12, 2, -40, 5, 5, 0, 0},
      {kType, 0, 0, 0, 7, 0, 2, 2, 12, 12, 2, 2, 5, 5, 0, 0},
  };
  for (const HousePlot& plot : damaged) {
    CursorPlot = plot;
    Fit(5, 5);
    // Whatever was damaged, the plot must be back in stage 0, with an extent of at most 25 and a
    // margin no larger than that extent.
    EXPECT_EQ(P().stage, 0);
    EXPECT_LE(P().plotW1, 25);
    EXPECT_LE(P().marginX, P().plotW1);
  }
}

// ---------------------------------------------------------------------------------------------
// Product plots.

TEST_F(CursorTest, ProductPlotsOutsideAndInsideHouses) {
  constexpr int32_t kOutside = kProductPineTree1, kInside = kProductOven;
  // `onHouse` decides whether the house's plot lies under the pointer. `groundFlag` is put on one
  // block, and `insideClearance` says whether that block matters to the product.
  struct Case {
    const char* name;
    int32_t product;
    bool onHouse;
    uint32_t houseFlags, houseFlags2;
    uint8_t groundFlag;  // of the block one past the clearance, or one inside it
    bool insideClearance;
    bool valid;
  };
  const Case cases[] = {
      {"on free ground", kOutside, false, 0, 0, 0x14, true, true},
      {"a block of the clearance of the wrong kind", kOutside, false, 0, 0, 0x04, true, false},
      {"one block past the clearance", kOutside, false, 0, 0, 0x04, false, true},
      {"in a garden", kOutside, true, kHouseStanding, 0, 0x14, true, true},
      {"in a garden closed to products", kOutside, true, kHouseStanding, 0x4000, 0x14, true, false},
      {"the DIY kit in a business garden", kProductTenantDIY, true, kHouseStanding, 0, 0x14, true, false},
      {"the DIY kit in a residential garden", kProductTenantDIY, true, kHouseStanding | 0x2, 0, 0x14, true,
       true},
      {"into a standing house", kInside, true, kHouseStanding, 0, 0x14, true, true},
      {"into a site", kInside, true, 0, 0, 0x14, true, false},
      {"into a house closed to products", kInside, true, kHouseStanding, 0x4000, 0x14, true, false},
      {"into no house", kInside, false, 0, 0, 0x14, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Map(Ground());
    for (int32_t row : {static_cast<int32_t>(kOutside), static_cast<int32_t>(kProductTenantDIY), static_cast<int32_t>(kInside)}) {
      // All three products get the same size, clearance and ground rule, so they differ just in
      // whether they go into a house and in what the code knows about the DIY kit. With mask and
      // value both 0x14, a block flagged 0x14 passes and one flagged 0x04 does not, since 0x04 &
      // 0x14 is 0x04.
      ProductType& p = PRODUCTS[static_cast<size_t>(row)];
      p.width = p.depth = 2;
      p.marginX = p.marginY = 1;
      p.tileMask = 0x14;
      p.tileValue = 0x14;
      p.intoHouse = row == kInside;
    }
    HOUSE* h = AddHouse(kMe, kType, 2, 2, 11, 11);
    // Replaces the flags from AddHouse, so 0 makes it a site and 0x2 a residential house.
    h->flags = c.houseFlags;
    h->flags2 = c.houseFlags2;
    // The map is 24 blocks wide, so at 40 no block of the map belongs to the plot and the pointer
    // is on no house.
    if (!c.onHouse) h->plotX = h->plotY = 40;  // its plot off the map
    // The plot at (7, 7) covers blocks 6..7 with its clearance 5..8.
    Flag(c.insideClearance ? 8 : 9, 8) = c.groundFlag;
    CurrFunction = 4;
    CurrObject = c.product;
    CursorMapView = kCursorViewFactory;
    PointAtBlock(7, 7);
    Evaluate();
    EXPECT_EQ(CursorPlot.onSite, c.valid ? 1 : 0);
    if (c.product == kInside && c.onHouse) {
      // A product for inside a house takes the house's place instead of the pointer's: the corner
      // is one past the building's, and the width is the building's plus one block on each side.
      EXPECT_EQ(CursorPlot.x, h->x + 1);
      EXPECT_EQ(CursorPlot.y, h->y + 1);
      EXPECT_EQ(CursorPlot.width, HOUSES[kType].width + 2);
    }
  }
  // A product past the table is refused.
  CurrObject = 60;
  // The world of the last case stands unchanged, so the product number alone is new.
  Evaluate();
  EXPECT_EQ(CursorPlot.onSite, 0);
}

// ---------------------------------------------------------------------------------------------
// The shared world.

TEST_F(CursorTest, RunsDifferingOnlyInPointerAndFunctionHashAlike) {
  std::vector<StateSnapshot> snapshots;
  // Builds the same world each time and runs 400 sub-steps. With a variant, the pointer, function,
  // product, view and plot change on each one; without, the pointer stays off the map. It gives
  // back the world hashes taken on the way.
  auto run = [&](int32_t variant) {
    ResetWorld();
    Map(Ground());
    AddBlock(0, 0, 23, 23);
    AddHouse(kRival, kHouseBrick, 2, 2, 7, 7);
    // Twenty people with types 0 to 5 and teams 1 to 4 in turn, all strolling, so there is
    // movement for a stray write or an extra random draw to disturb.
    for (int i = 0; i < 20; ++i) AddPerson(i % 6, 1 + i % 4, 3 + i % 15, 10 + i % 9, ListStroll);
    CreateOPPNs1();
    // Makes each sub-step count as the last one, so the cursor is evaluated every time and not
    // just now and then.
    LastSubStep = 1;
    std::vector<uint64_t> days;
    const int32_t functions[] = {0, 2, 3, 4, 6, -7, -8, -9, 1};
    for (int32_t step = 0; step < 400; ++step) {
      // Taken before the pointer is touched, so the two runs can be compared at their common
      // start.
      if (step == 0) snapshots.push_back(TakeStateSnapshot());
      if (variant) {
        // The list has 9 functions, while product, view and stage repeat after 3, 4 and 3 steps
        // and the pointer's x and y after 17 and 13, so the pairings keep shifting through the
        // run.
        CurrFunction = functions[step % 9];
        CurrObject = step % 3 - 1;
        CursorMapView = step % 4;
        CursorPlot.type = kType;
        CursorPlot.stage = step % 3;
        // Both coordinates are multiples of 16, which keeps the equal parity PointAt needs.
        PointAt((3 + step % 17) * 16, (4 + step % 13) * 16);
      } else {
        CurrFunction = 0;
        PointAt(0, 0, false);
      }
      SubStep();
      // Hashes along the way, not just at the end, show how early two runs part.
      if (LoopCounter % 20 == 0) days.push_back(WorldHash());
    }
    LastSubStep = 0;
    CursorOppn = nullptr;
    return days;
  };
  const std::vector<uint64_t> plain = run(0);
  const std::vector<uint64_t> busy = run(1);
  // Checked first: a difference here means the two worlds were not set up alike, and the hashes
  // would then say nothing about the cursor.
  EXPECT_EQ(DiffSnapshots(snapshots[0], snapshots[1]), "");
  EXPECT_EQ(plain, busy);
}

TEST_F(CursorTest, TheProgramEvaluatesOnlyOnTheLastSubStep) {
  // Makes the program's own cursor object, which the sub-steps run; the fixture's cursor_ is not
  // used in this test.
  CreateOPPNs1();
  ASSERT_NE(CursorOppn, nullptr);
  CurrFunction = 6;
  PointAtBlock(5, 5);
  // Pointer and function are already in place, so the 0 expected after this sub-step shows that
  // the evaluation was left out, not that it had nothing to show.
  LastSubStep = 0;
  SubStep();
  EXPECT_EQ(PointerSprite, 0);
  LastSubStep = 1;
  SubStep();
  // The picture of function 6 over ground, the same as in the image table.
  EXPECT_EQ(PointerSprite, 0xAE013);
  LastSubStep = 0;
  CursorOppn = nullptr;
}

}  // namespace
}  // namespace behaviourtest
