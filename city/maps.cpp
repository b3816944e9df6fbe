/*
 * Loads a map and its level, and gives everything back afterwards. LoadMap resets the game state,
 * reads the map file into layers, brushes and overlay, then either builds the level or restores
 * the saved slot, as RestorePending says. The layers and brushes are not copied but point into the
 * loaded file, so they live until FreeMap. The object functions at the end keep the overlay, and
 * for placing and removing also the free flags, up to date during play.
 */
#include "city/maps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "behaviour/territory.h"
#include "city/estates.h"
#include "city/level_setup.h"
#include "city/game_state.h"
#include "city/house_blocks.h"
#include "city/map_file_internal.h"
#include "platform/spfx_types.h"
#include "world/cursor.h"
#include "world/team_data.h"
#include "platform/game_globals.h"
#include "platform/chunks.h"
#include "platform/directories.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/palettes.h"
#include "platform/sprites.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/level_objects.h"
#include "behaviour/character_life.h"
#include "world/script_image.h"

HousePlot* PreloadedHouses = nullptr;
int32_t NumPreloadedHouses = 0;
uint8_t MapPalette[768];
int32_t HQBlocks[kMapSlots] = {-1, -1, -1, -1, -1};
int32_t RestorePending = 0;
int32_t MissionStartSaved = 0;
int32_t fBuildingLevel = 0;
MapLoadHooks MapLoadCalls{};

namespace {

// Without an installed hook this returns 0, which the callers treat as a failed read.
int32_t LoadSavedSlot(int32_t slot, int32_t mask) {
  return MapLoadCalls.loadSlot ? MapLoadCalls.loadSlot(slot, mask) : 0;
}

constexpr size_t kBrushPointerBytes = kBrushSlots * sizeof(const uint16_t*);

// These sizes are worked out again when the memory is freed, so MapWidth and MapHeight must not
// change between the two.
size_t OverlayBytes() { return 2 * static_cast<size_t>(MapWidth) * MapHeight; }
size_t ControlBytes() {
  return static_cast<size_t>(MapWidth + 2 * kControlBorder) * (MapHeight + 2 * kControlBorder);
}

// The brush chunk: every brush must fit, have a size, and name tiles that exist.
void ReadBrushes(const ChunkData& brsh) {
  const size_t words = brsh.length / 2;
  const auto* w = reinterpret_cast<const uint16_t*>(brsh.data);
  BrushPointers = static_cast<const uint16_t**>(MemAlloc(kBrushPointerBytes, "brush pointers"));
  if (!BrushPointers) FatalError("Not enough memory for brush pointers", 0);
  int32_t count = 0;
  size_t at = 0;
  for (;;) {
    // Each brush has two words of size and then its tiles, so a 2 by 3 brush takes 8 words. Both
    // size words must be there before they are read.
    if (at + 2 > words) MapFileFault("the brushes run past their chunk");
    uint16_t bw = w[at], bh = w[at + 1];
    // A size of 0 by 0 ends the list; a single zero is damage.
    if (bw == 0 && bh == 0) break;
    if (bw == 0 || bh == 0) MapFileFault("a brush has no size");
    size_t tiles = static_cast<size_t>(bw) * bh;
    // Compared by subtraction, which cannot wrap because at + 2 was already found to be within
    // `words`.
    if (tiles > words - at - 2) MapFileFault("the brushes run past their chunk");
    for (size_t i = 0; i < tiles; ++i) CheckTileNumber(w[at + 2 + i], "a brush");
    // Brushes beyond the last slot are still checked and counted, but get no pointer.
    if (count < kBrushSlots) BrushPointers[count] = w + at;
    ++count;
    at += 2 + tiles;
  }
  if (count == 0) MapFileFault("there is no brush");
  // The unused slots repeat the last brush, so LayGroundTile finds a brush in any slot within
  // range.
  for (int32_t i = count; i < kBrushSlots; ++i) BrushPointers[i] = BrushPointers[count - 1];
}

// The order matters: TileCount comes from the graphics and is needed to check the brushes and the
// tile layer, and the map size is needed to check the flag layer.
void ReadLayers() {
  ChunkData cmap = FindChunkIn(MapFile, LoadedSize(MapFile), "CMAP", MapFileName);
  if (cmap.length < sizeof MapPalette) MapFileFault("the palette is short");
  std::memcpy(MapPalette, cmap.data, sizeof MapPalette);

  ChunkData blks = FindChunkIn(MapFile, LoadedSize(MapFile), "BLKS", MapFileName);
  // Tiles beyond the highest number the mask can hold could not be named, so they are not counted.
  TileCount = static_cast<int32_t>(std::min<uint32_t>(blks.length / kTileBytes, kTileNumberMask + 1));
  if (TileCount == 0) MapFileFault("there are no tile graphics");
  TileGraphics = const_cast<uint8_t*>(blks.data);
  // Tile 0 is blanked, whatever the file holds for it.
  std::memset(TileGraphics, 0, kTileBytes);

  ReadBrushes(FindChunkIn(MapFile, LoadedSize(MapFile), "BRSH", MapFileName));

  ChunkData mapd = FindChunkIn(MapFile, LoadedSize(MapFile), "MAPD", MapFileName);
  if (mapd.length < 4) MapFileFault("the map size is missing");
  uint16_t size[2];
  std::memcpy(size, mapd.data, 4);
  MapWidth = size[0];
  MapHeight = size[1];
  if (MapWidth == 0 || MapHeight == 0) MapFileFault("the map has no size");
  const size_t cells = static_cast<size_t>(MapWidth) * MapHeight;
  if ((mapd.length - 4) / 2 < cells) MapFileFault("the tile layer is short");
  // The tiles start behind the two size words and are changed in place, in the loaded file.
  MapTiles = reinterpret_cast<uint16_t*>(const_cast<uint8_t*>(mapd.data) + 4);
  MapPitch = 2 * MapWidth;
  for (size_t i = 0; i < cells; ++i) {
    // 0xFFFF stands for no tile and becomes the blank tile 0; this has to happen before the check.
    if (MapTiles[i] == 0xFFFF) MapTiles[i] = 0;
    CheckTileNumber(MapTiles[i], "the tile layer");
  }

  ChunkData eord = FindChunkIn(MapFile, LoadedSize(MapFile), "EORD", MapFileName);
  if (eord.length < cells) MapFileFault("the flag layer is short");
  MapFlags = const_cast<uint8_t*>(eord.data);
}

void RestoreSavedGame() {
  struct Step {
    int32_t mask;
    const char* failure;
  };
  static constexpr Step kSteps[] = {
      {0x10, "Problem reading Flags[] from saved slot"},
      {0x20, "Problem reading MAPS from saved slot"},
      {0x40, "Problem reading TeamData[] from saved slot"},
      {0x80, "Problem reading HOUSE buffers from saved slot"},
      {0x100, "Problem reading OPPN buffers from saved slot"},
      {0x200, "Problem reading HBlkList[] from saved slot"},
      {0x400, "Problem reading TubeList[] from saved slot"},
      {0x800, "Problem reading pMessages[] from saved slot"},
  };
  // Each mask asks for one part of slot 0, and the first part that fails ends the load with its
  // own message.
  for (const Step& step : kSteps)
    if (!LoadSavedSlot(0, step.mask)) FatalError(step.failure, 0);
}

void BuildLevel() {
  ResetOppnList();
  CreateOPPNs1();
  CreateHouseList();
  CentreViewOnEstate(TeamData[MyTeam].hqBlock);
  // Runs once the houses exist, as a block with no houses or a negative owner is closed.
  for (int32_t b = 0; b < NumHBlks; ++b)
    if (!HBlkList[b].houses || HBlkList[b].owner < 0) DisableEstate(b);
  CreateStartingChars();
}

}  // namespace

// Fills two lookups per stain and level, the stained palette and a darkened one right after it.
// Stain 2 at level 1 takes numbers 19 and 20.
void StainPalettes() {
  uint8_t stained[768];
  for (int32_t s = kStainRows - 1; s >= 0; --s)
    for (int32_t l = 0; l < kStainLevels; ++l) {
      StainPalette(s, l, MapPalette, stained);
      PaletteToLookup(stained, 8 * s + 1 + 2 * l);
      DarkenPalette(8 * s + 1 + 2 * l, 8 * s + 2 + 2 * l);
    }
}

// Scales each colour channel by (256 + k) / 256, with k growing by level; row 0 changes nothing.
// For row 1 at level 1, k is -32 for red and 48 for green, so a value of 100 becomes 87 and 118.
// The cap at 255 keeps bright values from wrapping in the byte.
void StainPalette(int32_t row, int32_t level, const uint8_t* rgb, uint8_t* out) {
  static constexpr int32_t kStain[kStainRows][3] = {
      {0, 0, 0}, {-16, 24, -16}, {32, -16, -16}, {-12, -12, 32}, {24, 24, -16}, {0, 32, 32}};
  for (int32_t i = 0; i < 768; ++i) {
    int32_t k = (level + 1) * kStain[row][i % 3];
    out[i] = static_cast<uint8_t>(std::min(255, rgb[i] * (256 + k) / 256));
  }
}

// The layers give the map size for the allocations, and the house blocks must exist before the
// object stream, which looks blocks up. The headquarters and house lists are reset before the
// stream fills them.
void ReadMapFile(const char* name) {
  std::snprintf(MapFileName, sizeof MapFileName, "%s", name);
  MapFile = static_cast<uint8_t*>(LoadFile(DataDir, name, nullptr, 0));
  ReadLayers();
  CreateHouseBlocks();

  SpfxMap = static_cast<uint16_t*>(MemAlloc(OverlayBytes(), "spfx map"));
  if (!SpfxMap) FatalError("Not enough memory for Overlay Map", 0);
  ControlAreaMap = static_cast<uint8_t*>(MemAlloc(ControlBytes(), "Control area map"));
  if (!ControlAreaMap) FatalError("Not enough memory for Control map", 0);

  // The sites of the map before are no part of this one.
  NumTubeSites = 0;
  std::fill(std::begin(TubeList), std::end(TubeList), TubeSite{});
  for (int32_t& b : HQBlocks) b = -1;
  NumPreloadedHouses = 0;
  ChunkData spfx = FindChunkIn(MapFile, LoadedSize(MapFile), "SPFX", MapFileName);
  // A game being restored takes its maps and houses from the saved slot, so the objects are not
  // placed from the file.
  if (!RestorePending) ReadObjectStream(spfx);
}

// RestorePending must be set before the call. ResetGameState comes first because it selects
// CurrentMap, which the next two calls read.
void LoadMap(int32_t level, int32_t newGame) {
  LevelNo = level;
  ResetGameState(newGame);
  LoadMapSprites(CurrentMap->spriteFiles);
  ReadMapFile(CurrentMap->mapFile);

  if (RestorePending)
    RestoreSavedGame();
  else
    BuildLevel();

  CurrOppn = nullptr;
  // The last part of the slot is read only after all the others, as a check that the data stayed
  // in step.
  if (RestorePending && !LoadSavedSlot(0, 0xC000)) FatalError("Saved data out of sync at end", 0);

  StainPalettes();
  BuildTerritory();
}

void FreeMap() {
  OppnList = nullptr;
  CursorOppn = nullptr;
  if (OppnArea) {
    // A set bit marks a free slot, so the whole pool is handed back, and both counts are set to
    // match.
    for (uint32_t& word : OppnArea->freeBits) word = 0xFFFFFFFFu;
    OppnFreeCount = static_cast<int32_t>(kSharedSlots);
    LocalOppnFreeCount = static_cast<int32_t>(kLocalSlots);
  }
  // This also frees the tiles, flags, graphics and brush data inside the file, so the pointers to
  // them are cleared.
  FreeFile(MapFile);
  MapFile = nullptr;
  MapTiles = nullptr;
  MapFlags = nullptr;
  TileGraphics = nullptr;
  TileCount = 0;
  FreeHouseBlocks();
  EmptyHousePool();
  // The sizes passed here depend on the map size and the house count, so both are zeroed only
  // after the memory is freed.
  if (ControlAreaMap) MemFree(ControlAreaMap, ControlBytes());
  if (SpfxMap) MemFree(SpfxMap, OverlayBytes());
  if (BrushPointers) MemFree(BrushPointers, kBrushPointerBytes);
  if (PreloadedHouses)
    MemFree(PreloadedHouses, static_cast<size_t>(NumPreloadedHouses) * sizeof(HousePlot));
  ControlAreaMap = nullptr;
  SpfxMap = nullptr;
  BrushPointers = nullptr;
  PreloadedHouses = nullptr;
  NumPreloadedHouses = 0;
  // No map: nothing lies on it.
  MapWidth = MapHeight = 0;
  FreeMapSprites();
}

// The cell stores row * 5 + variant, so row 12 with variant 1 is 61; a variant above 4 would read
// back as the next row. The object covers cells back from (x, y): width 3 and depth 2 at (10, 10)
// take x 8 to 10 and y 9 to 10, cut off at the map edge.
void PlaceSpfxObject(int32_t row, int32_t variant, int32_t x, int32_t y) {
  if (!OnMap(x, y) || row <= 0 || row >= kSpfxRows) return;
  SpfxMap[y * MapWidth + x] = static_cast<uint16_t>(row * 5 + variant);
  const SpfxType& t = SpfxTypes[static_cast<size_t>(row)];
  for (int32_t fy = std::max(0, y - t.depth + 1); fy <= y; ++fy)
    for (int32_t fx = std::max(0, x - t.width + 1); fx <= x; ++fx)
      MapFlags[fy * MapWidth + fx] &= ~kMapFree;
}

void RemoveSpfxObject(int32_t x, int32_t y) {
  if (!OnMap(x, y)) return;
  uint16_t& cell = SpfxMap[y * MapWidth + x];
  // Dividing by 5 gives the row back whatever the variant. Values from kOverlayHouse up are no
  // objects: their cell is cleared, but no flags are freed.
  int32_t row = cell < kOverlayHouse ? cell / 5 : 0;
  cell = 0;
  if (row <= 0 || row >= kSpfxRows) return;
  const SpfxType& t = SpfxTypes[static_cast<size_t>(row)];
  for (int32_t fy = std::max(0, y - t.depth + 1); fy <= y; ++fy)
    for (int32_t fx = std::max(0, x - t.width + 1); fx <= x; ++fx)
      MapFlags[fy * MapWidth + fx] |= kMapFree;
}

// Writes the overlay value as given and leaves the free flags alone, unlike PlaceSpfxObject.
void SetTileObject(int32_t value, int32_t x, int32_t y, int32_t animate) {
  if (!OnMap(x, y)) return;
  uint16_t& cell = SpfxMap[y * MapWidth + x];
  cell = static_cast<uint16_t>(value);
  if (!animate) return;
  int32_t row = value / 5;
  if (value <= 0 || value >= kOverlayHouse || row >= kSpfxRows) return;
  // When no drop animation can be made, the cell simply keeps the plain value. Otherwise the
  // animation takes the sprite of the row and the variant as its remap, and the cell is raised by
  // kOverlayShown.
  if (OPPN* drop = NewAnimOppnAt(x * 16, y * 16, SeqEntryRef(SE_seqObjectDrop))) {
    drop->frameno = static_cast<uint32_t>(SpfxTypes[static_cast<size_t>(row)].sprite) + 0x4000000u;
    drop->teamremap = value % 5;
    cell = static_cast<uint16_t>(cell + kOverlayShown);
  }
}
