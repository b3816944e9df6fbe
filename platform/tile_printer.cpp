/*
 * Draws diamond-shaped ground tiles of 15 rows, whose pixels are palette indexes stored row after
 * row without gaps. TileData finds a tile's pixels, WalkTile works out where each row lands and in
 * which direction, and the printers differ only in the row function they pass to it. PrintTile and
 * PrintTileIn write to MapBuffer, PrintTileMasked to the current draw target under its priority
 * values. TileGraphics, TileCount and TilePalette must be set first, or nothing is drawn.
 */
#include "platform/printers.h"

#include <algorithm>

#include "platform/palettes.h"
#include "platform/printers_internal.h"

const uint16_t* TilePalette = nullptr;

uint8_t* TileGraphics = nullptr;
int32_t TileCount = 0;

namespace {

// The widths add up to 256 source bytes for a tile.
constexpr int32_t kTileRowWidth[kTileRows] = {4, 8, 12, 16, 20, 24, 28, 32, 28, 24, 20, 16, 12, 8, 4};
// From the widest row: 32 columns starting at x + 2 - 16 = x - 14 end at x + 17. Both ends are
// inclusive.
constexpr int32_t kTileLeft = -14, kTileRight = 17;  // the columns it covers around x

const uint8_t* TileData(int32_t tileId) {
  // The low 13 bits pick the tile; the mirror and flip flags of the same id are read in WalkTile.
  uint32_t tile = static_cast<uint32_t>(tileId) & 0x1FFF;
  if (!TileGraphics || tile >= static_cast<uint32_t>(TileCount) || !TilePalette)
    return nullptr;
  return TileGraphics + static_cast<size_t>(tile) * kTileBytes;
}

// Walks the tile's 15 rows in data order, calling row(screen row, first column, step, data, n).
template <typename RowFn>
void WalkTile(int32_t x, int32_t y, int32_t tileId, const uint8_t* src, RowFn row) {
  const bool mirror = (static_cast<uint32_t>(tileId) & kTileMirror) != 0;
  const bool flip = (static_cast<uint32_t>(tileId) & kTileFlip) != 0;
  for (int32_t r = 0; r < kTileRows; ++r) {
    int32_t w = kTileRowWidth[r];
    int32_t start = x + 2 - w / 2;
    // A mirrored row starts at its last column and steps left, and a flipped tile fills its rows
    // from the bottom up. The source is read forward either way, so `src` moves on by w in each
    // case.
    row(flip ? y + kTileRows - 1 - r : y + r, mirror ? start + w - 1 : start, mirror ? -1 : 1, src, w);
    src += w;
  }
}

}  // namespace

void PrintTile(int32_t x, int32_t y, int32_t tileId) {
  const uint8_t* src = TileData(tileId);
  if (!src || !MapBuffer) return;
  const uint16_t* colours = TilePalette;
  const bool inside = x + kTileLeft >= 0 && x + kTileRight < kMapBufferWidth && y >= 0 &&
                      y + kTileRows <= kMapBufferHeight;
  if (inside) {
    // Whole rows, each in one direction: the common case of the ground.
    WalkTile(x, y, tileId, src, [&](int32_t row, int32_t col, int32_t step, const uint8_t* data, int32_t n) {
      uint16_t* out = MapBuffer + static_cast<ptrdiff_t>(row) * kMapBufferWidth + col;
      if (step > 0)
        for (int32_t i = 0; i < n; ++i) out[i] = colours[data[i]];
      else
        for (int32_t i = 0; i < n; ++i) out[-i] = colours[data[i]];
    });
    return;
  }
  // At the buffer's edge each pixel is tested, and the column steps on for skipped ones too, so
  // data and columns stay matched.
  WalkTile(x, y, tileId, src, [&](int32_t row, int32_t col, int32_t step, const uint8_t* data, int32_t n) {
    if (row < 0 || row >= kMapBufferHeight) return;
    uint16_t* line = MapBuffer + static_cast<ptrdiff_t>(row) * kMapBufferWidth;
    for (int32_t i = 0; i < n; ++i, col += step)
      if (col >= 0 && col < kMapBufferWidth) line[col] = colours[data[i]];
  });
}

void PrintTileIn(int32_t x, int32_t y, int32_t tileId, const ClipRect& limit) {
  const uint8_t* src = TileData(tileId);
  if (!src || !MapBuffer) return;
  const uint16_t* colours = TilePalette;
  // The limit's right and bottom are exclusive, and cutting them to the buffer lets the row loop
  // write without further tests.
  const int32_t left = std::max(limit.left, 0), right = std::min(limit.right, kMapBufferWidth);
  const int32_t top = std::max(limit.top, 0), bottom = std::min(limit.bottom, kMapBufferHeight);
  WalkTile(x, y, tileId, src, [&](int32_t row, int32_t col, int32_t step, const uint8_t* data, int32_t n) {
    if (row < top || row >= bottom) return;
    uint16_t* line = MapBuffer + static_cast<ptrdiff_t>(row) * kMapBufferWidth;
    // The data indexes whose columns (col + step i) lie inside.
    const int32_t from = std::max(0, step > 0 ? left - col : col - right + 1);
    // Mirrored example: col 17, n 32, left 0 and right 10 give from 8 and to 18, which are columns
    // 9 down to 0. An empty overlap leaves from >= to and draws nothing.
    const int32_t to = std::min(n, step > 0 ? right - col : col - left + 1);
    for (int32_t i = from; i < to; ++i) line[col + step * i] = colours[data[i]];
  });
}

void PrintTileMasked(int32_t x, int32_t y, int32_t tileId) {
  const uint8_t* src = TileData(tileId);
  uint16_t* buffer = TargetBuffer();
  if (!src || !buffer) return;
  const uint16_t* colours = TilePalette;
  // Drops the low two bits of the depth and leaves an even limit: 41 gives 20. The result must fit
  // a byte, so depths from 512 up would wrap.
  const uint8_t limit = static_cast<uint8_t>(2 * (DrawDepth >> 2));
  const int32_t width = DrawTarget.width, height = DrawTarget.height;
  WalkTile(x, y, tileId, src, [&](int32_t row, int32_t col, int32_t step, const uint8_t* data, int32_t n) {
    if (row < 0 || row >= height) return;
    // The priority row is opened at its leftmost column, which for a mirrored row is the far end:
    // 17 - 32 + 1 = -14.
    int32_t low = step > 0 ? col : col - n + 1;
    PriorityRow priority(row, low, n, false);
    uint16_t* line = buffer + static_cast<ptrdiff_t>(row) * width;
    for (int32_t i = 0; i < n; ++i, col += step) {
      if (col < 0 || col >= width) continue;
      uint8_t q = *priority.At(col);
      // An odd priority value takes the colour from the second table, so TilePalette must have one
      // behind the first here. With limit 20, a value of 19 draws from the second table, 18 from
      // the first, and 20 keeps the old pixel.
      if (q < limit) line[col] = (q & 1) ? colours[kPaletteEntries + data[i]] : colours[data[i]];
    }
  });
}
