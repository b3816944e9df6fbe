// House blocks found in the flag layer: rectangles, neighbours, the recoded flags, and the police
// routes.
#include <gtest/gtest.h>

#include "city/house_blocks.h"
#include "tests/city/map_fixture.h"

namespace {

using citytest::MapTest;

// Two blocks side by side with a road between, a third below the first, a ring too narrow to
// count, a ring whose bottom edge has a gap, and an edge of nothing.
const std::vector<std::string> kBlocks = {
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "~..........................~",
    "~.#######...########..####.~",
    "~.#ooooo#...#oooooo#..#oo#.~",
    "~.#ooooo#...#oooooo#..#oo#.~",
    "~.#ooooo#...#oooooo#..#oo#.~",
    "~.#ooooo#...#oooooo#..#oo#.~",
    "~.#ooooo#...#oooooo#..#oo#.~",
    "~.#######...########..####.~",
    "~.=====================....~",
    "~.........................~~",
    "~.#######...########.......~",
    "~.#ooooo#...#oooooo#.......~",
    "~.#ooooo#...#oooooo#.......~",
    "~.#ooooo#...#oooooo#.......~",
    "~.#ooooo#...#oooooo#.......~",
    "~.#ooooo#...#oooooo#.......~",
    "~.####.##...########.......~",
    "~..........................~",
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

TEST_F(MapTest, BlocksAreTheClosedRingsOfSevenOrMore) {
  Read(tools::AsciiMap(kBlocks));
  ASSERT_EQ(NumHBlks, 3);
  struct Expect {
    HBlkRect rect;
    int32_t area;
    int32_t neighbours[4];
  };
  const Expect expected[] = {
      {{2, 2, 8, 8}, 5 * 5, {1, -1, -1, -1}},
      {{12, 2, 19, 8}, 6 * 5, {-1, 2, 0, -1}},
      {{12, 11, 19, 17}, 6 * 5, {-1, -1, -1, 1}},
  };
  for (int32_t i = 0; i < NumHBlks; ++i) {
    const HBlk& b = HBlkList[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b.number, i + 1);
    EXPECT_EQ(b.rect.x0, expected[i].rect.x0);
    EXPECT_EQ(b.rect.y0, expected[i].rect.y0);
    EXPECT_EQ(b.rect.x1, expected[i].rect.x1);
    EXPECT_EQ(b.rect.y1, expected[i].rect.y1);
    EXPECT_EQ(b.area, expected[i].area);
    EXPECT_EQ(b.price, expected[i].area * 40);
    EXPECT_EQ(b.owner, -1);
    EXPECT_TRUE(b.variant == 0 || b.variant == 1);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(b.neighbours[d], expected[i].neighbours[d]) << d;
  }
  // The too narrow ring and the ring with a gap stay plain border cells.
  EXPECT_EQ(Flag(23, 2), 0x12);
  EXPECT_EQ(FindHBlk(23, 2), -1);
  EXPECT_EQ(Flag(2, 11), 0x12);
  EXPECT_EQ(FindHBlk(4, 13), -1);
  for (int32_t i = 0; i < kPoliceRecords; ++i) {
    EXPECT_EQ(PoliceList[i].team, -1);
    EXPECT_FALSE(PoliceList[i].beacon);
  }
}

TEST_F(MapTest, FlagsAreRecodedAfterTheBlocksAreFound) {
  Read(tools::AsciiMap(kBlocks));
  struct Cell {
    int32_t x, y;
    uint8_t flags;
  };
  const Cell cells[] = {
      {0, 0, 0x00},          // nothing
      {1, 1, 0x11},          {5, 10, 0x11},  // open ground
      {5, 9, 0x19},          // built open ground keeps 0x08
      {2, 2, 0x12},          {8, 5, 0x12},   // block border
      {5, 5, 0x10},          // interior: open ground less 0x01
      {24, 4, 0x11},         // interior of a ring that is no block
      {25, 10, 0x51},        {26, 9, 0x51},  // beside the cell of nothing inside the map
      {26, 10, 0x00},
  };
  for (const Cell& c : cells)
    EXPECT_EQ(Flag(c.x, c.y), c.flags) << c.x << "," << c.y;
}

TEST_F(MapTest, FindHBlkTakesTheFirstBlockWhoseRectangleHoldsTheTile) {
  // Two rectangles sharing part of a border column.
  Read(tools::AsciiMap({
      "...............",
      ".......#######.",
      ".......#ooooo#.",
      ".#######ooooo#.",
      ".#ooooo#ooooo#.",
      ".#ooooo#ooooo#.",
      ".#ooooo#ooooo#.",
      ".#ooooo#######.",
      ".#ooooo#.......",
      ".#######.......",
      "...............",
  }));
  ASSERT_EQ(NumHBlks, 2);
  EXPECT_EQ(HBlkList[1].rect.x1, 7);
  EXPECT_EQ(FindHBlk(7, 5), 0);  // the shared column
  EXPECT_EQ(FindHBlk(7, 8), 1);
  EXPECT_EQ(FindHBlk(3, 5), 1);
  EXPECT_EQ(FindHBlk(10, 4), 0);
  EXPECT_EQ(FindHBlk(1, 1), -1);
  EXPECT_EQ(FindHBlk(-1, 3), -1);
}

TEST_F(MapTest, NeighboursFurtherThan32TilesAreNone) {
  std::vector<std::string> rows(9, std::string(60, '.'));
  auto ring = [&](int32_t x0) {
    for (int32_t y = 1; y <= 7; ++y)
      for (int32_t x = x0; x <= x0 + 6; ++x)
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] =
            (y == 1 || y == 7 || x == x0 || x == x0 + 6) ? '#' : 'o';
  };
  ring(1);
  ring(1 + 6 + 4 + 31);  // the first probe is 4 outside the side, the last 31 further: one short
  Read(tools::AsciiMap(rows));
  ASSERT_EQ(NumHBlks, 2);
  EXPECT_EQ(HBlkList[0].neighbours[0], -1);
  EXPECT_EQ(HBlkList[1].neighbours[2], -1);

  rows.assign(9, std::string(60, '.'));
  ring(1);
  ring(1 + 6 + 4 + 30);
  FreeMap();
  Read(tools::AsciiMap(rows));
  EXPECT_EQ(HBlkList[0].neighbours[0], 1);
  EXPECT_EQ(HBlkList[1].neighbours[2], 0);
}

TEST_F(MapTest, VariantsComeFromTheSharedStream) {
  Read(tools::AsciiMap(kBlocks));
  int32_t first[3];
  for (int i = 0; i < 3; ++i) first[i] = HBlkList[i].variant;
  uint32_t after = RndSeed;
  FreeMap();

  RndSeed = kRndSeedStart;
  uint32_t seed = kRndSeedStart;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i], static_cast<int32_t>(DrawRandom(seed, 2)));
  EXPECT_EQ(after, seed);  // one draw per block, nothing else
}

TEST_F(MapTest, PoliceRoutesRunRoundTheBlockOrCrossTheBeacon) {
  Read(tools::AsciiMap(kBlocks));
  OPPN* beacon = AllocOppn();
  AddOppn(&ProtoOppn, beacon, 5 * 16 + 3, 4 * 16 + 9);  // tile (5, 4), in block 0
  PoliceRecord& p = PoliceList[3];
  p.beacon.set(beacon);

  p.routeKind = 0;
  UpdatePoliceRecord(3);
  EXPECT_EQ(p.routeLength, 4);
  const uint16_t xs[] = {8 * 16 + 8, 2 * 16 + 8, 2 * 16 + 8, 8 * 16 + 8};
  const uint16_t ys[] = {8 * 16 + 8, 8 * 16 + 8, 2 * 16 + 8, 2 * 16 + 8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.routeX[i], xs[i]);
    EXPECT_EQ(p.routeY[i], ys[i]);
  }

  // A cross: three free tiles each way, except where an object or the border stops it.
  MapFlags[4 * MapWidth + 3] &= ~kMapFree;  // two tiles towards -x
  p.routeKind = 1;
  UpdatePoliceRecord(3);
  EXPECT_EQ(p.routeX[0], 4 * 16 + 8);  // only (4, 4) is free before (3, 4)
  EXPECT_EQ(p.routeY[0], 4 * 16 + 8);
  EXPECT_EQ(p.routeY[1], 1 * 16 + 8);  // border and open ground are free too
  EXPECT_EQ(p.routeX[2], 8 * 16 + 8);  // three tiles at most
  EXPECT_EQ(p.routeY[3], 7 * 16 + 8);

  // Kind 2 and a beacon outside every block keep the old route.
  p.routeKind = 2;
  beacon->xpos = 0;
  UpdatePoliceRecord(3);
  EXPECT_EQ(p.routeX[0], 4 * 16 + 8);
  p.routeKind = 0;
  UpdatePoliceRecord(3);
  EXPECT_EQ(p.routeX[0], 4 * 16 + 8);

  // No beacon: nothing at all.
  PoliceRecord& q = PoliceList[4];
  q.routeKind = 0;
  UpdatePoliceRecord(4);
  EXPECT_EQ(q.routeLength, 0);
}

TEST(HBlkLayoutTest, FieldTablesCoverTheRecords) {
  EXPECT_TRUE(FieldsCover(HBlkFields, sizeof(HBlk)));
  EXPECT_TRUE(FieldsCover(PoliceFields, sizeof(PoliceRecord)));
  int refs = 0;
  for (const FieldDesc& f : HBlkFields) refs += f.ref != RefKind::None;
  EXPECT_EQ(refs, 4);  // houses and the three workers
  refs = 0;
  for (const FieldDesc& f : PoliceFields) refs += f.ref != RefKind::None;
  EXPECT_EQ(refs, 2);
}

}  // namespace
