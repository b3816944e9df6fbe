// The house places: door points, facings, a free destination near a point, and the walk along a
// plot's fence to the next panel.
#include <gtest/gtest.h>

#include <vector>

#include "behaviour/house_places.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "tests/behaviour/mini_world.h"

namespace behaviourtest {
namespace {

// The seed after `draws` draws from `seed`.
uint32_t SeedAfter(uint32_t seed, int draws) {
  for (int i = 0; i < draws; ++i) DrawRandom(seed, 1);
  return seed;
}

class HousePlacesTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map({"==========", "=--------=", "=-......-=", "=-......-=", "=-......-=", "=-......-=",
         "=--------=", "=========="});
  }
  // A house whose plot is tiles (2, 2) .. (7, 5), with standing fence pieces on its border.
  HOUSE* FencedHouse(int32_t owner) {
    HOUSE* h = AddHouse(owner, kHouseBrick, 2, 2, 7, 5);
    for (int32_t y = 2; y <= 5; ++y)
      for (int32_t x = 2; x <= 7; ++x)
        if (x == 2 || x == 7 || y == 2 || y == 5) Overlay(x, y) = 5;
    return h;
  }
};

TEST_F(HousePlacesTest, DoorPointsLieOnTheWallTheOffsetChooses) {
  HOUSE* h = AddHouse(1, kHouseBrick, 2, 2, 7, 5);
  const int32_t saved = HOUSES[kHouseBrick].doorOffset;
  struct Case {
    int32_t offset, x, y;
  };
  for (const Case& c : {Case{0, 16 * h->x + 16, 16 * h->y + 15},
                        Case{-1, 16 * h->x + 14, 16 * h->y + 16},
                        Case{20, 16 * h->x + 16, 16 * h->y - 5}}) {
    HOUSES[kHouseBrick].doorOffset = c.offset;
    int32_t x, y;
    GetDoorPoint(h, &x, &y);
    EXPECT_EQ(x, c.x) << c.offset;
    EXPECT_EQ(y, c.y) << c.offset;
    // Jittered by -4 .. 4 along the door's wall, one draw from the chosen generator.
    uint32_t sync = RndSeed, local = RndSeed2;
    int32_t rx, ry;
    GetDoorPointRandom(h, 0, &rx, &ry);
    EXPECT_EQ(RndSeed, SeedAfter(sync, 1));
    GetDoorPointRandom(h, 1, &rx, &ry);
    EXPECT_EQ(RndSeed2, SeedAfter(local, 1));
    EXPECT_EQ(c.offset < 0 ? ry : rx, c.offset < 0 ? c.y : c.x);
    EXPECT_LE(std::abs((c.offset < 0 ? rx - c.x : ry - c.y)), 4);
  }
  HOUSES[kHouseBrick].doorOffset = saved;
  int32_t x = 1, y = 1;
  GetDoorPointRandom(nullptr, 0, &x, &y);
  EXPECT_EQ(x + y, 0);
}

TEST_F(HousePlacesTest, DirectionPrefersTheYAxisOnTies) {
  struct Case {
    int32_t x0, y0, x1, y1, facing, distance;
  };
  for (const Case& c : {Case{5, 5, 5, 5, 3, 0}, Case{0, 0, 3, -3, 3, 6}, Case{0, 0, -3, 3, 1, 6},
                        Case{0, 0, 4, -3, 0, 7}, Case{0, 0, -4, 3, 2, 7}}) {
    int32_t d = -1;
    EXPECT_EQ(Direction(c.x0, c.y0, c.x1, c.y1, &d), c.facing) << c.x1 << "," << c.y1;
    EXPECT_EQ(d, c.distance);
  }
}

TEST_F(HousePlacesTest, PickDestinationNearWidensItsRadius) {
  OPPN* p = AddPerson(kCharWorker, 1, 1, 1);
  struct Case {
    int32_t radius, after;
  };
  for (const Case& c : {Case{0, 48}, Case{48, 54}, Case{60, 66}, Case{61, 64}, Case{66, 69}}) {
    int32_t r = c.radius;
    PickDestinationNear(p, nullptr, 40, 40, &r, 1);
    EXPECT_EQ(r, c.after) << c.radius;
    if (c.radius == 0) {
      EXPECT_EQ(p->DestnX, 40);
      EXPECT_EQ(p->DestnY, 40);
    } else {
      EXPECT_LE(std::abs(p->DestnX - 40), c.radius / 2);
      EXPECT_TRUE(MapFlags[(p->DestnY >> 4) * MapWidth + (p->DestnX >> 4)] & kMapFree);
    }
  }
}

TEST_F(HousePlacesTest, PickDestinationNearFallsBackOnThePointItself) {
  HOUSE* site = AddHouse(1, kHouseBrick, 2, 2, 7, 5);
  OPPN* p = AddPerson(kCharWorker, 1, 1, 1);
  // Nothing free anywhere: one series of 999 looks (1000 pairs of draws), then the point.
  Map({"####", "####", "####", "####"});
  uint32_t seed = RndSeed;
  int32_t r = 30;
  PickDestinationNear(p, nullptr, 24, 24, &r, 0);
  EXPECT_EQ(RndSeed, SeedAfter(seed, 2000));
  EXPECT_EQ(p->DestnX, 24);
  EXPECT_FALSE(p->destSite);
  // A site whose every tile is free ground of no house: 101 misses, then the point and the site
  // found there.
  Map({"==========", "=--------=", "=-......-=", "=-......-=", "=-......-=", "=-......-=",
       "=--------=", "=========="});
  HOUSE* other = AddHouse(1, kHouseBrick, 8, 8, 9, 9);
  seed = RndSeed;
  r = 32;  // every draw lands on the map, on `site`'s ground
  PickDestinationNear(p, other, 72, 56, &r, 0);
  EXPECT_EQ(RndSeed, SeedAfter(seed, 202));
  EXPECT_EQ(p->DestnX, 72);
  EXPECT_EQ(p->DestnY, 56);
  EXPECT_EQ(p->destSite.get(), site);
}

TEST_F(HousePlacesTest, PlaceNearHouseFindsBreaksAndCordonsTheNextPanel) {
  HOUSE* h = FencedHouse(2);
  h->doorX = 7;
  h->doorY = 3;
  Overlay(7, 3) = 0;  // the door gap
  OPPN* breaker = AddPerson(kCharGangster, 1, 8, 3);
  breaker->flags &= ~0x8000u;
  // Along +y from the door: the next panel is (7, 4), beside it one step in from the x1 side.
  EXPECT_EQ(PlaceNearHouse(breaker, h, nullptr), 1);
  EXPECT_EQ(breaker->destSite.get(), h);
  EXPECT_EQ(breaker->DestnX, 16 * 7 - 3);
  EXPECT_EQ(breaker->DestnY, 16 * 4 + 8);
  EXPECT_EQ(breaker->taskcount, 0);  // the side faces +x
  FenceCell cell{};
  EXPECT_EQ(PlaceNearHouse(breaker, h, &cell), 1);
  EXPECT_EQ(cell.x, 7);
  EXPECT_EQ(cell.y, 4);
  EXPECT_TRUE(MapFlags[4 * MapWidth + 7] & kMapFenceMark);
  int32_t piece = Overlay(7, 4) / 5 - FENCES[kFenceBroken].pieceIndex;
  EXPECT_TRUE(piece == 3 || piece == 4) << piece;
  EXPECT_EQ(Overlay(7, 4) % 5, 2);  // the owner's colour
  EXPECT_TRUE(h->flags2 & 0x40);
  // The next blow finds the corner (7, 5): a corner piece.
  EXPECT_EQ(PlaceNearHouse(breaker, h, &cell), 1);
  EXPECT_EQ(cell.y, 5);
  EXPECT_EQ(Overlay(7, 5) / 5, FENCES[kFenceBroken].pieceIndex);

  // Cordoning: the person's own colour, and never its own team's house.
  OPPN* worker = AddPerson(kCharWorker, 3, 8, 3);
  worker->flags |= 0x8000;
  EXPECT_EQ(PlaceNearHouse(worker, h, &cell), 1);
  EXPECT_EQ(cell.x, 6);  // past the two broken cells, along the y1 side
  EXPECT_EQ(cell.y, 5);
  piece = Overlay(6, 5) / 5 - FENCES[kFenceCordon].pieceIndex;
  EXPECT_TRUE(piece == 1 || piece == 2) << piece;
  EXPECT_EQ(Overlay(cell.x, cell.y) % 5, 3);
  worker->teamno = 2;
  const int32_t taskcount = worker->taskcount = 9;
  EXPECT_EQ(PlaceNearHouse(worker, h, &cell), 0);
  EXPECT_EQ(worker->taskcount, taskcount);
}

TEST_F(HousePlacesTest, PlaceNearHouseGivesUpOnAFenceAllMarked) {
  HOUSE* h = FencedHouse(2);
  h->doorX = 7;
  h->doorY = 3;
  for (int32_t y = 2; y <= 5; ++y)
    for (int32_t x = 2; x <= 7; ++x) MapFlags[y * MapWidth + x] |= kMapFenceMark;
  OPPN* p = AddPerson(kCharGangster, 1, 8, 3);
  p->flags &= ~0x8000u;
  FenceCell cell{-1, -1};
  EXPECT_EQ(PlaceNearHouse(p, h, &cell), 0);
  EXPECT_EQ(cell.x, -1);
  // Round the plot back to the door, last along +y on the x1 side: that side faces +x.
  EXPECT_EQ(p->taskcount, 0);
}

}  // namespace
}  // namespace behaviourtest
