// The map-view renderer on a small map drawn as text: the whole view against a golden picture,
// the priority map it leaves, the houses and objects of the overlay, the estate markers, the
// single-tile redraw and the fault of a rendering during a file load.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/house_blocks.h"
#include "world/houses.h"
#include "city/maps.h"
#include "platform/spfx_types.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/directories.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "world/map_view.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/random.h"
#include "platform/sprites.h"
#include "platform/sprites_internal.h"
#include "screens/modes.h"
#include "screens/scrolling.h"
#include "tests/platform/sprite_fixture.h"
#include "tests/support/game_folder.h"
#include "tools/map_ascii.h"

namespace {

using testsupport::Art;

// Two house blocks, (1, 1)-(7, 7) and (9, 1)-(15, 7), with road round them. Borders show tile 2,
// interiors tile 3 and the roads tile 1 (tile t is all index 16 t + 1).
tools::MapDesign TwoBlocks() {
  std::vector<std::string> rows(9, std::string(17, '.'));
  for (int32_t y = 1; y <= 7; ++y)
    for (int32_t x = 1; x <= 15; ++x)
      if (x != 8) {
        const bool border = y == 1 || y == 7 || x == 1 || x == 7 || x == 9 || x == 15;
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = border ? '#' : 'o';
      }
  tools::MapDesign d = tools::AsciiMap(rows);
  for (int32_t y = 0; y < d.height; ++y)
    for (int32_t x = 0; x < d.width; ++x)
      d.Tile(x, y) = d.Flag(x, y) == 0x02 ? 2 : d.Flag(x, y) == 0x04 ? 3 : 1;
  d.objects.push_back({3, 3, kSpfxOak});
  d.objects.push_back({8, 5, kSpfxPoplar});
  return d;
}

constexpr int32_t kHouseX = 5, kHouseY = 2;  // the house's front corner
constexpr int32_t kTeamTable = kSpriteTable;  // every test bank goes through the team tables

int32_t FrameOf(int32_t sprite) { return sprite & (kFramesPerSlot - 1); }

// A house of 24 x 20 pixels standing on its anchor: 8 rows of roof (5) over walls (4), or all 6.
tools::SpriteImage HouseArt(char roof, char wall) {
  std::vector<std::string> rows;
  for (int32_t r = 0; r < 20; ++r) rows.push_back(std::string(24, r < 8 ? roof : wall));
  return Art(-12, -19, rows);
}

class MapViewTest : public testsupport::PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    std::snprintf(DataDir, sizeof DataDir, "c:\\data\\");
    DataFfs = nullptr;
    EstateCostPerTile = 40;
    RndSeed = kRndSeedStart;
    GameWindowMode = 0;
    CurrentMode = kModeScrollMap;
    AltBuildingView = 0;
    MapDirty = 1;
    RedrawRequest = 0;
    Xorigin = -1;
    Yorigin = 2;
    EmptyHousePool();

    const int32_t oak = SpfxTypes[static_cast<size_t>(FindSpfxRow(kSpfxOak))].sprite;
    const int32_t poplar = SpfxTypes[static_cast<size_t>(FindSpfxRow(kSpfxPoplar))].sprite;
    Bank(kSlotMapObjects1,
         {{FrameOf(oak), Art(-2, -9, {".111.", "11111", "11111", "11111", ".111.", "..2..",
                                      "..2..", "..2..", "..2..", "..2.."})},
          {FrameOf(poplar), Art(-1, -59, std::vector<std::string>(60, "333"))}},
         false, kTeamTable);
    Bank(kSlotHouses, {{0, HouseArt('5', '4')}, {kAltViewFrameOffset, HouseArt('6', '6')}}, false,
         kTeamTable);
    const tools::SpriteImage shadow = Art(-22, -6, std::vector<std::string>(6, "1111111111"));
    Bank(kSlotHouseShadows, {{0, shadow}, {kAltViewFrameOffset, shadow}}, true, kTeamTable);
    // The estate marker's test frame marks four pixels of its tile's middle row.
    Bank(kSlotStatus2, {{FrameOf(kEstateMarker), Art(12, 0, {"7777"})}}, false, kTeamTable);
    ComputeCompositeBounds();

    WriteFile("data/TEST.DAT", tools::WriteMapFile(TwoBlocks()));
    ReadMapFile("TEST.DAT");
    for (int32_t y = 1; y <= 2; ++y)
      for (int32_t x = 1; x <= 2; ++x) Territory(x, y) = 1;
    StandHouse(2);
  }
  void TearDown() override {
    FreeMap();
    ResetCompositeBoxes();
    PrinterTest::TearDown();
  }

  static uint8_t& Territory(int32_t x, int32_t y) {
    return ControlAreaMap[(y + kControlBorder) * (MapWidth + 2 * kControlBorder) + x + kControlBorder];
  }
  static HOUSE& StandHouse(int32_t state) {
    HOUSE& house = *HouseSlot(0);
    house.id = 1;
    house.type = kHouseCement;
    house.state = state;
    house.owner = 1;
    SpfxMap[kHouseY * MapWidth + kHouseX] = kOverlayHouse;
    return house;
  }

  // The work-buffer position of a tile's anchor in the view at ViewRect's place (0, 32): the
  // diamond covers columns x - 14 to x + 17 and rows y to y + 14.
  static int32_t AnchorX(int32_t tx, int32_t ty) {
    return ViewRect.x - 2 + 16 * ((tx - ty) - (Xorigin - Yorigin));
  }
  static int32_t AnchorY(int32_t tx, int32_t ty) {
    return ViewRect.y - 8 + 8 * ((tx + ty) - (Xorigin + Yorigin));
  }
  static uint16_t Work(int32_t x, int32_t y) { return WorkBuffer[y * kScreenWidth + x]; }
  // The lookup table a printed pixel came from (the tables name themselves).
  static int32_t TableAt(int32_t x, int32_t y) { return Work(x, y) >> 8; }
  static int32_t IndexAt(int32_t x, int32_t y) { return Work(x, y) & 0xFF; }
  // A wall pixel of the house (its picture covers columns x - 10 to x + 13 and rows y - 3 to
  // y + 16 of its tile's anchor), clear of the poplar in front of it.
  static int32_t HouseWallX() { return AnchorX(kHouseX, kHouseY) + 8; }
  static int32_t HouseWallY() { return AnchorY(kHouseX, kHouseY) + 10; }
  // A trunk pixel of the oak.
  static int32_t OakX() { return AnchorX(3, 3) + 2; }
  static int32_t OakY() { return AnchorY(3, 3) + 14; }
};

// The golden picture's letters: the ground tiles 1 to 3 through the plain table (a b c) and the
// territory's (A B C), tile 0 off the map (, or ;), sprite indexes 1 to 9 as digits, ground halved
// by a shadow (#), the untouched background ( ) and anything else (?).
std::string Describe(int32_t x, int32_t y, int32_t w, int32_t h) {
  std::map<uint16_t, char> legend = {{testsupport::kBackground, ' '}};
  const char* ground[2] = {",abc", ";ABC"};
  for (int32_t t = 0; t < 2; ++t)
    for (int32_t tile = 0; tile < 4; ++tile) {
      uint16_t v = static_cast<uint16_t>((1 + 2 * t) * 256 + (tile ? 16 * tile + 1 : 0));
      legend[v] = ground[t][tile];
      legend[static_cast<uint16_t>((v & HalfMask) >> 1)] = '#';
    }
  std::string out;
  for (int32_t row = y; row < y + h; ++row) {
    for (int32_t col = x; col < x + w; ++col) {
      uint16_t v = WorkBuffer[row * kScreenWidth + col];
      auto known = legend.find(v);
      int32_t index = v & 0xFF;
      out += known != legend.end() ? known->second
             : index >= 1 && index <= 9 ? static_cast<char>('0' + index)
                                        : '?';
    }
    out += '\n';
  }
  return out;
}

TEST_F(MapViewTest, TheViewMatchesItsGoldenPicture) {
  DrawScreen(0, 32, 128, 64);
  const std::string picture = Describe(0, 32, 128, 64);

  testsupport::CompareWithGoldenText(picture, "tests/platform/golden/map_view_small.txt");
  if (HasFatalFailure() || IsSkipped()) return;

  EXPECT_EQ(ScreenOriginX, 16 * (-1 - 2));
  EXPECT_EQ(ScreenOriginY, (16 * (-1 + 2) + 16) / 2);
  EXPECT_EQ(RedrawRequest, 1);
  EXPECT_EQ(MapDirty, 0);
  EXPECT_EQ(WritePriority, 0);
  EXPECT_EQ(DrawTarget.toMap, 0);
  EXPECT_EQ((std::vector<int32_t>{ClipWindow.left, ClipWindow.right, ClipWindow.top, ClipWindow.bottom}),
            (std::vector<int32_t>{0, kScreenWidth, 0, kScreenHeight}));
}

// A territory byte picks ground table 2 x byte + 1; a byte whose table does not exist (94 and
// above, damaged data) draws with table 1.
TEST_F(MapViewTest, ATerritoryByteBeyondTheTablesDrawsWithTableOne) {
  const struct {
    uint8_t byte;
    int32_t table;
  } cases[] = {{0, 1}, {1, 3}, {93, 187}, {94, 1}, {255, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    Territory(1, 2) = c.byte;
    DrawScreen(0, 32, kScreenWidth, 416);
    EXPECT_EQ(TableAt(AnchorX(1, 2) + 1, AnchorY(1, 2) + 7), c.table);
  }
}

TEST_F(MapViewTest, ThePriorityMapGrowsByTwoEveryFourRowsInsideAnEdgeOfFE) {
  std::memset(PriorityMap, 0x33, kPriorityMapSize);
  DrawScreen(0, 32, 128, 64);
  auto at = [](int32_t col, int32_t row) { return PriorityMap[row * kMapBufferWidth + col]; };
  // Column 16 + 4 of the view holds no object.
  for (int32_t row = 0; row < 64; ++row) ASSERT_EQ(at(16 + 4, 8 + row), 2 * (row / 4)) << row;
  for (int32_t col = 0; col < 160; ++col) {
    EXPECT_EQ(at(col, 0), 0xFE);
    EXPECT_EQ(at(col, 7), 0xFE);
    EXPECT_EQ(at(col, 72), 0xFE);
    EXPECT_EQ(at(col, 79), 0xFE);
  }
  for (int32_t row = 8; row < 72; ++row) {
    EXPECT_EQ(at(0, row), 0xFE);
    EXPECT_EQ(at(15, row), 0xFE);
    EXPECT_EQ(at(144, row), 0xFE);
    EXPECT_EQ(at(159, row), 0xFE);
    EXPECT_EQ(at(160, row), 0x33);
  }
  EXPECT_EQ(at(0, 80), 0x33);
  // The house raised the depth of its pixels above the ground's.
  const int32_t hx = HouseWallX() + 16, hy = HouseWallY() - ViewRect.y + 8;
  EXPECT_GT(at(hx, hy), 2 * ((hy - 8) / 4));
}

TEST_F(MapViewTest, AHouseStandsFromStateTwoOnAndTheViewShowsTileZeroOffTheMap) {
  struct Case {
    int32_t state;
    bool drawn;
  } cases[] = {{0, false}, {1, false}, {2, true}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    StandHouse(c.state);
    DrawScreen(0, 32, 128, 64);
    EXPECT_EQ(IndexAt(HouseWallX(), HouseWallY()) == 4, c.drawn);
  }
  // Tile (-1, 2), the view's origin, is off the map.
  EXPECT_EQ(IndexAt(AnchorX(-1, 2) + 4, AnchorY(-1, 2) + 10), 0);
}

TEST_F(MapViewTest, HousesAndObjectsTakeTheirColours) {
  struct Case {
    const char* what;
    int32_t flags;
    int32_t owner;
    int32_t picketTime;
    int32_t table;
  } cases[] = {
      {"plain house", 0, 3, 0, kTeamTable + 2},
      {"headquarters", kHouseHeadquarters, 3, 0, kTeamTable + 6},
      {"picketed", 0, 3, 7, kTeamTable + 10},
      {"picketed headquarters", kHouseHeadquarters, 2, 7, kTeamTable + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HOUSE& house = StandHouse(2);
    house.flags = c.flags;
    house.owner = c.owner;
    house.picketTime = c.picketTime;
    DrawScreen(0, 32, 128, 64);
    EXPECT_EQ(TableAt(HouseWallX(), HouseWallY()), c.table);
    EXPECT_EQ(SpriteRemap, 1);
  }
  // A fixed object is coloured by its variant.
  SpfxMap[3 * MapWidth + 3] = static_cast<uint16_t>(5 * FindSpfxRow(kSpfxOak) + 3);
  DrawScreen(0, 32, 128, 64);
  EXPECT_EQ(TableAt(OakX(), OakY()), kTeamTable + 6);
}

TEST_F(MapViewTest, TheAlternativeViewDrawsHousesFromTheirOtherFrames) {
  AltBuildingView = 1;
  DrawScreen(0, 32, 128, 64);
  EXPECT_EQ(IndexAt(HouseWallX(), HouseWallY()), 6);
  EXPECT_EQ(SpriteIdOffset, 0);
  // Plain object frames have no other view.
  EXPECT_EQ(IndexAt(OakX(), OakY()), 2);
  AltBuildingView = 0;
  DrawScreen(0, 32, 128, 64);
  EXPECT_EQ(IndexAt(HouseWallX(), HouseWallY()), 4);
}

TEST_F(MapViewTest, EstateMarkersShowBuildablePlotsInTheOwnersColours) {
  HBlkList[0].owner = 2;
  HBlkList[1].owner = 3;
  // Plots are buildable once an estate is painted; here four are marked by hand.
  for (int32_t at : {4 * MapWidth + 3, 3 * MapWidth + 11, 8 * MapWidth + 0})
    MapFlags[at] |= kMapBuildable;
  MapFlags[4 * MapWidth + 4] |= kMapBuildable | kMapBuilt;
  Xorigin = -8;
  Yorigin = 8;
  struct Case {
    int32_t x, y;
    int32_t table;  // 0: no marker
    const char* row;  // the tile's middle row around the marker
  } cases[] = {{3, 4, kTeamTable + 4, "c7777c\n"},
               {11, 3, kTeamTable + 6, "c7777c\n"},
               {0, 8, kTeamTable + 4, "a7777a\n"},  // outside every block
               {4, 4, 0, ""}};

  DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  for (const Case& c : cases)
    EXPECT_NE(IndexAt(AnchorX(c.x, c.y) + 1, AnchorY(c.x, c.y) + 7), 7) << "not the estate agent's";

  CurrentMode = kModeEstateAgent;
  DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const int32_t x = AnchorX(c.x, c.y), y = AnchorY(c.x, c.y) + 7;
    if (!c.table) {
      EXPECT_NE(IndexAt(x + 1, y), 7);
      continue;
    }
    EXPECT_EQ(Describe(x - 1, y, 6, 1), c.row);
    EXPECT_EQ(TableAt(x, y), c.table);
    // A single tile's redraw puts its marker in the same place.
    for (int32_t i = 0; i < 4; ++i) WorkBuffer[y * kScreenWidth + x + i] = 0;
    RedrawMapBlock(3, c.x, c.y, 0, 1);
    EXPECT_EQ(Describe(x - 1, y, 6, 1), "c7777c\n");
    EXPECT_EQ(TableAt(x, y), c.table);
    RedrawMapBlock(3, c.x, c.y, 0, 0);
    EXPECT_EQ(Describe(x - 1, y, 6, 1), "cccccc\n");
  }
}

TEST_F(MapViewTest, ARedrawnTileReachesTheScreenOnlyInsideTheView) {
  Xorigin = 2;
  Yorigin = 2;
  DrawScreen(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height);
  struct Case {
    const char* what;
    int32_t tx, ty;
    int32_t windowMode;
    std::vector<int32_t> rect;  // empty: nothing drawn
  } cases[] = {
      {"at the left edge", 3, 3, 0, {0, 24 + 16, 16, 16}},
      {"one step right", 4, 3, 0, {0, 24 + 24, 32, 16}},
      {"left of the view", 2, 3, 0, {}},
      {"above the view", 2, 1, 0, {}},
      {"right of the view", 60, 2, 0, {}},
      {"a full-screen mode", 4, 3, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyRegnList(UpdateList);
    GameWindowMode = c.windowMode;
    const std::vector<uint16_t> before(WorkBuffer, WorkBuffer + kScreenWidth * kScreenHeight);
    RedrawMapBlock(2, c.tx, c.ty, 0, 0);
    GameWindowMode = 0;
    if (c.rect.empty()) {
      EXPECT_EQ(UpdateList.count, 0);
      EXPECT_TRUE(std::equal(before.begin(), before.end(), WorkBuffer));
      continue;
    }
    ASSERT_EQ(UpdateList.count, 1);
    const REGN& r = UpdateList.start[0];
    EXPECT_EQ((std::vector<int32_t>{r.x, r.y, r.width, r.height}), c.rect);
    EXPECT_EQ(Describe(AnchorX(c.tx, c.ty) + 6, AnchorY(c.tx, c.ty) + 7, 1, 1), "b\n");
  }
}

TEST_F(MapViewTest, ARedrawnTileGoesBehindWhatStandsInFrontAndIsKeptOnRequest) {
  DrawScreen(0, 32, 128, 64);
  // The border tile (5, 1) lies behind the house: its pixels under the house's roof stay.
  const int32_t tx = 5, ty = 1;
  const int32_t roofX = AnchorX(tx, ty) - 8, roofY = AnchorY(tx, ty) + 12;
  const int32_t openX = AnchorX(tx, ty) + 12, openY = AnchorY(tx, ty) + 7;
  ASSERT_EQ(IndexAt(roofX, roofY), 5);
  ASSERT_EQ(Describe(openX, openY, 1, 1), "b\n");
  auto mapAt = [](int32_t x, int32_t y) {
    return MapBuffer[(MapScroll + y * kMapRowBytes + 2 * x) / 2];
  };
  RedrawMapBlock(1, tx, ty, 0, 0);
  EXPECT_EQ(IndexAt(roofX, roofY), 5);
  EXPECT_EQ(Describe(openX, openY, 1, 1), "a\n");
  EXPECT_NE(mapAt(openX, openY), Work(openX, openY)) << "not kept";
  RedrawMapBlock(1, tx, ty, 1, 0);
  EXPECT_EQ(mapAt(openX, openY), Work(openX, openY));
  EXPECT_EQ(mapAt(roofX, roofY), Work(roofX, roofY));
}

TEST_F(MapViewTest, RenderingDuringAFileLoadIsFatal) {
  ClearError();  // no stale detail from the fall-back frame lookups
  FileLoadDepth = 1;
  EXPECT_EQ(Fatal([] { DrawScreen(0, 32, 128, 64); }),
            "Error = Interrupts for Mouse during DrawScreen()\n");
  FileLoadDepth = 0;
}

}  // namespace
