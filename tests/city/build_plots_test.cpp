// Plots for houses: the cell test, the search on an empty block with the plot grown to the room
// left, a search that finds no block, and the grab of a neighbouring block.
#include <gtest/gtest.h>

#include "city/build_plots.h"
#include "city/estates.h"
#include "city/maps.h"
#include "tests/city/estate_fixture.h"
#include "world/maps.h"

namespace {

using citytest::EstateTest;

HousePlot Plot(int32_t w1, int32_t d1) {
  HousePlot p{};
  p.type = kHouseDiner1;
  p.width = 2;
  p.depth = 2;
  p.plotW1 = w1;
  p.plotD1 = d1;
  return p;
}

TEST_F(EstateTest, CanPlaceRectNeedsFreeBuildingGroundOnTheMap) {
  struct Case {
    const char* name;
    int32_t w1, x, y;
    int32_t built;  // a cell marked built, -1 none
    int32_t want;
  };
  const Case cases[] = {
      {"free ground", 2, 6, 6, -1, 1},
      {"a built cell", 2, 6, 6, 5 * MapWidth + 5, 0},
      {"over the border", 2, 4, 4, -1, 0},
      {"off the map", 2, 1, 1, -1, 0},
      {"a negative extent", -1, 1, 1, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewEstateMap();
    if (c.built >= 0) MapFlags[c.built] |= kMapBuilt;
    HousePlot p = Plot(c.w1, 2);
    EXPECT_EQ(CanPlaceRect(&p, c.x, c.y), c.want);
  }
}

TEST_F(EstateTest, APlotOnAnEmptyBlockGrowsIntoTheRoomLeft) {
  HousePlot p = Plot(3, 3);
  ASSERT_EQ(FindBuildPlot(&p, kTeamGreen, block), block);
  // From the middle corner (8, 8) facing +y, the plot grows towards the crowded -x side and then
  // in depth, since less than seven rows would be left: up to the interior's edges.
  EXPECT_EQ(p.x, 8);
  EXPECT_EQ(p.y, 8);
  EXPECT_EQ(p.facing, 1);
  EXPECT_EQ(p.plotW1, 5);
  EXPECT_EQ(p.plotD1, 5);
  EXPECT_EQ(p.marginX, 2);
  EXPECT_EQ(p.marginY, 2);
}

TEST_F(EstateTest, NoBlockWithRoomGivesNoPlot) {
  HousePlot p = Plot(9, 9);  // wider than the only block's interior
  EXPECT_EQ(FindBuildPlot(&p, kTeamGreen, block), -1);
}

TEST_F(EstateTest, ExpansionPaintsAnUnownedNeighbour) {
  RoadMap(26, 14, {{2, 2, 11, 11}, {14, 2, 23, 11}});
  const int32_t home = 0, next = 1;
  HBlkList[home].neighbours[0] = next;
  HBlkList[next].neighbours[2] = home;
  SetEstateOwner(home, kTeamGreen);
  TeamData[kTeamGreen].hqBlock = home;
  fBuildingLevel = 1;
  EXPECT_EQ(PickExpansionEstate(kTeamGreen), next);
  EXPECT_EQ(HBlkList[next].owner, kTeamGreen);
  EXPECT_EQ(HBlkList[next].borderState, 1);
  EXPECT_EQ(TeamData[kTeamGreen].estates, 2);
  EXPECT_EQ(TeamData[kTeamGreen].cash, 0) << "no money is spent";
  EXPECT_EQ(PickExpansionEstate(kTeamGreen), -1) << "no unowned neighbour is left";
  fBuildingLevel = 0;
}

}  // namespace
