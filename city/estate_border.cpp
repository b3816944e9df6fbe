// The paved border ring of an estate, the open band beside it and the tube site at its corner.
#include <algorithm>

#include "city/estates.h"
#include "city/game_state.h"
#include "platform/random.h"
#include "platform/spfx_types.h"
#include "world/house_blocks.h"
#include "world/maps.h"

namespace {

// Overlay values come in groups of five for each SpfxTypes row: value / 5 is the row, value % 5
// the variant. Zero is an empty cell, and values from kOverlayHouse up never name a row here.
bool IsRowCode(uint16_t value, int32_t code) {
  return value > 0 && value < kOverlayHouse && value / 5 < kSpfxRows &&
         SpfxTypes[static_cast<size_t>(value / 5)].code == code;
}

}  // namespace

// The tiles start at index 2 of the brush, one row for each variant, and both indices wrap. With a
// brush 20 wide and 3 high, variant 4 and i 9 read row 1, column 9: brush[2 + 20 + 9].
uint16_t RingTile(int32_t variant, int32_t i) {
  const uint16_t* brush = BrushPointers[kBrushBorderRing];
  const int32_t w = BrushWidth(brush), h = BrushHeight(brush);
  return brush[2 + (variant % h) * w + i % w];
}

void ChangeBorderCell(int32_t x, int32_t y, int32_t tile) {
  if (!OnMap(x, y)) return;
  uint16_t& cell = SpfxMap[y * MapWidth + x];
  if (IsRowCode(cell, kTubeFoundationCode)) {
    // Ten is two rows of five, so the cell keeps its variant; the TubeList entry on the same tile
    // is switched on with it.
    cell = static_cast<uint16_t>(cell + 10);
    for (int32_t i = 0; i < NumTubeSites; ++i)
      if (TubeList[i].x == x && TubeList[i].y == y) {
        TubeList[i].active = 1;
        break;
      }
  }
  if (cell >= kOverlayCode && cell < kOverlayShown && Difficulty == 0) tile = cell - kOverlayCode;
  MapTiles[y * MapWidth + x] = static_cast<uint16_t>(tile);
  MapFlags[y * MapWidth + x] |= kMapBuilt;
}

void MarkEstateBorder(int32_t block) {
  if (!HBlkList || block < 0 || block >= NumHBlks || !BrushPointers) return;
  HBlk& b = HBlkList[block];
  // RunPaver also ends a finished ring in state 2. Without this test a second call would add
  // another tube site.
  if (b.borderState == 2) return;
  const HBlkRect r = b.rect;
  const int32_t v = b.variant;
  auto side = [&](int32_t first) {
    return RingTile(v, first + static_cast<int32_t>(SyncRandom(4)));
  };
  // Ring tiles 0 to 3 are the corners, followed by four for each side: from 4 right, from 8
  // bottom, from 12 left, from 16 top. RunPaver relies on the same numbering.
  ChangeBorderCell(r.x1, r.y0, RingTile(v, 0));
  ChangeBorderCell(r.x1, r.y1, RingTile(v, 1));
  ChangeBorderCell(r.x0, r.y1, RingTile(v, 2));
  ChangeBorderCell(r.x0, r.y0, RingTile(v, 3));
  for (int32_t x = r.x0 + 1; x < r.x1; ++x) {
    ChangeBorderCell(x, r.y1, side(8));
    ChangeBorderCell(x, r.y0, side(16));
  }
  for (int32_t y = r.y0 + 1; y < r.y1; ++y) {
    ChangeBorderCell(r.x1, y, side(4));
    ChangeBorderCell(r.x0, y, side(12));
  }

  // The band: each side reaches out to the furthest open ground of the three tiles beyond its
  // middle.
  const int32_t mx = (r.x0 + r.x1) / 2, my = (r.y0 + r.y1) / 2;
  auto open = [](int32_t x, int32_t y) { return OnMap(x, y) && (MapFlags[y * MapWidth + x] & kMapOpen); };
  int32_t bx0 = r.x0, by0 = r.y0, bx1 = r.x1, by1 = r.y1;
  for (int32_t i = 1; i <= 3; ++i) {
    // A later hit replaces a nearer one: with x1 = 20, open ground at 21 and 23 gives bx1 = 23
    // even when 22 is closed.
    if (open(r.x1 + i, my)) bx1 = r.x1 + i;
    if (open(mx, r.y1 + i)) by1 = r.y1 + i;
    if (open(r.x0 - i, my)) bx0 = r.x0 - i;
    if (open(mx, r.y0 - i)) by0 = r.y0 - i;
  }
  const uint16_t* band = BrushPointers[kBrushBorderBand];
  // The reach is clamped to the map because the loop indexes MapFlags directly.
  for (int32_t y = std::max(by0, 0); y <= std::min(by1, MapHeight - 1); ++y)
    for (int32_t x = std::max(bx0, 0); x <= std::min(bx1, MapWidth - 1); ++x) {
      if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) continue;
      const uint8_t f = MapFlags[y * MapWidth + x];
      if ((f & kMapOpen) && !(f & kMapBuilt)) ChangeBorderCell(x, y, BrushTileAt(band, x, y));
    }

  b.borderState = 2;
  // A count of -1 makes RunPaver return at once, so neither worker starts on this block any more.
  b.roadCount = -1;
  b.pavingCount = -1;
  if (NumTubeSites < kMaxTubeSites) TubeList[NumTubeSites++] = {r.x1, r.y1, 1, 0};
  if (OnMap(r.x1, r.y1))
    SpfxMap[r.y1 * MapWidth + r.x1] = static_cast<uint16_t>(5 * FindSpfxRow(kTubeSiteCode));
}
