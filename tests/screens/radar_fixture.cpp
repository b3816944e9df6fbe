/*
 * Builds a small city in memory owned by the test and points the game's map, tile and block
 * globals at it. SetUp makes the tile art and an all-grass map; a test may then call DrawMap with
 * its own rows and add blocks, houses and people. TearDown detaches the tiles and blocks before
 * the base fixture winds down.
 */
#include "world/step_counters.h"
#include "tests/screens/radar_fixture.h"

#include <cstring>

#include "city/house_ownership.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "screens/radar.h"
#include "screens/screen_state.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/oppn.h"

namespace testsupport {

namespace {
// The tiles of the art: 0 is blank, then one tile per kind, each a single palette index.
constexpr char kKinds[] = ".=~#";
constexpr uint8_t kKindColours[] = {40, 90, 150, 200};
}  // namespace

void RadarTest::SetUp() {
  EventsTest::SetUp();
  // The size of kKinds counts its closing zero, which makes room for blank tile 0: five tiles for
  // four kinds. Kind k fills tile k + 1, so '=' is tile 2 in colour 90.
  tileGraphics_.assign((std::size(kKinds)) * kTileBytes, 0);
  for (size_t k = 0; k + 1 < std::size(kKinds); ++k)
    std::memset(&tileGraphics_[(k + 1) * kTileBytes], kKindColours[k], kTileBytes);
  TileGraphics = tileGraphics_.data();
  // The map's colours: the interface colours of the same numbers.
  for (int32_t i = 0; i < kPaletteEntries; ++i) PaletteTable(1)[i] = PaletteTable(0)[i];
  TileCount = static_cast<int32_t>(std::size(kKinds));
  std::memset(blocks_, 0, sizeof blocks_);
  HBlkList = blocks_;
  NumHBlks = 0;
  ClearRadarEvents();
  DrawMap(std::vector<std::string>(kMapSize, std::string(kMapSize, '.')));
  ViewedHouse = nullptr;
  ViewedHouseID = 0;
  CurrHBlk = -1;
  SyncCount = 0;
  RadarZoom = kRadarZoomOut;
  // Must follow DrawMap, since the scale depends on the map's size.
  SetRadarScale(0);
}

void RadarTest::TearDown() {
  MapTiles = nullptr;
  TileGraphics = nullptr;
  TileCount = 0;
  HBlkList = nullptr;
  NumHBlks = 0;
  ClearRadarEvents();
  ViewedHouse = nullptr;
  CurrHBlk = 0;
  RadarZoom = kRadarZoomOut;
  RadarScale = RadarTileScale = RadarScrollMin = RadarScrollMax = RadarScroll = {};
  EventsTest::TearDown();
}

// Needs at least one row, all as long as the first, using just the characters of kKinds. The
// globals are set after the vectors are filled, as assign may move their storage.
void RadarTest::DrawMap(const std::vector<std::string>& rows) {
  MapHeight = static_cast<int32_t>(rows.size());
  MapWidth = static_cast<int32_t>(rows[0].size());
  mapTiles_.assign(static_cast<size_t>(MapWidth) * MapHeight, 0);
  flags_.assign(mapTiles_.size(), kMapFree | kMapBuildable);
  spfx_.assign(mapTiles_.size(), 0);
  for (int32_t y = 0; y < MapHeight; ++y)
    for (int32_t x = 0; x < MapWidth; ++x)
      mapTiles_[y * MapWidth + x] = static_cast<uint16_t>(std::strchr(kKinds, rows[y][x]) - kKinds + 1);
  MapTiles = mapTiles_.data();
  MapFlags = flags_.data();
  SpfxMap = spfx_.data();
  MapPitch = 2 * MapWidth;
}

int32_t RadarTest::Block(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t owner, int32_t price) {
  HBlk& b = blocks_[NumHBlks];
  b.number = NumHBlks + 1;
  b.rect = {x0, y0, x1, y1};
  b.owner = owner;
  b.price = price;
  b.nameText = 901 + NumHBlks;
  // The border is inclusive and not counted: 2..15 by 2..11 gives 12 * 8 = 96.
  b.area = (x1 - x0 - 1) * (y1 - y0 - 1);
  return NumHBlks++;
}

HOUSE* RadarTest::HouseOn(int32_t block, int32_t owner, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  HOUSE* h = House(owner, 20, x0, y0, x1, y1, x0, y1 + 1);
  h->hblk = block;
  // Full strength and low stress keep the house from blinking on the radar until a test changes
  // them.
  h->maxStrength = h->strength = 1000;
  h->tenantType = 14;
  h->stress = -1000;
  return h;
}

OPPN* RadarTest::Walker(int32_t type, int32_t team, int32_t x, int32_t y, uint32_t flags) {
  OPPN* p = Character(team, x, y);
  p->oppntype = type;
  p->flags |= flags;
  return p;
}

uint16_t RadarTest::Colour(int32_t n) { return PaletteTable(0)[n]; }

uint16_t RadarTest::RadarAt(int32_t px, int32_t py) {
  return WorkBuffer[(kRadarY + py) * kScreenWidth + kRadarX + px];
}

std::vector<uint16_t> RadarTest::RadarWindow() { return Pixels(kRadarX, kRadarY, kRadarSize, kRadarSize); }

}  // namespace testsupport
