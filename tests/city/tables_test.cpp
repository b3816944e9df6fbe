// Invariants of the map-object table and of the level and map tables.
#include <gtest/gtest.h>

#include <set>

#include "city/level_tables.h"
#include "city/maps.h"
#include "platform/spfx_types.h"
#include "platform/balance.h"
#include "tests/support/game_folder.h"

namespace {

// Checks the fixed tables against each other and against the constants that name their rows, so
// that an edit to one table which breaks another is noticed. The map-object rows are walked for
// unique codes, legal sizes and the number of each kind, and the house markers are followed to the
// house table and back. The level tests tie levels to maps and voice names, then set the level
// globals and check which rows SelectLevelTables picks.
TEST(SpfxTypesTest, RowsCodesAndKindsAreAsTheGameNamesThem) {
  EXPECT_EQ(SpfxTypes[0].code, -1);
  EXPECT_EQ(SpfxTypes[kSpfxRows].code, 0);
  std::set<int32_t> codes;
  int32_t kinds[4] = {};
  std::set<int32_t> kept;
  for (int32_t r = 1; r < kSpfxRows; ++r) {
    const SpfxType& t = SpfxTypes[static_cast<size_t>(r)];
    SCOPED_TRACE(r);
    // insert reports false when the code is already in the set; a repeated code would make a
    // search by code ambiguous.
    EXPECT_TRUE(codes.insert(t.code).second) << "code used twice";
    ASSERT_GE(t.kind, 0);
    ASSERT_LE(t.kind, 3);
    ++kinds[t.kind];
    if (t.keptOnBorder) kept.insert(r);
    EXPECT_GE(t.width, 1);
    EXPECT_LE(t.width, 6);
    EXPECT_GE(t.depth, 1);
    EXPECT_LE(t.depth, 6);
    if (t.kind == kSpfxObject) {
      EXPECT_GE(t.code, kSpfxObjectCodeFirst);
      EXPECT_LE(t.code, kSpfxObjectCodeLast);
      EXPECT_NE(t.sprite, 0);
    }
    // Rows are stored as row x 5 + variant below the house overlay values.
    EXPECT_LT(r * 5 + 4, kOverlayHouse);
  }
  EXPECT_EQ(kinds[kSpfxObject], 294);
  EXPECT_EQ(kinds[kSpfxLandmark], 1);
  EXPECT_EQ(SpfxTypes[kSpfxLandmarkRow].kind, kSpfxLandmark);
  EXPECT_EQ(kinds[kSpfxTubeMarker], 3);
  EXPECT_EQ(kinds[kSpfxHouseMarker], 48);
  EXPECT_EQ(kept, (std::set<int32_t>{217, 239, 240, 241, 242, 243, 244, 245, 344, 345, 346}));
  for (int32_t r = 344; r <= 346; ++r) EXPECT_EQ(SpfxTypes[r].kind, kSpfxTubeMarker);
  EXPECT_EQ(SpfxTypes[346].code, kTubeSiteCode);
  // The three tube markers are rows 344 to 346; the site is the last, so the foundation must be
  // the first.
  EXPECT_EQ(FindSpfxRow(kTubeFoundationCode) + 2, FindSpfxRow(kTubeSiteCode));
  // A code without a row gives kSpfxRows, the index of the closing row, and not a negative number.
  EXPECT_EQ(FindSpfxRow(0x1234), kSpfxRows);
}

TEST(SpfxTypesTest, HouseMarkersAgreeWithTheHouseTable) {
  for (int32_t m = 0; m < kHouseMarkerCount; ++m) {
    const SpfxType& t = SpfxTypes[static_cast<size_t>(kHouseMarkerRowFirst + m)];
    EXPECT_EQ(t.kind, kSpfxHouseMarker);
    EXPECT_EQ(t.code, kHouseMarkerCodeFirst + m);
    // Follows the link both ways: the marker names a house type, and that type must name the same
    // marker code.
    EXPECT_EQ(HOUSES[static_cast<size_t>(t.houseType)].markerCode, t.code) << t.houseType;
  }
  EXPECT_EQ(SpfxTypes[kHouseMarkerRowFirst].houseType, kHouseHomebase1);
  EXPECT_EQ(SpfxTypes[kHouseMarkerRowFirst + 47].houseType, kHouseGadget);
  // Plot ground brushes of the house types leave the brushes of fixed use alone.
  const std::set<int32_t> fixed = {kBrushSiteFootprint, kBrushEmptyPlot, kBrushFoundations,
                                   kBrushBorderRing,    kBrushBorderBand, kBrushFlies,
                                   kBrushFlooded,       kBrushEstate};
  for (const HouseType& h : HOUSES) {
    EXPECT_LT(h.groundBrush, kBrushSlots) << h.name;
    EXPECT_EQ(fixed.count(h.groundBrush), 0u) << h.name;
  }
}

TEST(LevelTablesTest, LevelsNameMapsAndVoicesOfTheirMap) {
  const char letters[kMapCount] = {'T', 'D', 'C', 'E', 'R'};
  for (int32_t m = 0; m < kMapCount; ++m) {
    // Each map has its own letter, found at a fixed place in its voice names; the loop below
    // expects the letter of a level's map in the level's own stem.
    EXPECT_EQ(MapTable[m].voiceStems[0][5], letters[m]);
    EXPECT_EQ(MapTable[m].voiceStems[1][3], letters[m]);
  }
  for (int32_t l = 0; l < kLevelCount; ++l) {
    const LevelRecord& level = LevelTable[l];
    ASSERT_GE(level.mapIndex, 0);
    ASSERT_LT(level.mapIndex, kMapCount);
    EXPECT_EQ(level.voiceStem[3], letters[level.mapIndex]) << l;
  }
}

class SelectLevelTest : public testsupport::GameFolderTest {};

TEST_F(SelectLevelTest, RowsAndBrazierListsFollowTheLevel) {
  struct Case {
    int32_t level, difficulty, demo;
    int32_t map, profile, firstBrazier;
  };
  // Level and map numbers run in different orders: level 10 is on map 2 and level 20 on map 1. In
  // the last case the demo flag outweighs difficulty 2 and selects the demo profile.
  const Case cases[] = {{0, 1, 0, 0, 1, 7}, {10, 2, 0, 2, 2, 4}, {20, 0, 0, 1, 0, 4},
                        {31, 2, 1, 0, kDifficultyDemo, 3}};
  for (const Case& c : cases) {
    LevelNo = c.level;
    Difficulty = c.difficulty;
    DemoGame = c.demo;
    SelectLevelTables();
    EXPECT_EQ(CurrentLevel, &LevelTable[c.level]);
    EXPECT_EQ(CurrentMap, &MapTable[c.map]);
    EXPECT_EQ(CurrAIProfile, &DIFFICULTY[static_cast<size_t>(c.profile)]);
    EXPECT_EQ(HumanBrazierList[0], c.firstBrazier);
    EXPECT_EQ(ComputerBrazierList, HumanBrazierList);
  }
  // The loop ends with the demo case, so its settings are undone first; the report below names
  // difficulty 0.
  DemoGame = 0;
  Difficulty = 0;
  LevelNo = 34;
  EXPECT_EQ(testsupport::ExpectFatal(SelectLevelTables), "Error = No level 34 at difficulty 0\n");
  // The level number is global and would otherwise stay at the invalid 34 for later tests.
  LevelNo = 0;
}

}  // namespace
