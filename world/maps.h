// The layers of a level's map (loading it: city/maps.h). A map file ("LEV01.DAT" ...) is a chunk
// file:
//
//   "CMAP"  768 bytes, the map palette
//   "BLKS"  the tile graphics, 256 bytes a tile (tile 0 is blanked at load)
//   "BRSH"  brushes {u16 w, u16 h, u16 tile[w x h]}, ended by w = h = 0
//   "MAPD"  u16 W, u16 H, u16 tile[W x H] (0xFFFF reads as 0)
//   "EORD"  u8 flags[W x H]
//   "SPFX"  the object stream: columns {x, entries {y, code} up to y 0xFFFF}, ended by x 0xFFFF;
//           a house marker is followed by its data as further entries at the same y
//
// Every layer is indexed [y x W + x]; the tile and flag layers live in the loaded file.
#pragma once

#include <cstdint>

#include "platform/printers.h"

// Flag bits of MapFlags after loading.
constexpr uint8_t kMapOpen = 0x01;       // open ground outside the house blocks
constexpr uint8_t kMapBorder = 0x02;     // house-block border
constexpr uint8_t kMapBuildable = 0x04;  // an estate's or a plot's interior
constexpr uint8_t kMapBuilt = 0x08;      // built or blocked
constexpr uint8_t kMapFree = 0x10;       // free of objects
constexpr uint8_t kMapHouse = 0x20;      // a house footprint
constexpr uint8_t kMapNearVoid = 0x40;   // next to a cell that is nothing at all
constexpr uint8_t kMapFenceMark = 0x80;  // cleared where a fence piece is laid

// Overlay values of SpfxMap: 0 empty, row x 5 + variant below kOverlayHouse, a house's front
// corner from kOverlayHouse, a map code no row knows from kOverlayCode; kOverlayShown is added
// while an animation object shows the cell.
constexpr uint16_t kOverlayHouse = 0x6000;
constexpr uint16_t kOverlayCode = 0x8000;
constexpr uint16_t kOverlayShown = 0xC000;

// Tile numbers: bits 0-12 the tile, 0x2000 mirrored, 0x4000 flipped (the tile printer's format,
// kTileBytes a tile).
constexpr uint16_t kTileNumberMask = 0x1FFF;

// Brushes with a fixed use; the others are the house types' ground brushes.
constexpr int32_t kBrushSlots = 16;
enum BrushNumber : int32_t {
  kBrushSiteFootprint = 0,
  kBrushBuilding = 1,
  kBrushLetPlot = 2,
  kBrushEmptyPlot = 3,
  kBrushYard = 4,
  kBrushPublic = 5,
  kBrushFoundations = 6,
  kBrushBorderRing = 7,  // two rows of 20 tiles: 4 corners, then 4 tiles for each side
  kBrushHeadquarters = 8,
  kBrushBorderBand = 9,
  kBrushAbode = 10,
  kBrushTownHall = 11,
  kBrushFlies = 12,
  kBrushFlooded = 13,
  kBrushPark = 14,
  kBrushEstate = 15,
};

// A brush is u16 words in the map file: width, height, then the tiles row by row.
inline int32_t BrushWidth(const uint16_t* brush) { return brush[0]; }
inline int32_t BrushHeight(const uint16_t* brush) { return brush[1]; }
// The tile of a brush laid by absolute position.
inline uint16_t BrushTileAt(const uint16_t* brush, int32_t x, int32_t y) {
  return brush[2 + (y % brush[1]) * brush[0] + x % brush[0]];
}

extern uint8_t* MapFile;  // the loaded map file
extern int32_t MapWidth;
extern int32_t MapHeight;
extern int32_t MapPitch;  // bytes of a row of MapTiles
extern uint16_t* MapTiles;
extern uint8_t* MapFlags;
extern uint16_t* SpfxMap;
// The territory grid: (W + 20) x (H + 20) cells, a border of 10 on every side.
extern uint8_t* ControlAreaMap;
constexpr int32_t kControlBorder = 10;
// TileGraphics and TileCount (platform/printers.h) describe the file's tile chunk.
extern const uint16_t** BrushPointers;
inline bool OnMap(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight;
}
