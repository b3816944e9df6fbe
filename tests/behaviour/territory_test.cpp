// The braziers' territory on a small open map: the strength by radius and distance, the limits
// from the headquarters and from a stronger neighbour, growth and shrinking, two teams side by
// side, and the grid's rebuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/territory.h"
#include "tests/behaviour/mini_world.h"
#include "world/oppn.h"
#include "world/team_data.h"

namespace behaviourtest {
namespace {

constexpr int32_t kSize = 64;
constexpr int32_t kHeld = 0x80, kSettling = 0x2000;

class TerritoryTest : public MiniWorld {
 protected:
  void SetUp() override {
    MiniWorld::SetUp();
    Map(std::vector<std::string>(kSize, std::string(kSize, '.')));
  }

  // A headquarters of `team` whose anchor (two blocks behind its building's front corner) is
  // block (ax, ay).
  void Headquarters(int32_t team, int32_t ax, int32_t ay) {
    // The building's front corner is (x1 - 2, y1 - 1).
    HOUSE* hq = AddHouse(team, kHouseHomebase1, ax - 4, ay - 4, ax + 4, ay + 3);
    TeamData[team].hq.set(hq);
  }
  OPPN* Brazier(int32_t team, int32_t bx, int32_t by, int32_t radius = 0) {
    OPPN* b = AddPerson(kCharBrazier, team, bx, by, ListBrazierLit);
    b->xpos = bx * 16;
    b->ypos = by * 16;
    b->taskcount = radius;
    b->experience = 10;  // no foreign ground met yet
    return b;
  }
  uint8_t& Cell(int32_t bx, int32_t by) {
    return ControlAreaMap[(by + kControlBorder) * (MapWidth + 2 * kControlBorder) + bx + kControlBorder];
  }
  void Update(int32_t n) {
    for (int32_t i = 0; i < n; ++i) UpdateTerritory();
  }
};

TEST_F(TerritoryTest, StrengthFallsFromThreeToNothingOverTheLastBlocksOfTheRadius) {
  struct Case {
    int32_t radius, distance, strength;
  };
  for (const Case& c : std::vector<Case>{{10, 0, 3}, {10, 7, 3}, {10, 8, 2}, {10, 9, 1}, {10, 10, 0},
                                         {5, 2, 3}, {5, 3, 2}, {5, 5, 0}, {5, 6, kNoTerritory},
                                         {3, 0, 3}, {3, 1, 2}, {0, 0, 0}, {0, 1, kNoTerritory},
                                         {15, 10, 0}, {15, 11, kNoTerritory}}) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " distance " << c.distance);
    EXPECT_EQ(TerritoryStrength(c.radius, c.distance), c.strength);
  }

  // A lone brazier of radius 4 marks its team and the strength in rings round it.
  OPPN* b = Brazier(2, 30, 30, 4);
  MarkTerritory(b);
  const int32_t want[] = {2 * 4 + 3, 2 * 4 + 3, 2 * 4 + 2, 2 * 4 + 1, 2 * 4 + 0, 0, 0};
  for (int32_t d = 0; d < 7; ++d) {
    EXPECT_EQ(Cell(30 + d, 30), want[d]) << "east " << d;
    EXPECT_EQ(Cell(30 - d, 30 - d), want[d]) << "north-west " << d;
  }
  EXPECT_EQ(b->experience, 10);  // no foreign ground met
}

TEST_F(TerritoryTest, TheHeadquartersSetsTheLimitAndTheRadiusGrowsABlockAStepUpToIt) {
  struct Case {
    int32_t distance, limit;
  };
  for (const Case& c : std::vector<Case>{{0, 10}, {12, 10}, {13, 9}, {17, 5}, {21, 1}, {22, 0}, {40, 0}}) {
    SCOPED_TRACE(c.distance);
    ResetWorld();
    Headquarters(1, 5, 5);
    OPPN* b = Brazier(1, 5 + c.distance, 5 + c.distance / 2);
    Update(1);
    EXPECT_EQ(b->stopRange, c.limit);
    EXPECT_EQ(b->taskcount, c.limit > 0 ? 1 : 0);
    Update(c.limit + 3);
    EXPECT_EQ(b->taskcount, c.limit);
  }
}

TEST_F(TerritoryTest, AStrongerBrazierOfTheTeamRaisesAWeakerOnesLimit) {
  struct Case {
    int32_t gap, limit;  // blocks from the strong brazier, the weak one's limit after a step
  };
  for (const Case& c : std::vector<Case>{{5, 10}, {11, 10}, {14, 7}, {20, 1}, {21, 0}}) {
    SCOPED_TRACE(c.gap);
    ResetWorld();
    Headquarters(1, 8, 18);
    Headquarters(2, 60, 60);
    OPPN* strong = Brazier(1, 8, 30, 10);
    OPPN* weak = Brazier(1, 8, 30 + c.gap);         // its headquarters gives it 5 at most
    OPPN* rival = Brazier(2, 10, 30 + c.gap / 2);  // another team's is never raised
    Update(1);
    EXPECT_EQ(strong->stopRange, 10);
    EXPECT_EQ(weak->stopRange, c.limit);
    EXPECT_EQ(rival->stopRange, 0);
  }
  // A held or settling brazier raises nobody.
  for (uint32_t bit : {kHeld, kSettling}) {
    ResetWorld();
    Headquarters(1, 8, 18);
    OPPN* strong = Brazier(1, 8, 30, 10);
    strong->flags2 |= bit;
    OPPN* weak = Brazier(1, 8, 35);
    Update(1);
    EXPECT_EQ(weak->stopRange, 5) << bit;
  }
}

TEST_F(TerritoryTest, HeldAndDeadBraziersShrinkASettlingOneIsLeftAndNoneExceedsTen) {
  Headquarters(1, 5, 5);
  OPPN* held = Brazier(1, 6, 6, 6);
  held->flags2 |= kHeld;
  OPPN* dead = Brazier(1, 8, 8, 3);
  dead->htk = 0;
  OPPN* settling = Brazier(1, 10, 10, 4);
  settling->flags2 |= kSettling;
  OPPN* wild = Brazier(1, 12, 12, 50);  // damaged fields are clamped
  wild->stopRange = 99;
  wild->experience = -3;
  std::vector<int32_t> heldRadii;
  for (int32_t i = 0; i < 8; ++i) {
    UpdateTerritory();
    heldRadii.push_back(held->taskcount);
    EXPECT_LE(wild->taskcount, kMaxTerritoryRadius);
  }
  EXPECT_EQ(heldRadii, (std::vector<int32_t>{5, 4, 3, 2, 1, 0, 0, 0}));
  EXPECT_EQ(dead->taskcount, 0);
  EXPECT_EQ(settling->taskcount, 4);
  EXPECT_GE(wild->experience, 0);
  EXPECT_LE(wild->stopRange, kMaxTerritoryRadius);

  // A radius above the limit comes down a block a step.
  ResetWorld();
  Headquarters(1, 5, 5);
  OPPN* far = Brazier(1, 20, 5, 10);  // limit 7
  Update(1);
  EXPECT_EQ(far->taskcount, 9);
  Update(5);
  EXPECT_EQ(far->taskcount, 7);
}

TEST_F(TerritoryTest, AMarkKeepsForeignCellsAndTheLastOneScannedSetsTheContact) {
  OPPN* b = Brazier(2, 30, 30, 8);
  Cell(28, 28) = 3 * 4 + 1;  // scanned early, two blocks off
  Cell(35, 33) = 3 * 4 + 2;  // scanned later, five blocks off
  MarkTerritory(b);
  EXPECT_EQ(Cell(28, 28), 3 * 4 + 1);
  EXPECT_EQ(Cell(35, 33), 3 * 4 + 2);
  EXPECT_EQ(Cell(29, 28), 2 * 4 + 3);
  EXPECT_EQ(b->experience, 5);

  // A cell of the team keeps the stronger of the two marks.
  Cell(30, 36) = 2 * 4 + 3;  // six off: this brazier gives it 2
  b->experience = 10;
  MarkTerritory(b);
  EXPECT_EQ(Cell(30, 36), 2 * 4 + 3);
}

TEST_F(TerritoryTest, TwoTeamsGrowingSideBySideNeverTakeEachOthersCells) {
  Headquarters(1, 10, 20);
  Headquarters(2, 34, 20);
  OPPN* first = Brazier(1, 16, 22);
  OPPN* second = Brazier(2, 28, 22);
  for (int32_t step = 0; step < 30; ++step) {
    UpdateTerritory();
    // Within one rebuild a cell has one owner: each brazier's own cell stays its team's.
    EXPECT_EQ(Cell(16, 22) >> 2, 1);
    EXPECT_EQ(Cell(28, 22) >> 2, 2);
  }
  // They settle: further steps change no radius, and neither passes its contact distance.
  const int32_t a = first->taskcount, b = second->taskcount;
  Update(3);
  EXPECT_EQ(first->taskcount, a);
  EXPECT_EQ(second->taskcount, b);
  for (const OPPN* z : {first, second}) EXPECT_LE(z->taskcount, z->experience);
  // The brazier list decides: the one marked first (the later one, at the list's head) grows to
  // its limit, the other stops where it meets that ground.
  EXPECT_EQ(b, 10);
  EXPECT_EQ(a, first->experience);
  EXPECT_LT(a, 10);
}

TEST_F(TerritoryTest, TheRebuildClearsTwentyOneSquareRoundEachBrazier) {
  for (int32_t y = -kControlBorder; y < kSize + kControlBorder; ++y)
    for (int32_t x = -kControlBorder; x < kSize + kControlBorder; ++x) Cell(x, y) = 3 * 4 + 1;
  Brazier(2, 30, 30, 3);
  Brazier(2, 0, 0, 0);          // at the map's corner: its square reaches into the border only
  Brazier(2, -30, kSize + 30);  // off the grid: nothing is written
  TerritoryChanged = 1;
  BuildTerritory();
  EXPECT_EQ(TerritoryChanged, 0);
  EXPECT_EQ(Cell(30, 30), 2 * 4 + 3);
  EXPECT_EQ(Cell(33, 30), 2 * 4 + 0);
  EXPECT_EQ(Cell(34, 30), 0);
  EXPECT_EQ(Cell(40, 20), 0);
  EXPECT_EQ(Cell(41, 30), 3 * 4 + 1);
  EXPECT_EQ(Cell(30, 19), 3 * 4 + 1);
  EXPECT_EQ(Cell(-10, -10), 0);
  EXPECT_EQ(Cell(10, 10), 0);
  EXPECT_EQ(Cell(11, 11), 3 * 4 + 1);
}

}  // namespace
}  // namespace behaviourtest
