#include "world/map_view.h"

#include <algorithm>
#include <cstring>

#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "platform/spfx_types.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/frame_map.h"
#include "platform/mouse.h"
#include "platform/palettes.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"
#include "platform/sprites.h"
#include "platform/clip_window.h"
#include "world/map_view_internal.h"

int32_t Xorigin = 0;
int32_t Yorigin = 0;
int32_t GameWindowMode = 1;
bool (*MapShowsEstateMarkers)() = nullptr;
int32_t MapDirty = 0;
int32_t ScreenOriginX = 0;
int32_t ScreenOriginY = 0;

namespace map_view {
RenderedView Rendered;
}

using namespace map_view;

namespace {

static_assert(kEstateMarker == 0xA6007);

constexpr uint8_t kEdgePriority = 0xFE;
// The house states from which a house stands on the map (below it is a building site).
constexpr int32_t kStandingState = 2;
constexpr int32_t kPicketColours = 5;

// The block the last estate marker was coloured for.
int32_t lastMarkerBlock = 0;

}  // namespace

bool map_view::EstateMarkersShown() { return MapShowsEstateMarkers && MapShowsEstateMarkers(); }

// Selects the table that tints the ground of (tx, ty) by its territory byte; a cell outside the
// territory grid keeps the table selected last, and a byte whose table does not exist draws with
// table 1.
void map_view::SelectTilePalette(int32_t tx, int32_t ty) {
  if (!ControlAreaMap || !PaletteTables) return;
  const int32_t gx = tx + kControlBorder, gy = ty + kControlBorder;
  const int32_t pitch = MapWidth + 2 * kControlBorder;
  if (gx < 0 || gy < 0 || gx >= pitch || gy >= MapHeight + 2 * kControlBorder) return;
  int32_t table = 2 * ControlAreaMap[gy * pitch + gx] + 1;
  TilePalette = PaletteTable(table < kPaletteTableCount ? table : 1);
}

namespace {

// A plot that can still be built on: flag 0x04 set and 0x08 clear.
bool BuildablePlot(int32_t tx, int32_t ty) {
  return OnMap(tx, ty) && MapFlags &&
         (MapFlags[ty * MapWidth + tx] & (kMapBuildable | kMapBuilt)) == kMapBuildable;
}

// The owner of the house block that holds (tx, ty): the block found last when the tile lies
// strictly inside it, else the first block that holds it, else the first block.
int32_t MarkerOwner(int32_t tx, int32_t ty) {
  if (!HBlkList || NumHBlks <= 0) return -1;
  if (lastMarkerBlock >= 0 && lastMarkerBlock < NumHBlks) {
    const HBlkRect& r = HBlkList[lastMarkerBlock].rect;
    if (r.x0 < tx && tx < r.x1 && r.y0 < ty && ty < r.y1) return HBlkList[lastMarkerBlock].owner;
  }
  lastMarkerBlock = std::max(FindHBlk(tx, ty), 0);
  return HBlkList[lastMarkerBlock].owner;
}

void PrintEstateMarker(int32_t tx, int32_t ty, int32_t x, int32_t y, int32_t depth) {
  DrawDepth = depth;
  SpriteRemap = MarkerOwner(tx, ty);
  PrintSprite(kEstateMarker, x, y);
}

// Depth 2 x (row / 4) under every view row, 0xFE in the margins around the view.
void ResetPriorityMap(int32_t w, int32_t h) {
  for (int32_t row = 0; row < h; ++row) {
    uint8_t* line = PriorityMap + static_cast<ptrdiff_t>(kMarginY + row) * kMapBufferWidth;
    std::memset(line, kEdgePriority, kMarginX);
    std::memset(line + kMarginX, 2 * (row / 4), static_cast<size_t>(w));
    std::memset(line + kMarginX + w, kEdgePriority, kMarginX);
  }
  for (int32_t row = 0; row < kMarginY; ++row) {
    std::memset(PriorityMap + static_cast<ptrdiff_t>(row) * kMapBufferWidth, kEdgePriority,
                static_cast<size_t>(w + 2 * kMarginX));
    std::memset(PriorityMap + static_cast<ptrdiff_t>(kMarginY + h + row) * kMapBufferWidth,
                kEdgePriority, static_cast<size_t>(w + 2 * kMarginX));
  }
}

}  // namespace

// The ground: rows 8 pixels apart from the origin tile, odd rows shifted 16 pixels right. Cells
// off the map show tile 0.
void map_view::DrawGround(int32_t w, int32_t h, const ClipRect* limit) {
  if (!TilePalette && PaletteTables) TilePalette = PaletteTable(1);
  ForGroundCells(Xorigin, Yorigin, w, h, [limit](int32_t tx, int32_t ty, int32_t px, int32_t py) {
    // A tile covers columns px - 14 to px + 17 and 15 rows.
    if (limit && (px + 18 <= limit->left || px - 14 >= limit->right || py + 15 <= limit->top ||
                  py >= limit->bottom))
      return;
    int32_t tile = 0;
    if (OnMap(tx, ty) && MapTiles) {
      SelectTilePalette(tx, ty);
      tile = MapTiles[ty * MapWidth + tx];
    }
    if (limit)
      PrintTileIn(px, py, tile, *limit);
    else
      PrintTile(px, py, tile);
  });
}

namespace {

// The estate agent's markers on every plot that can still be built on, half a row up from the
// ground rows, so the row parities are exchanged.
void DrawEstateMarkers(int32_t x, int32_t y, int32_t w, int32_t h) {
  int32_t rowX = Xorigin, rowY = Yorigin - 1;
  for (int32_t r = 0; r <= 2 * (h / 16) + 2; ++r) {
    const bool odd = (r & 1) != 0;
    for (int32_t i = 0; i <= w / 32 + 1; ++i) {
      const int32_t tx = rowX + i, ty = rowY - i;
      if (BuildablePlot(tx, ty))
        PrintEstateMarker(tx, ty, (odd ? x + 2 : x + 18) + 32 * i, y - 33 + 8 * r, kMarkerDepth);
    }
    if (odd)
      ++rowX;
    else
      ++rowY;
  }
}

}  // namespace

bool map_view::OverlaySprite(uint16_t v, int32_t* id) {
  int32_t sprite = 0, altOffset = 0;
  if (v < kOverlayHouse) {
    const int32_t row = v / 5;
    if (row < 1 || row >= kSpfxRows) return false;
    const SpfxType& type = SpfxTypes[static_cast<size_t>(row)];
    SpriteRemap = v % 5;
    sprite = type.sprite;
    altOffset = type.sprite2 - type.sprite;
  } else {
    const int32_t slot = v - kOverlayHouse;
    if (slot >= static_cast<int32_t>(kHouseSlots)) return false;
    const HOUSE* house = HouseSlot(slot);
    if (!house || house->state < kStandingState || house->type < 0 || house->type >= kHouseTypeCount)
      return false;
    sprite = HOUSES[static_cast<size_t>(house->type)].picture;
    if (house->flags & kHouseHeadquarters)
      SpriteRemap = house->owner;
    else if (house->picketTime)
      SpriteRemap = kPicketColours;
    altOffset = kAltViewFrameOffset;
  }
  if (AltBuildingView) {
    sprite = static_cast<int32_t>(static_cast<uint32_t>(sprite) | kPrintFrameOffset);
    SpriteIdOffset = altOffset;
  }
  *id = sprite;
  return true;
}

// Each overlay value at its tile's front corner, at the depth of its row.
void map_view::DrawOverlay(int32_t w, int32_t h) {
  if (!SpfxMap) return;
  ForOverlayCells(Xorigin, Yorigin, w, h, [](int32_t tx, int32_t ty, int32_t px, int32_t py) {
    const uint16_t v = SpfxMap[ty * MapWidth + tx];
    int32_t sprite;
    if (v == 0 || v >= kOverlayCode || !OverlaySprite(v, &sprite)) return;
    DrawDepth = py - 6;
    PrintSprite(sprite, px, py);
    SpriteIdOffset = 0;
  });
  DrawDepth = 8 * (OverlayLastRow(h) + 2) - 6;  // as the last row leaves it
}

void map_view::CheckNotLoading(const char* message) {
  if (FileLoadDepth.load() > 0) FatalError(message, 0);
  if (Mouse) ReadMouse(Mouse);
}

void map_view::SetScreenOrigin() {
  ScreenOriginX = 16 * (Xorigin - Yorigin);
  ScreenOriginY = (16 * (Xorigin + Yorigin) + 16) / 2;
}

void map_view::FinishRendering(int32_t x, int32_t y, int32_t w, int32_t h) {
  RedrawRequest = 1;
  MapDirty = 0;
  WritePriority = 0;
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
  Rendered = {!EstateMarkersShown(), x, y, w, h, Xorigin, Yorigin, AltBuildingView, MapScroll,
              MapBufferWrites, MapBuffer};
  CheckNotLoading("Interrupts for Mouse during DrawScreen2()");
}

void DrawScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!MapBuffer || !PriorityMap || !WorkBuffer) return;
  const int32_t w = std::clamp(width, 0, kMaxViewWidth);
  const int32_t h = std::clamp(height, 0, kMaxViewHeight);
  ResetPriorityMap(w, h);
  SetScreenOrigin();
  DrawGround(w, h, nullptr);

  DrawDepth = kMarkerDepth;
  CheckNotLoading("Interrupts for Mouse during DrawScreen()");
  SetClipWindow(kMarginX, kMarginY, w, h, 1);
  if (EstateMarkersShown()) DrawEstateMarkers(x, y, w, h);
  WritePriority = 1;
  DrawOverlay(w, h);

  CopyMapToWork(x, y, w, h);
  FinishRendering(x, y, w, h);
}

void MarkMapBlock(int32_t tx, int32_t ty, int32_t mark) {
  if (!MapTiles || !OnMap(tx, ty)) return;
  RedrawMapBlock(MapTiles[ty * MapWidth + tx], tx, ty, 0, 1);
  if (!mark || GameWindowMode) return;
  const int64_t sx = 16 * ((int64_t{tx} - ty) - (int64_t{Xorigin} - Yorigin));
  const int64_t sy = 8 * ((int64_t{tx} + ty) - (int64_t{Xorigin} + Yorigin));
  if (sx < 0 || sy < 0 || sx > ViewRect.width || sy > ViewRect.height) return;
  const uint8_t* frame = GetSpriteFrame(mark);
  if (!frame) return;
  const FrameHeader header = ReadFrameHeader(frame);
  // The block's centre on the screen; the mark's box is centred there.
  const int32_t cx = ViewRect.x + static_cast<int32_t>(sx), cy = ViewRect.y + static_cast<int32_t>(sy);
  SetClipWindow(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height, 0);
  DrawDepth = static_cast<int32_t>(sy) + 8;
  SpriteRemap = 0;
  PrintSprite(mark, cx - header.w / 2, cy - header.h / 2);
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}

void RedrawMapBlock(int32_t tile, int32_t tx, int32_t ty, int32_t keep, int32_t marker) {
  if (GameWindowMode) return;
  const int64_t sx = 16 * ((int64_t{tx} - ty) - (int64_t{Xorigin} - Yorigin));
  const int64_t sy = 8 * ((int64_t{tx} + ty) - (int64_t{Xorigin} + Yorigin));
  if (sx < 0 || sy < 0 || sx > ViewRect.width || sy > ViewRect.height) return;

  DrawDepth = static_cast<int32_t>(sy) + 8;
  SetClipWindow(ViewRect.x, ViewRect.y, ViewRect.width, ViewRect.height, 0);
  const int32_t px = ViewRect.x - 2 + static_cast<int32_t>(sx);
  const int32_t py = ViewRect.y - 8 + static_cast<int32_t>(sy);
  SelectTilePalette(tx, ty);
  PrintTileMasked(px, py, tile);

  const int32_t left = std::max(px - 14, ViewRect.x);
  const int32_t right = std::min(px + 18, ViewRect.x + ViewRect.width);
  if (right > left) {
    AddUpdateRegn(left, py, right - left, 16);
    // The marker sits on its tile as in DrawScreen: 12 pixels left of the tile's anchor.
    if (EstateMarkersShown() && marker && BuildablePlot(tx, ty))
      PrintEstateMarker(tx, ty, px - 12, py + 7, py - 17);
    if (keep) CopyWorkToMap(left, py, right - left, 16);
  }
  SetClipWindow(0, 0, kScreenWidth, kScreenHeight, 0);
}
