// Reading map files: the layers, the objects and markers of the object stream, the plots of the
// preloaded houses, the faults that end the game, and a whole level load and release.
#include <gtest/gtest.h>

#include <vector>

#include "city/house_blocks.h"
#include "platform/spfx_types.h"
#include "world/team_data.h"
#include "platform/game_globals.h"
#include "game/saved_games.h"
#include "platform/balance.h"
#include "screens/screen_state.h"
#include "tests/city/map_fixture.h"
#include "world/script_image.h"
#include "tools/chunk_writer.h"

namespace {

using citytest::MapTest;
using testsupport::ExpectFatal;
using tools::HouseInfo;
using tools::MapDesign;
using tools::MapObject;

// One block (1, 1)-(20, 20) with road round it.
MapDesign OneBlock() {
  // The map is 22 x 22, so one tile of open ground is left on every side of the block; (0, 0) and
  // (0, 21) lie outside it, while (20, 20) is its last corner.
  std::vector<std::string> rows(22, std::string(22, '.'));
  for (int32_t y = 1; y <= 20; ++y)
    for (int32_t x = 1; x <= 20; ++x)
      rows[static_cast<size_t>(y)][static_cast<size_t>(x)] =
          (x == 1 || y == 1 || x == 20 || y == 20) ? '#' : 'o';
  // The design comes out with four tiles, numbers 0 to 3, and the fault cases count on that when
  // they use tile 4 as the first number out of range.
  return tools::AsciiMap(rows);
}

// A picket fence round the plot (5, top)-(14, 13).
void FencePlot(MapDesign& d, int32_t top = 6) {
  // The sides are told apart by the offset from the post code: +1 on the top row, +2 on the bottom
  // row, +3 on the left column and +4 on the right one.
  const uint16_t post = FenceCode(kFencePicket);
  for (uint16_t x = 5; x <= 14; ++x) {
    d.objects.push_back({x, top, static_cast<uint16_t>(post + 1)});
    d.objects.push_back({x, 13, static_cast<uint16_t>(post + 2)});
  }
  // The two rows already hold the corners, so the columns run from top + 1 to 12 and no tile gets
  // two objects. With top at 6 that makes 10 + 10 + 6 + 6 = 32 pieces.
  for (int32_t y = top + 1; y <= 12; ++y) {
    d.objects.push_back({5, y, static_cast<uint16_t>(post + 3)});
    d.objects.push_back({14, y, static_cast<uint16_t>(post + 4)});
  }
}

// The overlay stores an object as row x 5 + variant, so the expectations multiply this result by 5
// and add the variant.
int32_t Row(int32_t code) { return FindSpfxRow(code); }

// The map file of a design with chunks put in front of its own; the finder takes the first chunk
// of a tag, so they replace the design's.
tools::Bytes Replaced(const MapDesign& d, std::vector<tools::Chunk> chunks) {
  tools::Bytes whole = tools::WriteMapFile(d);
  // The chunks begin after a file header of 12 bytes; each is a tag of four bytes, a length of
  // four bytes and then the data.
  size_t at = 12;
  while (at + 8 <= whole.size()) {
    auto begin = whole.begin() + static_cast<long>(at);
    // The length is stored with its high byte first: 00 00 03 00 is 768.
    uint32_t len = (uint32_t{whole[at + 4]} << 24) | (uint32_t{whole[at + 5]} << 16) |
                   (uint32_t{whole[at + 6]} << 8) | whole[at + 7];
    chunks.push_back({std::string(begin, begin + 4), tools::Bytes(begin + 8, begin + 8 + len)});
    // Chunks are padded to an even length, and the padding is not counted in len. A chunk of 767
    // bytes therefore takes 8 + 767 + 1 = 776 bytes; without the last term the walk would read the
    // next tag one byte early.
    at += 8 + len + (len & 1);
  }
  return tools::BuildChunkFile("MAPS", chunks);
}

TEST_F(MapTest, LayersComeFromTheChunks) {
  MapDesign d = OneBlock();
  d.tiles[0].fill(0x55);  // tile 0 is blanked
  d.Tile(3, 4) = 0xFFFF;  // reads as tile 0
  // The two high bits travel with the tile number: the cell must come back as 0x6002, not as a
  // bare 2.
  d.Tile(5, 6) = 2 | 0x2000 | 0x4000;
  d.palette[767] = 0xAB;
  d.brushes.resize(3);
  // A brush is its width, its height and then its tiles: here two tiles side by side, 3 and 2.
  d.brushes[2] = {2, 1, {3, 2}};
  Read(d);

  EXPECT_EQ(MapWidth, 22);
  EXPECT_EQ(MapHeight, 22);
  // The pitch is in bytes: 22 cells of two bytes each.
  EXPECT_EQ(MapPitch, 44);
  EXPECT_EQ(TileCount, 4);
  for (int i = 0; i < kTileBytes; ++i) ASSERT_EQ(TileGraphics[i], 0) << i;
  EXPECT_EQ(TileGraphics[kTileBytes], 17);  // tile 1 as drawn
  EXPECT_EQ(MapTiles[4 * MapWidth + 3], 0);
  EXPECT_EQ(MapTiles[6 * MapWidth + 5], 2 | 0x2000 | 0x4000);
  EXPECT_EQ(MapPalette[767], 0xAB);
  // Three brushes: the slots past the last point at the last.
  for (int32_t i = 2; i < kBrushSlots; ++i) EXPECT_EQ(BrushPointers[i], BrushPointers[2]) << i;
  EXPECT_EQ(BrushWidth(BrushPointers[15]), 2);
  // The brush repeats over the map, so this asks for column 1 of its single row, which is the
  // second tile.
  EXPECT_EQ(BrushTileAt(BrushPointers[15], 7, 9), 2);  // (7 mod 2, 9 mod 1)
  EXPECT_EQ(BrushTileAt(BrushPointers[0], 7, 9), 0);
  // The overlay and the territory grid start empty, with their borders.
  for (int32_t i = 0; i < MapWidth * MapHeight; ++i) ASSERT_EQ(SpfxMap[i], 0);
  // The territory grid is 20 cells wider and higher than the map, 42 x 42 here, and index 1763 is
  // its very last cell.
  EXPECT_EQ(ControlAreaMap[(22 + 20) * (22 + 20) - 1], 0);
  // -1 stands for a team without a start on this map; 0 would already name the first block.
  for (int32_t b : HQBlocks) EXPECT_EQ(b, -1);
  EXPECT_EQ(NumPreloadedHouses, 0);
}

TEST_F(MapTest, ObjectsGoIntoTheOverlay) {
  MapDesign d = OneBlock();
  d.objects = {
      {8, 8, kSpfxBigOak},              // 2 x 2
      {0, 0, 3},                        // a code no row knows: a tile for the pavers
      {3, 3, kTubeFoundationCode},      // skipped
      {12, 4, kSpfxLandmarkCode},       // kind 1, 2 x 2
      {2, 10, kSpfxOak},
      {0, 21, 0x2003},                  // a mirrored tile
  };
  Read(d);
  // An object read from the file is stored as variant 1 of its row.
  EXPECT_EQ(Overlay(8, 8), Row(kSpfxBigOak) * 5 + 1);
  // The position of an object is its lower right tile, so a 2 x 2 object at (8, 8) takes (7, 7) to
  // (8, 8) and leaves (9, 8) and (8, 6) free.
  for (int32_t y = 7; y <= 8; ++y)
    for (int32_t x = 7; x <= 8; ++x) EXPECT_EQ(Flag(x, y) & kMapFree, 0) << x << "," << y;
  EXPECT_NE(Flag(9, 8) & kMapFree, 0);
  EXPECT_NE(Flag(8, 6) & kMapFree, 0);
  // 0x8000 marks a cell that holds a plain tile in place of an object row, and the tile leaves its
  // ground free. The mirror bit is kept beside it: 0x2003 becomes 0xA003 further down.
  EXPECT_EQ(Overlay(0, 0), 0x8003);
  EXPECT_NE(Flag(0, 0) & kMapFree, 0);
  EXPECT_EQ(Overlay(3, 3), 0);
  EXPECT_EQ(Overlay(12, 4), kSpfxLandmarkRow * 5 + 1);
  EXPECT_EQ(Overlay(2, 10), Row(kSpfxOak) * 5 + 1);
  EXPECT_EQ(Overlay(0, 21), 0xA003);

  // Removing must clear the overlay cell and also give back the whole footprint, hence the look at
  // (7, 7), the corner farthest from the anchor.
  RemoveSpfxObject(8, 8);
  EXPECT_EQ(Overlay(8, 8), 0);
  EXPECT_NE(Flag(7, 7) & kMapFree, 0);
  PlaceSpfxObject(Row(kSpfxBigOak), 3, 1, 1);  // a footprint beyond the map is cut off
  EXPECT_EQ(Overlay(1, 1), Row(kSpfxBigOak) * 5 + 3);
  EXPECT_EQ(Flag(0, 0) & kMapFree, 0);
  // With 0 as the last argument the value goes into the overlay as it is; with 1 it carries
  // kOverlayShown until the falling object lands.
  SetTileObject(Row(kSpfxOak) * 5 + 2, 4, 4, 0);
  EXPECT_EQ(Overlay(4, 4), Row(kSpfxOak) * 5 + 2);
  SetTileObject(Row(kSpfxOak) * 5 + 2, 5, 4, 1);  // dropped by an animation object
  // The sum is worked out in 32 bits while a cell has 16, so it is cut to the cell's width before
  // the comparison.
  EXPECT_EQ(Overlay(5, 4), (Row(kSpfxOak) * 5 + 2 + kOverlayShown) & 0xFFFF);
  // ... that runs the object-drop script, which clears the mark once the object has landed.
  const OPPN* drop = nullptr;
  // The list has a record at each end that is no real object: the walk starts behind the head and
  // stops at the record without a next. Positions count 16 units to a tile, so tile (5, 4) is (80,
  // 64).
  for (const OPPN* rec = OppnList->next.get(); rec->next; rec = rec->next.get())
    if (rec->xpos == 5 * 16 && rec->ypos == 4 * 16) drop = rec;
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->seq_start, SeqEntryRef(SE_seqObjectDrop));
  EXPECT_EQ(drop->teamremap, 2);
}

TEST_F(MapTest, HeadquartersStartsNameTheirBlock) {
  MapDesign d = OneBlock();
  // The braces hold the words that follow a marker, the team first: 3 for the homebase, 0 for the
  // town hall, whose second word 0x1234 must not be taken for an object.
  d.objects = {{20, 20, static_cast<uint16_t>(HouseMarkerCode(kHouseHomebase1)), {3}},
               {20, 10, static_cast<uint16_t>(HouseMarkerCode(kHouseTownHall)), {0, 0x1234}},
               {20, 12, kSpfxOak}};
  Read(d);
  // HQBlocks is indexed by team and holds a block number. Both markers lie in block 0, the only
  // one, so two teams name it and team 1 keeps -1.
  EXPECT_EQ(HQBlocks[3], 0);
  EXPECT_EQ(HQBlocks[0], 0);
  EXPECT_EQ(HQBlocks[1], -1);
  // The pair after the team was skipped: the next entry of the column is read as an object.
  EXPECT_EQ(Overlay(20, 12), Row(kSpfxOak) * 5 + 1);
  // A marker only names a start; it leaves nothing in the overlay.
  EXPECT_EQ(Overlay(20, 10), 0);
  EXPECT_EQ(NumPreloadedHouses, 0);
}

TEST_F(MapTest, PreloadedPlotsAreMeasuredFromTheFence) {
  struct Case {
    int32_t facing;
    int32_t depth;  // along the facing, less 1
  };
  // The fence spans columns 5 to 14 and rows 6 to 13, so the extent less 1 is 9 or 7 depending on
  // the facing. The marker has to carry the one that fits its facing.
  const Case cases[] = {{0, 9}, {1, 7}, {2, 9}, {3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    MapDesign d = OneBlock();
    FencePlot(d);
    d.objects.push_back({11, 10, static_cast<uint16_t>(HouseMarkerCode(kHouseDiner1)),
                         {HouseInfo(c.depth, c.facing, 2), kTenantLevel2A}});
    Read(d);
    ASSERT_EQ(NumPreloadedHouses, 1);
    const HousePlot& p = PreloadedHouses[0];
    EXPECT_EQ(p.type, kHouseDiner1);
    EXPECT_EQ(p.facing, c.facing);
    EXPECT_EQ(p.onSite, 1);
    EXPECT_EQ(p.fromMap, 1);
    EXPECT_EQ(p.teamSlot, 2);
    EXPECT_EQ(p.tenant, kTenantLevel2A);
    EXPECT_EQ(p.width, 0);
    // The plot is anchored at the lower right corner of the fence, (14, 13), and the margins count
    // back from there to the marker at (11, 10): 3 each way.
    EXPECT_EQ(p.x, 14);
    EXPECT_EQ(p.y, 13);
    EXPECT_EQ(p.marginX, 3);
    EXPECT_EQ(p.marginY, 3);
    // Width and depth are stored less 1 and come from the fence, 14 - 5 and 13 - 6, so they are
    // the same for all four facings.
    EXPECT_EQ(p.plotW1, 9);
    EXPECT_EQ(p.plotD1, 7);
    // The next case reads a new map, so this one has to be released first.
    FreeMap();
  }
}

TEST_F(MapTest, HeadquartersPlotsSevenRowsIntoTheirBlockMoveBack) {
  MapDesign d = OneBlock();
  FencePlot(d, 8);  // the block's y0 is 1: the plot starts 7 rows in
  d.objects.push_back({11, 10, HouseMarkerCode(kHouseHomebase2), {HouseInfo(9, 0, 1), 17}});
  Read(d);
  ASSERT_EQ(NumPreloadedHouses, 1);
  const HousePlot& p = PreloadedHouses[0];
  EXPECT_EQ(p.y, 13);
  // The lower edge stays at row 13 while the house moves up five rows, from 10 to 5, which makes
  // the margin 8.
  EXPECT_EQ(p.marginY, 13 - (10 - 5));
  // The upper edge moves six rows, from 8 to 2, so the depth less 1 grows from 5 to 11.
  EXPECT_EQ(p.plotD1, 13 - (8 - 6));
  EXPECT_EQ(p.plotW1, 9);
}

TEST_F(MapTest, ARestoredGameReadsItsSlotInsteadOfTheObjects) {
  MapDesign d = OneBlock();
  d.objects = {{20, 20, HouseMarkerCode(kHouseHomebase1), {1}}, {5, 5, kSpfxOak}};
  Write("LEV01.DAT", d);
  // With this set the loader takes the map's contents from a saved slot. The test provides none,
  // so the load ends at the first read from it.
  RestorePending = 1;
  std::string log = ExpectFatal([] { LoadMap(0, 0); });
  // The flag is global and would turn the loads of later tests into restores.
  RestorePending = 0;
  EXPECT_EQ(log, "Error = Problem reading Flags[] from saved slot\n");
  // What the broken-off load left behind shows its order: the object stream was passed over, so
  // there is neither a start nor an oak, but the blocks had been found before the slot was opened.
  EXPECT_EQ(HQBlocks[1], -1);
  EXPECT_EQ(Overlay(5, 5), 0);
  EXPECT_EQ(NumHBlks, 1);  // the blocks are found all the same
}

// Faults of the file, each with the report it ends in.
TEST_F(MapTest, BadMapFilesEndTheGame) {
  const uint16_t hq = static_cast<uint16_t>(HouseMarkerCode(kHouseHomebase1));
  const uint16_t diner = static_cast<uint16_t>(HouseMarkerCode(kHouseDiner1));
  auto withObjects = [](std::vector<MapObject> objects) {
    MapDesign d = OneBlock();
    d.objects = std::move(objects);
    return tools::WriteMapFile(d);
  };
  // Changes a sound design before it is written, for faults that lie outside the object list.
  auto edit = [](const std::function<void(MapDesign&)>& change) {
    MapDesign d = OneBlock();
    change(d);
    return tools::WriteMapFile(d);
  };
  // 72 rings of 7 x 7.
  std::vector<std::string> many(8 * 8, std::string(8 * 9, '.'));
  // The rings stand 8 tiles apart and are 7 wide, so a strip of open ground keeps them from
  // joining into fewer blocks.
  for (int32_t by = 0; by < 8; ++by)
    for (int32_t bx = 0; bx < 9; ++bx)
      for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 7; ++x)
          many[static_cast<size_t>(by * 8 + y)][static_cast<size_t>(bx * 8 + x)] =
              (x == 0 || y == 0 || x == 6 || y == 6) ? '#' : 'o';
  // An object stream without its end mark.
  tools::Bytes stream;
  for (uint32_t w : {2u, 2u, static_cast<uint32_t>(kSpfxOak), 0xFFFFu}) tools::Put16(stream, w);
  tools::Bytes cut = Replaced(OneBlock(), {{"SPFX", stream}});

  struct Case {
    const char* name;
    tools::Bytes file;
    const char* log;
  };
  // Coordinates in the reports are hexadecimal: row 22, the first below the map, appears as 16,
  // and (10, 10) as 0xA,0xA. The text must match to the last character, so a case that fails for
  // another reason than its own is noticed.
  const Case cases[] = {
      {"missing chunk",
       tools::BuildChunkFile("MAPS", {{"CMAP", tools::Bytes(768)}, {"BLKS", tools::Bytes(256)}}),
       "Error = Attempt to find chunk BRSH failed.\n"},
      {"object stream cut", cut,
       "Error = Damaged map file TEST.DAT: the object stream runs past its chunk\n"},
      {"object outside the map", withObjects({{3, 22, kSpfxOak}}),
       "Error = SPFX error at 3:16 = offset 2\n"},
      {"object far outside", withObjects({{2, 2, kSpfxOak}, {0x1F, 5, kSpfxOak}}),
       "Error = SPFX error at 1f:5 = offset 6\n"},
      {"too many blocks", tools::WriteMapFile(tools::AsciiMap(many)),
       "Error = Too Many HouseBlocks in MAP\n"},
      {"tile out of range", edit([](MapDesign& d) { d.Tile(7, 7) = 4; }),
       "Error = Damaged map file TEST.DAT: tile 4 of the tile layer is beyond the 4 tiles\n"},
      {"brush tile out of range", edit([](MapDesign& d) { d.brushes[5].tiles[0] = 0x2009; }),
       "Error = Damaged map file TEST.DAT: tile 9 of a brush is beyond the 4 tiles\n"},
      {"code that is no tile", withObjects({{4, 4, 0x3A50}}),
       "Error = Damaged map file TEST.DAT: code 0x3A50 at 0x4,0x4 is no object and no tile\n"},
      {"no data under HQ", withObjects({{20, 20, hq}}), "Error = No data under HQ start\n"},
      {"HQ data at another y", withObjects({{20, 19, hq}, {20, 20, kSpfxOak}}),
       "Error = No data under HQ start\n"},
      {"illegal team", withObjects({{20, 20, hq, {5}}}), "Error = Illegal TEAM info under HQ\n"},
      {"house without data", withObjects({{10, 10, diner}}),
       "Error = House SPFX - no data 1 at 0xA,0xA\n"},
      {"house without tenant", withObjects({{10, 10, diner, {HouseInfo(5, 0, 1)}}}),
       "Error = House SPFX - no data 2 at 0xA,0xA\n"},
      {"house in an open plot", withObjects({{10, 10, diner, {HouseInfo(5, 0, 1), 14}}}),
       "Error = House SPFX - open plot at 0xA,0xA\n"},
      {"house of no team", edit([&](MapDesign& d) {
         FencePlot(d);
         // The fence is closed and the depth of 9 fits it, so the team number 5 is the only thing
         // left to object to.
         d.objects.push_back({11, 10, diner, {HouseInfo(9, 0, 5), 14}});
       }),
       "Error = Illegal TEAM info under house at 0xB,0xA\n"},
      {"plot past the map", edit([&](MapDesign& d) {
         FencePlot(d);
         // The same closed fence, but a depth of 60 leads beyond the 22 tiles of the map; the
         // loader reports that as an open plot too.
         d.objects.push_back({11, 10, diner, {HouseInfo(60, 0, 1), 14}});
       }),
       "Error = House SPFX - open plot at 0xB,0xA\n"},
      {"brush of no size", edit([](MapDesign& d) { d.brushes[3] = {0, 2, {}}; }),
       "Error = Damaged map file TEST.DAT: a brush has no size\n"},
      {"no brush", edit([](MapDesign& d) { d.brushes.clear(); }),
       "Error = Damaged map file TEST.DAT: there is no brush\n"},
      {"no tile graphics", edit([](MapDesign& d) { d.tiles.clear(); }),
       "Error = Damaged map file TEST.DAT: there are no tile graphics\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("TEST.DAT", c.file);
    EXPECT_EQ(ExpectFatal([] { ReadMapFile("TEST.DAT"); }), c.log);
    // A load that ends in a fault leaves behind what it had set up until then; it is released
    // before the next case reads its file.
    FreeMap();
  }
  // rfind from position 0 finds the text only at the very start, so this compares the beginning of
  // the report and leaves its rest open.
  EXPECT_EQ(ExpectFatal([] { ReadMapFile("MISSING.DAT"); }).rfind("Error = Error opening file", 0),
            0u);
}

TEST_F(MapTest, ShortChunksAreFaults) {
  MapDesign d = OneBlock();
  tools::Bytes mapd;
  tools::Put16(mapd, 22);
  tools::Put16(mapd, 22);
  // The full layer would be 4 + 2 x 484 = 972 bytes; two fewer leave out exactly the last tile.
  mapd.resize(4 + 2 * 22 * 22 - 2);
  struct Case {
    const char* name;
    std::vector<tools::Chunk> replace;
    const char* log;
  };
  // The palette lacks one of its 768 bytes and the flag layer one of its 484, so the checks are
  // tried right at their limit. Four zero bytes give a map of 0 x 0.
  const Case cases[] = {
      {"palette", {{"CMAP", tools::Bytes(767)}}, "the palette is short"},
      {"tile layer", {{"MAPD", mapd}}, "the tile layer is short"},
      {"map size", {{"MAPD", tools::Bytes(4)}}, "the map has no size"},
      {"flag layer", {{"EORD", tools::Bytes(22 * 22 - 1)}}, "the flag layer is short"},
      {"brushes", {{"BRSH", tools::Bytes{3, 0, 3, 0, 1, 0}}}, "the brushes run past their chunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("TEST.DAT", Replaced(d, c.replace));
    EXPECT_EQ(ExpectFatal([] { ReadMapFile("TEST.DAT"); }),
              std::string("Error = Damaged map file TEST.DAT: ") + c.log + "\n");
    FreeMap();
  }
}

TEST_F(MapTest, LoadMapBuildsTheLevelAndFreeMapReleasesIt) {
  MapDesign d = NineBlocks();
  // The blocks start at 1, 23 and 45 in both directions, so (42, 42) is the last corner of the
  // middle one, number 4 when counted row by row.
  d.objects = {{42, 42, static_cast<uint16_t>(HouseMarkerCode(kHouseHomebase1)), {1}}};
  Write("LEV01.DAT", d);
  MyTeam = kTeamGreen;
  TEAMS[kTeamGreen].Active = 1;
  TEAMS[kTeamGreen].Computer = 0;
  // Leftovers of an earlier level, none of them equal to what is expected after the load, so that
  // a value the load fails to set shows up.
  CurrHBlk = 7;
  VPmode = 3;
  CurrFunction = 2;
  TeamData[kTeamGreen].hqBlock = 5;

  LoadLevelMap(0, 1);
  EXPECT_EQ(CurrentMap, &MapTable[0]);
  ASSERT_EQ(NumHBlks, 9);
  EXPECT_EQ(HBlkList[0].nameText, 901);
  EXPECT_EQ(HQBlocks[1], 4);
  // Green's headquarters stands on the marked block; a block without houses is closed.
  EXPECT_EQ(TeamData[kTeamGreen].hqBlock, 4);
  EXPECT_EQ(HBlkList[4].owner, kTeamGreen);
  EXPECT_EQ(CurrHBlk, 4);
  for (int32_t b = 0; b < NumHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    if (!HBlkList[b].houses) {
      EXPECT_EQ(Flag(r.x0 + 5, r.y0 + 5), 0) << b;
    }
  }
  EXPECT_EQ(VPmode, 0);
  EXPECT_EQ(CurrFunction, 0);
  EXPECT_NE(OppnList, nullptr);

  FreeMap();
  // The baseline was taken in SetUp after the fixture's own allocations, so equality means that
  // the load's memory has all been given back.
  EXPECT_EQ(MemTotal, baseline_);
  EXPECT_EQ(MapFile, nullptr);
  EXPECT_EQ(HBlkList, nullptr);
  EXPECT_EQ(PoliceList, nullptr);
  EXPECT_EQ(SpfxMap, nullptr);
  EXPECT_EQ(ControlAreaMap, nullptr);
  EXPECT_EQ(OppnList, nullptr);
  EXPECT_EQ(OppnFreeCount, 480);
  EXPECT_EQ(LocalOppnFreeCount, 64);
  // FreeMap has set OppnList to null; the list is made again, as SetUp did, before TearDown
  // releases the map a second time.
  ResetOppnList();
}

// Start-up moves the team records into a block of its own; a new level clears that block.
TEST_F(MapTest, LoadMapClearsTheTeamRecordsInUse) {
  Write("LEV01.DAT", NineBlocks());
  std::vector<TeamRecord> block(kTeamRecords);
  TeamRecord* const before = TeamData;
  // From here on the records are reached through the pointer alone, so a load that cleared the
  // original table would leave the 5 and the flag below in place.
  TeamData = block.data();
  MyTeam = kTeamGreen;
  block[kTeamGreen].hqBlock = 5;
  block[2].flags = kTeamFlagGameEnded;

  LoadLevelMap(0, 1);
  EXPECT_EQ(CurrHBlk, block[kTeamGreen].hqBlock);
  EXPECT_EQ(block[2].flags, 0);
  FreeMap();
  // The vector ends with this test, so the pointer must go back to the old records or it would
  // dangle.
  TeamData = before;
}

TEST(StainTest, ChannelsAreScaledAndCapped) {
  uint8_t rgb[768] = {};
  rgb[0] = 200;  // red
  rgb[1] = 100;  // green
  rgb[2] = 64;   // blue
  uint8_t out[768];
  // Each channel is multiplied by 256 plus its change and divided by 256, rounding down: 200 x 320
  // / 256 = 250, 100 x 224 / 256 = 87.5, stored as 87, and 64 x 224 / 256 = 56.
  StainPalette(2, 1, rgb, out);  // red +64, green and blue -32
  EXPECT_EQ(out[0], 250);
  EXPECT_EQ(out[1], 87);
  EXPECT_EQ(out[2], 56);
  // 200 x 384 / 256 = 300 does not fit a byte and must stop at 255 rather than wrap round to 44.
  StainPalette(2, 3, rgb, out);  // red +128: capped
  EXPECT_EQ(out[0], 255);
  StainPalette(0, 3, rgb, out);
  EXPECT_EQ(out[1], 100);
}

}  // namespace
