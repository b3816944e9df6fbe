// Estates: claiming a block, painting it during play and while a level is built, the border ring
// paved once with its tube site, pushing objects out of a rectangle and the built share.
#include <gtest/gtest.h>

#include <set>

#include "city/estates.h"
#include "city/game_state.h"
#include "city/teams.h"
#include "platform/spfx_types.h"
#include "tests/city/estate_fixture.h"
#include "world/local_events.h"
#include "world/maps.h"
#include "world/tube_sites.h"

namespace {

using citytest::EstateTest;

// Inclusive corners of the block's border ring. The interior is therefore 3 to 10 each way, 8 by 8
// tiles, which gives the area of 64 used throughout.
constexpr int32_t kX0 = 2, kY0 = 2, kX1 = 11, kY1 = 11;

// Overlay cells hold a row times five plus an offset of up to four, so callers multiply this row
// by 5 before storing it.
int32_t ObjectRow() { return FindSpfxRow(kSpfxObjectCodeFirst); }

TEST_F(EstateTest, ClaimBuysOnlyAnUnownedBlockWhateverTheCash) {
  struct Case {
    const char* name;
    int32_t owner, claims;
    int32_t wantOwner, wantCash, wantClaims, wantBorder;
  };
  // 64 tiles at 40 each make 2560, far more than the cash of 100. A purchase must therefore leave
  // the team at -2460 instead of being refused.
  const int32_t price = 64 * 40;
  const Case cases[] = {
      {"unowned, beyond the cash", -1, 1, kTeamGreen, 100 - price, 0, 1},
      {"no claim left stays at none", -1, 0, kTeamGreen, 100 - price, 0, 1},
      {"owned by another team", kTeamRed, 1, kTeamRed, 100, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new map for each case, because the area, spending and estate count below are absolute
    // values that an earlier purchase would have raised.
    NewEstateMap();
    HBlkList[block].price = price;
    HBlkList[block].owner = c.owner;
    TeamData[kTeamGreen].cash = 100;
    TeamData[kTeamGreen].estateClaims = c.claims;
    ClaimEstate(kTeamGreen, block);
    EXPECT_EQ(HBlkList[block].owner, c.wantOwner);
    EXPECT_EQ(TeamData[kTeamGreen].cash, c.wantCash);
    EXPECT_EQ(TeamData[kTeamGreen].estateClaims, c.wantClaims);
    EXPECT_EQ(HBlkList[block].borderState, c.wantBorder);
    const bool bought = c.wantOwner == kTeamGreen;
    EXPECT_EQ(TeamData[kTeamGreen].spending[0][kSpendEstates], bought ? price : 0);
    EXPECT_EQ(TeamData[kTeamGreen].estateArea, bought ? 64 : 0);
    EXPECT_EQ(TeamData[kTeamGreen].estates, bought ? 1 : 0);
  }
  // Out of range block or team: nothing.
  ClaimEstate(kTeamGreen, 7);
  ClaimEstate(9, block);
  // The last case was refused and left the cash at 100, so a charge made by either call would show
  // here.
  EXPECT_EQ(TeamData[kTeamGreen].cash, 100);
}

TEST_F(EstateTest, SetEstateOwnerMovesTheAreaFromTheOldOwner) {
  SetEstateOwner(block, kTeamGreen);
  // Giving the block to its present owner again must not count it twice: the area stays 64, not
  // 128.
  SetEstateOwner(block, kTeamGreen);
  EXPECT_EQ(TeamData[kTeamGreen].estateArea, 64);
  EXPECT_EQ(TeamData[kTeamGreen].estates, 1);
  SetEstateOwner(block, kTeamCouncil);
  EXPECT_EQ(TeamData[kTeamGreen].estateArea, 0);
  EXPECT_EQ(TeamData[kTeamGreen].estates, 0);
  EXPECT_EQ(TeamData[kTeamCouncil].estateArea, 64);
  EXPECT_EQ(HBlkList[block].owner, kTeamCouncil);
}

// The same block painted while a level is built and during play: the ground, flags and fence are
// alike; only play makes objects (a collapsing object, dropping fence pieces) and pushes people.
TEST_F(EstateTest, PaintLaysTheEstateAndOnlyPlayAnimates) {
  const int32_t lampRow = kStreetLampRow;
  for (int32_t live : {0, 1}) {
    SCOPED_TRACE(live ? "during play" : "level building");
    NewEstateMap();
    Overlay(5, 6) = static_cast<uint16_t>(ObjectRow() * 5 + 2);
    Overlay(kX0, 7) = static_cast<uint16_t>(ObjectRow() * 5);  // on the border: removed
    Overlay(kX1, 7) = static_cast<uint16_t>(lampRow * 5);       // kept on the border
    OPPN* person = AddPerson(kCharWorker, kTeamRed, 6, 6);
    // Counted after the person is added, so that later growth comes from the painting alone.
    const size_t before = MainList().size();

    PaintEstate(block, kTeamGreen, live);

    EXPECT_EQ(HBlkList[block].owner, kTeamGreen);
    for (int32_t y = kY0 + 1; y < kY1; ++y)
      for (int32_t x = kX0 + 1; x < kX1; ++x) {
        // An exact comparison, not a bit test: every other flag must be gone from the interior,
        // while the border row checked below stays free.
        ASSERT_EQ(MapFlags[y * MapWidth + x], kMapBuildable) << x << "," << y;
        ASSERT_EQ(Tile(x, y), BrushTile(kBrushEstate, x, y)) << x << "," << y;
      }
    EXPECT_EQ(MapFlags[kY0 * MapWidth + 5], kMapFree);
    EXPECT_EQ(Overlay(kX0, 7), 0);
    EXPECT_EQ(Overlay(kX1, 7), lampRow * 5);
    // The fence one tile inside the border, in the team's colour.
    const int32_t piece = EstateFencePiece(kTeamGreen), post = EstateFencePost(kTeamGreen);
    const int32_t shown = live ? kOverlayShown : 0;
    // Takes off the mark that fence cells carry during play, so one set of expected values serves
    // both passes. The mask brings the result back to 16 bits, since the subtraction is done in
    // int and can go negative.
    auto value = [&](int32_t x, int32_t y) { return (Overlay(x, y) - shown) & 0xFFFF; };
    // The two corners at the high x end get a post, the two at the low x end the plain piece.
    EXPECT_EQ(value(kX1 - 1, kY1 - 1), post);
    EXPECT_EQ(value(kX1 - 1, kY0 + 1), post);
    EXPECT_EQ(value(kX0 + 1, kY1 - 1), piece);
    EXPECT_EQ(value(kX0 + 1, kY0 + 1), piece);
    for (int32_t x = kX0 + 2; x <= kX1 - 2; ++x)
      for (int32_t y : {kY0 + 1, kY1 - 1}) {
        // Sides along x use the first or second row after the corner piece, sides along y the
        // third or fourth, at five values a row. Either of the two is accepted, as the choice
        // within a pair is not fixed here.
        const int32_t v = value(x, y);
        ASSERT_TRUE(v == piece + 5 || v == piece + 10) << x << "," << y;
      }
    for (int32_t y = kY0 + 2; y <= kY1 - 2; ++y)
      for (int32_t x : {kX0 + 1, kX1 - 1}) {
        const int32_t v = value(x, y);
        ASSERT_TRUE(v == piece + 15 || v == piece + 20) << x << "," << y;
      }
    EXPECT_EQ(Overlay(5, 6), 0);
    EXPECT_EQ(Overlay(6, 6), 0);
    if (live) {
      // One new entry could be the collapsing object alone, so more than one is needed to show
      // that fence pieces were made too.
      EXPECT_GT(MainList().size(), before + 1);  // the collapse and the fence drops
      // The interior spans 48 to 176 in map units. The person began at 104 both ways and must have
      // left it; standing exactly on an edge counts as out.
      EXPECT_FALSE(person->xpos > 16 * (kX0 + 1) && person->xpos < 16 * kX1 &&
                   person->ypos > 16 * (kY0 + 1) && person->ypos < 16 * kY1);
    } else {
      EXPECT_EQ(MainList().size(), before);
      EXPECT_EQ(person->xpos, 6 * 16 + 8);
    }
  }
}

TEST_F(EstateTest, PaintChangesNothingOnAnOwnedBlock) {
  HBlkList[block].owner = kTeamRed;
  PaintEstate(block, kTeamGreen, 0);
  EXPECT_EQ(HBlkList[block].owner, kTeamRed);
  // Flags and tile are checked along with the owner, so a refused painting must stop before it
  // touches the ground.
  EXPECT_EQ(MapFlags[5 * MapWidth + 5], 0x14);
  EXPECT_EQ(Tile(5, 5), 0);
}

TEST_F(EstateTest, BorderIsPavedOnceWithItsTubeSite) {
  HBlkList[block].variant = 1;
  MarkEstateBorder(block);
  // Ring tiles by index: 0 to 3 are the corners, then four for each side, from 4 at high x, 8 at
  // high y, 12 at low x and 16 at low y.
  auto ring = [&](int32_t i) { return BrushTile(kBrushBorderRing, i, 1); };
  EXPECT_EQ(Tile(kX1, kY0), ring(0));
  EXPECT_EQ(Tile(kX1, kY1), ring(1));
  EXPECT_EQ(Tile(kX0, kY1), ring(2));
  EXPECT_EQ(Tile(kX0, kY0), ring(3));
  struct Side {
    int32_t x0, y0, x1, y1, first;
  };
  for (const Side& s : {Side{kX0 + 1, kY1, kX1 - 1, kY1, 8}, Side{kX0 + 1, kY0, kX1 - 1, kY0, 16},
                        Side{kX1, kY0 + 1, kX1, kY1 - 1, 4}, Side{kX0, kY0 + 1, kX0, kY1 - 1, 12}})
    for (int32_t y = s.y0; y <= s.y1; ++y)
      for (int32_t x = s.x0; x <= s.x1; ++x) {
        const uint16_t t = Tile(x, y);
        // Any of a side's four tiles will do. The range check relies on their tile numbers being
        // consecutive.
        ASSERT_TRUE(t >= ring(s.first) && t <= ring(s.first + 3)) << x << "," << y;
        ASSERT_TRUE(MapFlags[y * MapWidth + x] & kMapBuilt);
      }
  // The open road beside the ring, as far as it reaches from each side's middle (three tiles).
  EXPECT_EQ(Tile(kX1 + 2, 6), BrushTile(kBrushBorderBand, kX1 + 2, 6));
  EXPECT_EQ(Tile(0, 0), BrushTile(kBrushBorderBand, 0, 0));
  // A claim alone leaves the state at 1, as the claiming test shows; 2 means the ring has been
  // paved.
  EXPECT_EQ(HBlkList[block].borderState, 2);
  EXPECT_EQ(HBlkList[block].roadCount, -1);
  EXPECT_EQ(HBlkList[block].pavingCount, -1);
  // An assertion, because the entry read next exists only if the count is right.
  ASSERT_EQ(NumTubeSites, 1);
  EXPECT_EQ(TubeList[0].x, kX1);
  EXPECT_EQ(TubeList[0].y, kY1);
  EXPECT_EQ(TubeList[0].active, 1);
  EXPECT_EQ(Overlay(kX1, kY1), 5 * FindSpfxRow(kTubeSiteCode));

  // Later claims and calls pave nothing again.
  Tile(kX1, kY0) = 0;
  // The corner just cleared is the probe: paving again would bring its ring tile back.
  MarkEstateBorder(block);
  ClaimEstate(kTeamGreen, block);
  EXPECT_EQ(Tile(kX1, kY0), 0);
  EXPECT_EQ(NumTubeSites, 1);
  // The claim must not take the state back to 1, or the ring could be paved a second time.
  EXPECT_EQ(HBlkList[block].borderState, 2);
}

TEST_F(EstateTest, BorderCellsRaiseFoundationsAndShowUnknownCodesOnTheEasiestLevel) {
  const uint16_t foundation = static_cast<uint16_t>(5 * FindSpfxRow(kTubeFoundationCode));
  struct Case {
    const char* name;
    uint16_t overlay;
    int32_t difficulty;
    uint16_t wantTile, wantOverlay;
  };
  // The tile offered is 77. Only the unknown code on difficulty 0 replaces it, with its own low
  // bits: 0x8123 shows as tile 0x123. A foundation moves on by 10, which is two overlay rows.
  const Case cases[] = {
      {"a tube foundation becomes the site", foundation, 1, 77, static_cast<uint16_t>(foundation + 10)},
      {"an unknown code on difficulty 0", 0x8123, 0, 0x123, 0x8123},
      {"an unknown code on difficulty 1", 0x8123, 1, 77, 0x8123},
      {"an object stays", static_cast<uint16_t>(ObjectRow() * 5), 0, 77,
       static_cast<uint16_t>(ObjectRow() * 5)},
  };
  // Difficulty is a global shared with other tests. The loop uses only EXPECT checks, so the
  // restoring line is reached even after a failure.
  const int32_t savedDifficulty = Difficulty;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the list makes the new site entry 0. It is then made inactive, so that raising the
    // foundation is seen to switch it on.
    NumTubeSites = 0;
    AddTube(4, 0, 0);
    TubeList[0].active = 0;
    Difficulty = c.difficulty;
    Overlay(4, 0) = c.overlay;
    ChangeBorderCell(4, 0, 77);
    EXPECT_EQ(Tile(4, 0), c.wantTile);
    EXPECT_EQ(Overlay(4, 0), c.wantOverlay);
    EXPECT_EQ(TubeList[0].active, c.overlay == foundation ? 1 : 0);
    EXPECT_TRUE(MapFlags[4] & kMapBuilt);
  }
  Difficulty = savedDifficulty;
}

// The move is the distance to the side plus 16, rounded down to a multiple of 16. That always
// exceeds the distance, so the point ends strictly outside: from x = 50 the side is 13 away, 29
// rounds to 16 and x becomes 66.
TEST(NearestRectEdge, MovesAcrossTheNearestSideToAWholeTileBeyond) {
  struct Case {
    int32_t px, py, wantX, wantY;
  };
  // Rectangle (0, 0)-(63, 63) in map units.
  const Case cases[] = {
      {20, 30, -12, 30},  // -x nearest (20): by (20 + 16) & ~15 = 32
      {50, 30, 66, 30},   // +x nearest (13): by 16
      {30, 60, 30, 76},   // +y nearest (3): by 16
      {30, 5, 30, -11},   // -y nearest (5): by 16
      {40, 40, 40, 72},   // +x and +y tie at 23: +y, by 32
  };
  for (const Case& c : cases) {
    int32_t x = c.px, y = c.py;
    NearestRectEdge(0, 0, 63, 63, &x, &y);
    EXPECT_EQ(x, c.wantX) << c.px << "," << c.py;
    EXPECT_EQ(y, c.wantY) << c.px << "," << c.py;
  }
}

TEST_F(EstateTest, ClearRectMovesPeopleAndTheirDestinationsOut) {
  OPPN* inside = AddPerson(kCharWorker, kTeamGreen, 5, 5);
  inside->DestnX = 6 * 16;
  inside->DestnY = 6 * 16;
  OPPN* outside = AddPerson(kCharWorker, kTeamGreen, 0, 0);
  // Only x lies within the cleared range; y = 1 is above it. A destination must be inside on both
  // axes to be moved.
  outside->DestnX = 7 * 16;
  outside->DestnY = 1;
  // Tile corners, both included, so the cleared area runs from 3 * 16 = 48 up to but not including
  // 11 * 16 = 176.
  ClearRectOfOppns(3, 3, 10, 10);
  EXPECT_FALSE(inside->xpos >= 48 && inside->xpos < 176 && inside->ypos >= 48 && inside->ypos < 176);
  // The tile position has to follow the map position when a person is moved.
  EXPECT_EQ(inside->blkxpos, inside->xpos / 16);
  EXPECT_EQ(inside->blkypos, inside->ypos / 16);
  EXPECT_FALSE(inside->DestnX >= 48 && inside->DestnX < 176 && inside->DestnY >= 48 &&
               inside->DestnY < 176);
  EXPECT_EQ(inside->sqf_destmoved, 1);
  EXPECT_EQ(outside->xpos, 8);
  EXPECT_EQ(outside->sqf_destmoved, 0);
}

TEST_F(EstateTest, BuiltPercentCountsWholePlotsOfTheTeamsEstates) {
  EXPECT_EQ(EstateBuiltPercent(kTeamGreen), 0);  // no estate area
  SetEstateOwner(block, kTeamGreen);
  EXPECT_EQ(EstateBuiltPercent(kTeamGreen), 0);
  AddHouse(kTeamGreen, kHouseDiner1, 3, 3, 6, 6);    // 16 tiles, garden included
  AddHouse(kTeamRed, kHouseDiner1, 7, 3, 8, 5);      // 6 tiles of a rival on the estate
  // Both houses count, whoever owns them: 16 + 6 = 22 tiles, and 2200 / 64 gives 34 in whole
  // numbers. The rival itself stays at 0, since it holds no estate.
  EXPECT_EQ(EstateBuiltPercent(kTeamGreen), 22 * 100 / 64);
  EXPECT_EQ(EstateBuiltPercent(kTeamRed), 0);
}

TEST_F(EstateTest, EstateCentreIsTheMiddleOfTheBorder) {
  int32_t x = -1, y = -1;
  EstateCentre(block, &x, &y);
  // (2 + 11) / 2 is 6.5, rounded down to 6.
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 6);
  ClearLocalEvents();
  CentreViewOnEstate(block);
  LocalEvent e;
  ASSERT_TRUE(TakeLocalEvent(&e));
  EXPECT_EQ(e.kind, LocalEventKind::kSetViewOrigin);
  EXPECT_EQ(e.value1, 6);
  EXPECT_EQ(e.value2, 6);
  EXPECT_EQ(e.value3, -1);
}

}  // namespace
