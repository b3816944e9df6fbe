// The five generated maps read through the game's own reader, the map validator on faulty maps,
// the map writer's stream, and the geometry of the tile art.
#include <gtest/gtest.h>

#include <functional>

#include "world/house_blocks.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "platform/spfx_types.h"
#include "platform/chunks.h"
#include "platform/directories.h"
#include "platform/ffs.h"
#include "platform/settings.h"
#include "tests/support/game_folder.h"
#include "tools/chunk_writer.h"
#include "tools/gen_maps_layout.h"
#include "tools/map_art.h"
#include "tools/map_ascii.h"
#include "tools/map_check.h"

namespace {

using tools::CityPlan;
using tools::MapDesign;

class GeneratedMapsTest : public testsupport::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    testsupport::CopyFolder(KV_GAME_DIR, folder_);
    ReadInstallation();
    DataFfs = FfsOpen((std::string(DataDir) + "DATA.FIL").c_str(), 2, kFfsStreamAccess);
    ASSERT_NE(DataFfs, nullptr);
  }
  void TearDown() override {
    FreeMap();
    if (DataFfs) FfsClose(DataFfs);
    DataFfs = nullptr;
    GameFolderTest::TearDown();
  }
};

TEST_F(GeneratedMapsTest, EachMapLoadsWithItsBlocksAndHeadquarters) {
  struct Expect {
    const char* file;
    int32_t blocks;
    int32_t hq[kMapSlots];  // the map's own starts
    int32_t policeBlock;
    int32_t firstNeighbours[4];
  };
  const Expect expected[] = {
      {"LEV01.DAT", 28, {13, 0, 5, 22, 27}, 14, {1, 6, -1, -1}},
      {"LEV02.DAT", 19, {-1, -1, -1, -1, -1}, 12, {1, 5, -1, -1}},
      {"LEV03.DAT", 19, {-1, -1, -1, -1, -1}, 10, {1, 5, -1, -1}},
      {"LEV04.DAT", 17, {-1, -1, -1, -1, -1}, 0, {1, 6, -1, -1}},
      {"LEV05.DAT", 14, {-1, -1, -1, -1, -1}, 3, {1, 5, -1, -1}},
  };
  for (int32_t m = 0; m < kMapCount; ++m) {
    const Expect& e = expected[m];
    SCOPED_TRACE(e.file);
    ASSERT_STREQ(MapTable[m].mapFile, e.file);
    ReadMapFile(e.file);
    EXPECT_EQ(NumHBlks, e.blocks);
    for (int32_t s = 0; s < kMapSlots; ++s) EXPECT_EQ(HQBlocks[s], e.hq[s]) << s;
    ASSERT_EQ(NumPreloadedHouses, 1);
    const HousePlot& police = PreloadedHouses[0];
    EXPECT_EQ(police.type, kHousePolice);
    EXPECT_EQ(police.teamSlot, 0);
    EXPECT_EQ(police.facing, 1);
    EXPECT_EQ(police.plotW1, 9);
    EXPECT_EQ(police.plotD1, 8);
    EXPECT_EQ(FindHBlk(police.x, police.y), e.policeBlock);
    EXPECT_EQ(HBlkList[e.policeBlock].rect.x1 - 1, police.x);
    for (int d = 0; d < 4; ++d) EXPECT_EQ(HBlkList[0].neighbours[d], e.firstNeighbours[d]) << d;
    // Border rings, their interiors and the roads outside, as the loader recodes them.
    const HBlkRect& r = HBlkList[0].rect;
    EXPECT_EQ(MapFlags[r.y0 * MapWidth + r.x0] & 0x1F, kMapBorder | kMapFree);
    EXPECT_EQ(MapFlags[(r.y0 - 1) * MapWidth + r.x0] & 0x1F, kMapOpen | kMapFree);
    EXPECT_EQ(MapFlags[0] & kMapFree, 0);  // the thicket round the edge
    EXPECT_EQ(tools::CheckLoadedMap(m), "");
    FreeMap();
  }
}

// The validator on maps that break what the game relies on, each made from a sound plan.
TEST_F(GeneratedMapsTest, ValidatorFindsWhatTheGameWouldTripOver) {
  const std::vector<CityPlan>& plans = tools::MapPlans();
  struct Case {
    const char* name;
    int32_t map;
    std::function<void(CityPlan&)> plan;
    std::function<void(MapDesign&)> design;
    const char* fault;
  };
  auto none = [](MapDesign&) {};
  auto same = [](CityPlan&) {};
  const Case cases[] = {
      {"block of no headquarters size", 1, [](CityPlan& p) { p.columns[3] = 11; }, none,
       "slot 0: block 3 cannot take a headquarters"},
      {"headquarters block taken by a house", 1,
       [](CityPlan& p) { p.preloads[0].cell = {3, 0}; }, none, "slot 0: block 3 already has a house"},
      {"named house without room", 2, [](CityPlan& p) { p.columns[1] = 16; }, none,
       "block 1 has no room for the named house"},
      {"too few blocks on the first map", 0,
       [](CityPlan& p) {
         p.rows.resize(3);
         p.hqStarts = {{2, 2}, {0, 0}, {5, 0}, {0, 2}, {5, 2}};
       },
       none,
       "not 20 to 40"},
      {"no police station", 1, [](CityPlan& p) { p.preloads.clear(); }, none,
       "no police station is preloaded"},
      {"slot without a start on the first map", 0, [](CityPlan& p) { p.hqStarts.resize(4); },
       none, "the first map has no start for slot 4"},
      {"road blocked outside a block", 1, same,
       [](MapDesign& d) { d.objects.emplace_back(4, 6, kSpfxOak); },
       "no free road outside block 0 at 4,6"},
      {"road cut in two", 1, same,
       [](MapDesign& d) {
         // The middle lane of the road beyond the first column of blocks, across the whole map.
         for (int32_t y = 0; y < d.height; ++y) d.Flag(22, y) = 0;
       },
       "block 1 cannot be reached by road"},
      {"broken ring", 1, same, [](MapDesign& d) { d.Flag(5 + 15, 5 + 14) = 0x04; },
       "belongs to no block"},
      {"tile 0 on the map", 1, same, [](MapDesign& d) { d.Tile(30, 30) = 0; },
       "tile 0 shows at 30,30"},
      {"object on a border that paving removes", 1, same,
       [](MapDesign& d) { d.objects.emplace_back(5, 10, kSpfxBush); },
       "would vanish from its paved border"},
      {"object reaching off the map", 1, same,
       [](MapDesign& d) { d.objects.emplace_back(0, 40, kSpfxBigOak); }, "reaches off the map"},
      {"building outside its fence", 1, [](CityPlan& p) { p.preloads[0].marginX = 7; }, none,
       "its building is not inside its fence"},
      {"door facing into its block", 1,
       [](CityPlan& p) {
         p.preloads[0].facing = 2;
         p.columns[static_cast<size_t>(p.preloads[0].cell.column)] += 4;  // room between the plot and the -x kerb
       },
       none, "of its door is no road"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CityPlan plan = plans[static_cast<size_t>(c.map)];
    c.plan(plan);
    MapDesign d = tools::LayOutCity(plan);
    c.design(d);
    WriteFile("data/TEST.DAT", tools::WriteMapFile(d));
    FfsClose(DataFfs);
    DataFfs = nullptr;  // the plain file is read
    std::string why;
    EXPECT_FALSE(tools::CheckMapFile("TEST.DAT", c.map, why));
    EXPECT_NE(why.find(c.fault), std::string::npos) << why;
    DataFfs = FfsOpen((std::string(DataDir) + "DATA.FIL").c_str(), 2, kFfsStreamAccess);
  }
}

TEST(MapWriterTest, ObjectStreamRunsColumnByColumn) {
  MapDesign d = tools::AsciiMap({"...", "..."});
  d.objects = {{2, 1, 0x3A75}, {0, 1, 0x3A76, {0x0142, 14}}, {2, 0, 0x3A77}};
  tools::Bytes file = tools::WriteMapFile(d);
  ChunkData spfx = FindChunkIn(file.data(), static_cast<uint32_t>(file.size()), "SPFX", "T");
  const uint16_t expected[] = {0,      1,      0x3A76, 1,      0x0142, 1, 14, 0xFFFF,
                               2,      1,      0x3A75, 0,      0x3A77, 0xFFFF, 0xFFFF};
  ASSERT_EQ(spfx.length, sizeof expected);
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(spfx.data[2 * i] | spfx.data[2 * i + 1] << 8, expected[i]) << i;
  ChunkData mapd = FindChunkIn(file.data(), static_cast<uint32_t>(file.size()), "MAPD", "T");
  EXPECT_EQ(mapd.length, 4u + 2 * 6);
  EXPECT_EQ(mapd.data[0], 3);
  EXPECT_EQ(mapd.data[2], 2);
}

TEST(MapArtTest, TheDiamondMapsOntoTheTile) {
  int pixels = 0;
  for (int row = 0; row < 15; ++row) pixels += tools::TileRowWidth(row);
  EXPECT_EQ(pixels, 256);
  double u, v;
  tools::TilePixelUV(0, 2, u, v);  // the top corner
  EXPECT_LT(u + v, 0.2);
  tools::TilePixelUV(7, 31, u, v);  // the right corner: +x
  EXPECT_GT(u, 0.9);
  EXPECT_LT(v, 0.1);
  tools::TilePixelUV(7, 0, u, v);  // the left corner: +y
  EXPECT_LT(u, 0.1);
  EXPECT_GT(v, 0.9);
  tools::TilePixelUV(14, 1, u, v);  // the bottom corner
  EXPECT_GT(u + v, 1.8);

  tools::MapArt art = tools::DrawMapArt(tools::MapStyle::kTown);
  ASSERT_EQ(art.brushes.size(), 16u);
  EXPECT_EQ(art.brushes[kBrushBorderRing].width, 20);
  EXPECT_EQ(art.brushes[kBrushBorderRing].height, 2);
  // The kerb of a ring side x = x1 runs along the diamond's lower right edge: lighter stone there
  // than the slabs in the middle of the tile.
  const tools::TileArt& side = art.tiles[art.brushes[kBrushBorderRing].tiles[4]];
  const int kerb = side[112 + 28];  // row 7 (after 112 pixels), near the right corner
  const int slab = side[112 + 10];  // row 7, left of the middle
  EXPECT_NE(kerb, slab);
}

}  // namespace
