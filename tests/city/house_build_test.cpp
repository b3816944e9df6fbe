// Placing building sites: the record, door cell, map layers and counts, the block ring's order,
// the fence and its gate, and plots that cannot be placed.
#include <gtest/gtest.h>

#include <string>

#include "city/maps.h"
#include "platform/random.h"
#include "tests/city/houses_fixture.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/step_counters.h"

namespace citytest {
namespace {

using testsupport::ExpectFatal;

// The expected cells follow from the building's front corner at 18 and sixteen offset units to a
// tile. Facing 0 with offset 32 gives doorY 18 - 32 / 16 = 16, and facing 1 with -48 gives doorX
// 18 - 3 = 15. An offset that would carry the door past the corner is held at 19: facing 0 with
// -48 would give 21.
TEST_F(HousesTest, NewHouseMarksTheDoorCellByFacingAndDoorOffset) {
  struct Case {
    int32_t facing, doorOffset;
    int32_t doorX, doorY;
  };
  // Plot corner (20, 20), 10 x 10; the building's front corner (18, 18).
  const Case cases[] = {
      {0, 32, 20, 16}, {0, -48, 20, 19}, {1, 32, 19, 20}, {1, -48, 15, 20},
      {2, 32, 11, 19}, {2, -48, 11, 19}, {3, 32, 19, 11}, {3, -48, 19, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << " offset " << c.doorOffset);
    // Each case starts from an empty map, so neither the overlay nor the flags of the previous
    // site can satisfy the checks below.
    ResetWorld();
    Map(std::vector<std::string>(32, std::string(32, '.')));
    AddBlock(0, 0, 31, 31);
    // The offset belongs to the type's row and not to the plot, so it has to be in place before
    // NewHouse works out the door.
    HOUSES[kType].doorOffset = c.doorOffset;
    const HousePlot plot = Plot(kType, c.facing, 20, 20, 9, 9);
    HOUSE* h = NewHouse(&plot, -1, kTeamGreen);
    EXPECT_EQ(h->doorX, c.doorX);
    EXPECT_EQ(h->doorY, c.doorY);
    // The door cell lies on the plot's edge yet must stay buildable and free, unlike the border
    // cells beside it. The mask leaves the other bits of the cell unchecked.
    EXPECT_EQ(MapFlags[c.doorY * MapWidth + c.doorX] & (kMapBuildable | kMapFree),
              kMapBuildable | kMapFree);
    // The building's front corner holds HseNum plus the house's slot number, which is how a map
    // cell leads back to its house.
    EXPECT_EQ(Overlay(18, 18), HseNum + static_cast<uint32_t>(h - HouseSlot(0)));
  }
}

TEST_F(HousesTest, NewHouseLaysASiteAndBooksIt) {
  // A day other than 0 lets tenantSince and Flags[101] be told apart from values nobody set.
  GameTime = 5;
  const int32_t lastId = BufferID;
  HOUSE* h = Site(kTeamGreen);
  EXPECT_EQ(h->id, lastId + 1);
  EXPECT_EQ(pHouseList->next.get(), h);
  EXPECT_EQ(h->state, 0);
  EXPECT_EQ(h->strength, 0);
  EXPECT_EQ(h->maxStrength, 0);
  EXPECT_EQ(h->conditionBand, 1000);
  EXPECT_EQ(h->childKind, kCadetRent);
  EXPECT_EQ(h->fence, HOUSES[kType].defaultFence);
  EXPECT_EQ(h->tenantType, HOUSES[kType].defaultTenant);
  EXPECT_EQ(h->tenantSince, 5);
  // 100 plot tiles against the least plot of (3 + 1 + 4) x (4 + 1 + 4).
  EXPECT_EQ(h->extraGarden, 28);
  // Each spare garden tile takes four points off the first stress part, so 100 - 72 = 28 tiles
  // give -112.
  EXPECT_EQ(h->stressParts[0], -28 * 4);
  // The team is booked with the whole plot, garden and border included, and not with the
  // building's footprint.
  EXPECT_EQ(TeamData[kTeamGreen].houseArea, 100);
  EXPECT_EQ(TeamData[kTeamGreen].housesByType[kType], 1);
  EXPECT_EQ(TeamData[kTeamGreen].sites, 1);
  EXPECT_EQ(GameData.typeCount[kType], 1);
  EXPECT_EQ(h->hblk, block_);
  EXPECT_EQ(HBlkList[block_].housesPerTeam[kTeamGreen], 1);
  EXPECT_EQ(HBlkList[block_].flags & 1, 1);
  EXPECT_EQ(Flags[101], -1);  // the first house placed after day 0

  struct Cell {
    const char* what;
    int32_t x, y;
    uint8_t flags;
  };
  // The whole flag byte is compared, so an extra bit fails as well as a missing one. The border
  // keeps neither the buildable nor the free bit, which is what sets it apart from the garden just
  // inside it.
  const Cell cells[] = {
      {"garden", 12, 12, kMapBuildable | kMapFree | kMapBuilt},
      {"footprint", 17, 16, kMapBuildable | kMapHouse | kMapBuilt},
      {"beside the footprint", 15, 16, kMapBuildable | kMapFree | kMapHouse | kMapBuilt},
      {"border", 11, 15, kMapBuilt},
      {"outside the plot", 5, 5, kMapBuildable | kMapFree},
  };
  for (const Cell& c : cells) EXPECT_EQ(MapFlags[c.y * MapWidth + c.x], c.flags) << c.what;
  // The footprint shows a tile of the site brush, while the garden below keeps tile 0 because
  // laying a site does not repaint it.
  EXPECT_EQ(Tile(17, 16), kBrushTile * kBrushSiteFootprint + 1);
  EXPECT_EQ(Tile(12, 12), 0);

  EXPECT_EQ(HouseObjects(h), 2);
  // Not while a level is built: the fence drops into place, each piece shown by an object.
  EXPECT_GT(Overlay(11, 15), kOverlayShown);
}

TEST_F(HousesTest, WhileALevelIsBuiltTheFenceStandsAtOnce) {
  // The flag is raised just around the placing and dropped again before the checks, so nothing
  // later in the test runs in level-building mode.
  fBuildingLevel = 1;
  HOUSE* h = Site(kTeamGreen);
  fBuildingLevel = 0;
  // A standing fence is a plain piece number, above 0 and below kOverlayHouse. A piece still
  // dropping into place reads above kOverlayShown instead.
  EXPECT_GT(Overlay(11, 15), 0);
  EXPECT_LT(Overlay(11, 15), kOverlayHouse);
  EXPECT_EQ(HouseObjects(h), 2);
  EXPECT_EQ(Flags[101], 0);  // day 0
}

// Behind the head, houses run by rising facing and, within one facing, by falling door coordinate.
// E (facing 2, door 7) therefore goes in front of D (facing 2, door 3), and G (facing 1, door 2)
// behind C (facing 1, door 9). A stays first although B's facing 0 sorts before it.
TEST_F(HousesTest, TheBlockRingKeepsItsHeadAndOrdersByFacingAndDoor) {
  struct Add {
    char name;
    int32_t facing, door;  // doorY for even facings, doorX for odd ones
  };
  const Add adds[] = {
      {'A', 1, 5}, {'B', 0, 9}, {'C', 1, 9}, {'D', 2, 3}, {'E', 2, 7}, {'F', 3, 1}, {'G', 1, 2},
  };
  const std::string expected[] = {"A", "AB", "ABC", "ABCD", "ABCED", "ABCEDF", "ABCGEDF"};
  std::map<const HOUSE*, char> names;
  for (size_t i = 0; i < std::size(adds); ++i) {
    HOUSE* h = AllocHouse();
    LinkAfter(pHouseList, h);
    h->owner = kTeamRed;
    h->type = kHouseHospital;
    // All the houses share one position, so they fall in the same block and their order can come
    // from facing and door alone.
    h->x = h->y = 10;
    h->facing = adds[i].facing;
    (adds[i].facing & 1 ? h->doorX : h->doorY) = adds[i].door;
    names[h] = adds[i].name;
    AssignHouseToHBlk(h);
    std::string ring;
    const HOUSE* head = HBlkList[block_].houses.get();
    const HOUSE* q = head;
    // The walk follows the forward links and tests the back link at each step. The limit of 20
    // ends it if a broken ring never returns to its head.
    do {
      ring += names[q];
      EXPECT_EQ(q->nextInBlock.get()->prevInBlock.get(), q);
      q = q->nextInBlock.get();
    } while (q != head && ring.size() < 20);
    EXPECT_EQ(ring, expected[i]);
  }
  EXPECT_EQ(HBlkList[block_].publicCounts[0], 7);
  EXPECT_EQ(HBlkList[block_].housesPerTeam[kTeamRed], 7);
}

TEST_F(HousesTest, AHouseInNoBlockIsBookedOnBlockZero) {
  ResetWorld();
  Map(std::vector<std::string>(32, std::string(32, '.')));
  // The two blocks cover opposite corners of the map and the site falls between them, so no block
  // holds it.
  AddBlock(0, 0, 5, 5);
  AddBlock(24, 24, 31, 31);
  HOUSE* h = Site(kTeamBlue);
  EXPECT_EQ(h->hblk, 0);
  EXPECT_EQ(HBlkList[0].houses.get(), h);
}

// The fence along the plot's door side, from its low end to its high end: H the post row, B the
// fence's first row (gate posts and the far corners), x and y pieces along x and y, 0 open, g a
// cordon piece, s and S the site sign's two sides.
std::string FenceLine(const HOUSE* h, bool alongY) {
  const int32_t owner = h->owner;
  const FenceType& f = FENCES[h->fence];
  // An overlay value is the owner plus five times the piece number, so owner 1 with piece 10 would
  // read 51. Comparing whole values checks the owner too; the cordon test divides by 5 and so
  // ignores it.
  const int32_t B = owner + 5 * f.pieceIndex, H = owner + 5 * f.postIndex;
  const int32_t S = owner + 5 * TEAMS[owner].signIndex, C = FENCES[kFenceCordon].pieceIndex;
  std::string line;
  const int32_t from = alongY ? h->plotY - h->plotD1 : h->plotX - h->plotW1;
  const int32_t to = alongY ? h->plotY : h->plotX;
  for (int32_t i = from; i <= to; ++i) {
    const int32_t x = alongY ? h->doorX : i, y = alongY ? i : h->doorY;
    const int32_t v = SpfxMap[y * MapWidth + x];
    // A value that fits none of the known pieces stays '?' and shows up in the compared string.
    char c = '?';
    if (v == 0) c = '0';
    else if (v == H) c = 'H';
    else if (v == B) c = 'B';
    else if (v == B + 5 || v == B + 10) c = 'x';
    else if (v == B + 15 || v == B + 20) c = 'y';
    else if (v == S + 5) c = 's';
    else if (v == S) c = 'S';
    else if (v / 5 >= C && v / 5 <= C + 3) c = 'g';
    line += c;
    // Every cell on the line must have lost the mark that the caller put on the whole map.
    EXPECT_EQ(MapFlags[y * MapWidth + x] & kMapFenceMark, 0);
  }
  return line;
}

TEST_F(HousesTest, TheFenceOpensAGateAtTheDoor) {
  struct Case {
    const char* name;
    int32_t facing, pw, pd, door;  // the door's y (even facing) or x (odd facing)
    int32_t fence;
    bool cordoned;
    const char* line;
  };
  // The gate's width depends on the side's length. With 12 tiles from 9 to 20 and the door at 15,
  // cells 14 to 16 open between posts at 13 and 17; with 10 tiles just the door's own cell opens.
  // A door at 19 leaves no room for a second gate post, so the corner post serves.
  const Case cases[] = {
      {"middle of a long side", 0, 9, 11, 15, kFencePicket, false, "HyyyB000ByyH"},
      {"a short side", 0, 9, 9, 15, kFencePicket, false, "HyyB0ByyyH"},
      {"cordoned", 0, 9, 11, 15, kFencePicket, true, "HyyyBgggByyH"},
      {"site sign beyond the gate", 0, 9, 11, 15, kFenceSite, false, "HyyyB000BsyH"},
      {"site sign behind the door", 0, 9, 9, 19, kFenceSite, false, "HyyyysyB0H"},
      {"odd facing", 1, 11, 9, 15, kFencePicket, false, "BxxxH000BxxH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    Map(std::vector<std::string>(32, std::string(32, '.')));
    AddBlock(0, 0, 31, 31);
    HOUSE* h = AllocHouse();
    h->owner = kTeamRed;
    h->type = kType;
    h->plotX = h->plotY = 20;
    h->plotW1 = c.pw;
    h->plotD1 = c.pd;
    h->facing = c.facing;
    h->doorX = c.facing == 0 ? 20 : c.door;
    h->doorY = c.facing == 0 ? c.door : 20;
    // Bit 0x200 cordons the house. Bit 0x40 is set in every case so that the last check can see
    // the update clear it.
    h->flags2 = c.cordoned ? 0x200 | 0x40 : 0x40;
    for (int32_t y = 0; y < MapHeight; ++y)
      for (int32_t x = 0; x < MapWidth; ++x) MapFlags[y * MapWidth + x] |= kMapFenceMark;
    GameTime = 9;
    UpdateHouseBlocks(h, c.fence);
    EXPECT_EQ(FenceLine(h, c.facing == 0), c.line);
    EXPECT_EQ(h->fence, c.fence);
    EXPECT_EQ(h->lastWaterproof, 9);
    EXPECT_EQ(h->flags2 & 0x40, 0);
  }
}

TEST_F(HousesTest, APlotThatCannotBePlacedIsFatalBeforeAnythingChanges) {
  struct Case {
    const char* name;
    HousePlot plot;
  };
  HousePlot badType = Plot(kType, 0, 20, 20, 9, 9);
  badType.type = kHouseTypeCount;
  HousePlot badFacing = Plot(kType, 4, 20, 20, 9, 9);
  // An extent of 25 from corner 20 reaches x = -5.
  HousePlot offMap = Plot(kType, 0, 20, 20, 25, 9);
  HousePlot building = Plot(kType, 0, 20, 20, 3, 3);  // the building would leave its plot
  const Case cases[] = {{"type", badType}, {"facing", badFacing}, {"off the map", offMap},
                        {"building outside the plot", building}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An unchanged seed shows that the refusal comes before any random number is drawn, which
    // keeps later random results the same.
    const uint32_t seed = RndSeed;
    // The four faults share one message, which gives the plot's corner in hexadecimal: 20 is 0x14.
    EXPECT_EQ(ExpectFatal([&] { NewHouse(&c.plot, -1, kTeamGreen); }),
              "Error = Illegal house plot at 0x14,0x14\n");
    EXPECT_EQ(pHouseList->next.get()->next.get(), nullptr);  // only the list's tail
    EXPECT_EQ(RndSeed, seed);
  }
}

// Running out is fatal and not a null return, so callers of AllocHouse get no null to handle here.
TEST_F(HousesTest, TheHousePoolRunsOutAtThe319thHouse) {
  for (int i = 0; i < 318; ++i) {
    HOUSE* h = AllocHouse();
    LinkAfter(pHouseList, h);
  }
  EXPECT_EQ(ExpectFatal([] { AllocHouse(); }), "Error = Not enough memory for House buffer\n");
}

}  // namespace
}  // namespace citytest
