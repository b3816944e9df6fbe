// The sprite and tile printers: they put bank frames, composite sprites and map tiles into the
// work buffer or the map buffer, clipped to the clip window and tested pixel by pixel against the
// priority map (one depth byte per pixel of the map view; bit 0 marks a shadowed pixel). Every
// sprite print reports the rectangle it covered to the restore list. Main thread only; nothing is
// allocated while printing.
#pragma once

#include <cstdint>

#include "platform/screen_buffers.h"

// The clip window in target coordinates; right and bottom are exclusive.
struct ClipRect {
  int32_t left, right, top, bottom;
};
extern ClipRect ClipWindow;

// The print target: the work buffer (800-pixel rows) or the map buffer (832-pixel rows), and the
// target position of priority-map pixel (0, 0). Set by SetClipWindow (platform/clip_window.h).
struct PrintTarget {
  int32_t toMap;
  int32_t width, height;  // of the buffer; its rows are `width` pixels
  int32_t priorityX, priorityY;
};
extern PrintTarget DrawTarget;
// The buffer the target names.
inline uint16_t* TargetBuffer() { return DrawTarget.toMap ? MapBuffer : WorkBuffer; }

// Print state, set by the caller before a print.
extern int32_t DrawDepth;        // depth of the next print, in map depth units
extern int32_t WritePriority;    // the print raises the priority map
extern int32_t NoDepthTest;      // the print ignores the priority map
extern int32_t SpriteRemap;      // colour set of the team-coloured tables; back to 1 after a print
extern int32_t SpritePaletteShift;  // bytes added to the table (512: the next one); back to 0
extern int32_t SpriteIdOffset;   // added to composite parts whose id carries the frame-offset flag

// A drawn frame's rectangle after clipping.
struct PrintedRect {
  int32_t x, y, w, h;
};

// Draws a sprite id (a bank frame or a composite) with its anchor at (x, y) at the priority of
// DrawDepth; returns the restore-list entry of what it covered, or nullptr when nothing was drawn.
// A composite number beyond CompositeCount records "Attempt to print illegal frame no." as the
// pending error and draws nothing.
REGN* PrintSprite(int32_t id, int32_t x, int32_t y);
// Draws one bank frame at print priority `priority`; true with the covered rectangle when it drew.
bool PrintFrame(int32_t id, int32_t x, int32_t y, int32_t priority, PrintedRect* covered);

// Map tiles: 256 palette indexes in an isometric diamond of 15 rows (4, 8, ... 32, ... 8, 4
// pixels) covering columns x - 14 to x + 17 and rows y to y + 14. Tile id bits 0-12 select the
// tile, 0x2000 mirrors it, 0x4000 flips it.
constexpr int32_t kTileBytes = 256;
constexpr int32_t kTileRows = 15;
constexpr uint32_t kTileMirror = 0x2000;
constexpr uint32_t kTileFlip = 0x4000;
// The current map's tile graphics, 256 bytes a tile, and their count (the map loader owns them),
// and the table a tile is drawn through (set by the caller per map cell; the darkened colour of
// index i is entry 256 + i).
extern uint8_t* TileGraphics;
extern int32_t TileCount;
extern const uint16_t* TilePalette;

// Draws a tile into the map buffer, with no depth test and no clip window (only the buffer's own
// edges limit it).
void PrintTile(int32_t x, int32_t y, int32_t tileId);
// The same, limited to columns left to right - 1 and rows top to bottom - 1 of the map buffer.
void PrintTileIn(int32_t x, int32_t y, int32_t tileId, const ClipRect& limit);
// Draws a tile into the print target (the work buffer) where the priority map lies below the low
// byte of 2 x (DrawDepth / 4), darkened over shadowed pixels. The priority map is not written.
void PrintTileMasked(int32_t x, int32_t y, int32_t tileId);

// What a print of a sprite id at (x, y) at depth `depth` would cover, without drawing: the union
// of its frames' whole rectangles in target coordinates (no clipping), and whether any of its
// priorities is cut off at a limit (the depth beyond its cap, a frame's priority outside 0-255,
// or a column priority held at 0), so that moving the print up or down does not move every
// priority it writes by the same amount. False when it would draw nothing.
struct SpriteExtent {
  int32_t left, top, right, bottom;  // right and bottom exclusive
  bool depthCapped;
};
bool MeasureSprite(int32_t id, int32_t x, int32_t y, int32_t depth, SpriteExtent* extent);
