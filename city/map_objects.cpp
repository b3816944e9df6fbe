// The object stream of a map file and the plots of its preloaded houses.
#include <cstdio>
#include <vector>

#include "world/house_blocks.h"
#include "city/map_file_internal.h"
#include "city/maps.h"
#include "platform/spfx_types.h"
#include "platform/errors.h"
#include "platform/memory.h"

char MapFileName[32];

namespace {

constexpr uint16_t kEnd = 0xFFFF;
constexpr int32_t kDx[4] = {1, 0, -1, 0};
constexpr int32_t kDy[4] = {0, 1, 0, -1};

// A house marker as read from the stream, kept until the whole overlay is filled and its plot can
// be measured.
struct Marked {
  int32_t type, x, y, info, tenant;
};

[[noreturn]] void FatalAt(const char* format, int32_t x, int32_t y) {
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, format, static_cast<unsigned>(x),
                static_cast<unsigned>(y));
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

// Reads the chunk in place as 16-bit words, so the chunk must outlive it. An odd last byte is
// ignored, and reading past the end is fatal.
class Stream {
 public:
  explicit Stream(const ChunkData& chunk)
      : words_(reinterpret_cast<const uint16_t*>(chunk.data)), count_(chunk.length / 2) {}
  uint16_t Next() {
    if (at_ >= count_) MapFileFault("the object stream runs past its chunk");
    return words_[at_++];
  }
  // Looks ahead without consuming; at the end of the chunk the answer is false, not a fault.
  bool NextIs(uint16_t word) const { return at_ < count_ && words_[at_] == word; }
  size_t At() const { return at_; }

 private:
  const uint16_t* words_;
  size_t count_;
  size_t at_ = 0;
};

// The first cell with an overlay value from (x, y) on in direction d; leaving the map is fatal.
void WalkToFence(int32_t x, int32_t y, int32_t d, int32_t& fx, int32_t& fy, const Marked& m) {
  // Steps before it tests, so the value in the starting cell does not count as a fence.
  for (;;) {
    x += kDx[d];
    y += kDy[d];
    if (!OnMap(x, y)) FatalAt("House SPFX - open plot at 0x%X,0x%X", m.x, m.y);
    if (SpfxMap[y * MapWidth + x] != 0) break;
  }
  fx = x;
  fy = y;
}

// Turns a marker into a plot by searching the overlay for the fences on three sides and adding the
// stored depth for the fourth. `info` packs the depth in bits 0 to 5, the facing in bits 6 and 7
// and the team slot above: 0x285 is depth 5, facing 2, slot 2.
HousePlot MeasurePlot(const Marked& m) {
  HousePlot plot{};
  plot.type = m.type;
  plot.onSite = 1;
  plot.fromMap = 1;
  const int32_t f = (m.info >> 6) & 3;
  const int32_t depth = m.info & 0x3F;
  plot.facing = f;
  plot.teamSlot = m.info >> 8;
  plot.tenant = m.tenant;
  if (plot.teamSlot >= kMapSlots) FatalAt("Illegal TEAM info under house at 0x%X,0x%X", m.x, m.y);

  int32_t x = m.x, y = m.y;
  int32_t minX = x, maxX = x, minY = y, maxY = y;
  int32_t fx, fy;
  // The walks go to the two sides and then to the back, turned by the facing. For facing 0 they
  // run along +y, -y and -x, which gives maxY, minY and minX.
  WalkToFence(x, y, (f + 1) & 3, fx, fy, m);
  if (f == 0) maxY = fy;
  if (f == 1) minX = fx;
  if (f == 2) minY = fy;
  if (f == 3) maxX = fx;
  WalkToFence(x, y, (f + 3) & 3, fx, fy, m);
  if (f == 0) minY = fy;
  if (f == 1) maxX = fx;
  if (f == 2) maxY = fy;
  if (f == 3) minX = fx;
  WalkToFence(x, y, (f + 2) & 3, fx, fy, m);
  // The side the house faces is not searched for but lies `depth` from the back: facing 0 with the
  // back fence at x = 10 and depth 9 gives maxX = 19.
  if (f == 0) minX = fx, maxX = fx + depth;
  if (f == 1) minY = fy, maxY = fy + depth;
  if (f == 2) maxX = fx, minX = fx - depth;
  if (f == 3) maxY = fy, minY = fy - depth;

  // For these types a plot starting exactly 7 cells below the top of its block is stretched: with
  // y0 = 20, minY goes from 27 to 21 and the house moves up by 5.
  if (m.type >= 44 && m.type <= 47) {
    int32_t b = FindHBlk(x, y);
    if (b >= 0 && HBlkList[b].rect.y0 + 7 == minY) {
      y -= 5;
      minY -= 6;
    }
  }
  // One side came from the depth and minY may have been moved, so the corners can lie off the map
  // even though the walks stayed on it.
  if (!OnMap(minX, minY) || !OnMap(maxX, maxY))
    FatalAt("House SPFX - open plot at 0x%X,0x%X", m.x, m.y);

  // The plot is anchored at its far corner, with extents stored less one. From minX 10, maxX 19
  // and a marker at x = 17 come marginX 2 and plotW1 9.
  plot.x = maxX;
  plot.y = maxY;
  plot.marginX = maxX - x;
  plot.marginY = maxY - y;
  plot.plotW1 = maxX - minX;
  plot.plotD1 = maxY - minY;
  return plot;
}

}  // namespace

void MapFileFault(const char* what) {
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Damaged map file %s: %s", MapFileName, what);
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

void CheckTileNumber(uint16_t tile, const char* where) {
  // Only the bits under the mask number the tile; the others are not checked. TileCount must be
  // set before this is called.
  if ((tile & kTileNumberMask) < TileCount) return;
  std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "Damaged map file %s: tile %u of %s is beyond the %d tiles",
                MapFileName, static_cast<unsigned>(tile & kTileNumberMask), where, TileCount);
  FatalError(ErrorBuffer, 0);
  FatalReport();
}

// The stream is a list of columns: an x, then pairs of y and code up to 0xFFFF, then the next x,
// with 0xFFFF in place of an x ending it all. So 5, 8, a, 9, b, 0xFFFF, 0xFFFF puts codes a and b
// at (5, 8) and (5, 9). House markers carry further words, each behind a repeat of y.
void ReadObjectStream(const ChunkData& spfx) {
  Stream s(spfx);
  std::vector<Marked> marked;
  for (;;) {
    const uint16_t x = s.Next();
    if (x == kEnd) break;
    for (;;) {
      const uint16_t y = s.Next();
      if (y == kEnd) break;
      // Taken before the code is read, so that the report gives its position, counted in words.
      const size_t codeAt = s.At();
      const uint16_t code = s.Next();
      if (!OnMap(x, y)) {
        std::snprintf(ErrorBuffer, sizeof ErrorBuffer, "SPFX error at %x:%x = offset %x", x, y,
                      static_cast<unsigned>(codeAt));
        FatalError(ErrorBuffer, 0);
      }
      const int32_t row = FindSpfxRow(code);
      const SpfxType& type = SpfxTypes[static_cast<size_t>(row)];
      if (type.code == 0) {
        // A code no row knows is a tile for the pavers; it must be one the graphics hold.
        if (code >= kOverlayShown - kOverlayCode || (code & kTileNumberMask) >= TileCount) {
          std::snprintf(ErrorBuffer, sizeof ErrorBuffer,
                        "Damaged map file %s: code 0x%X at 0x%X,0x%X is no object and no tile",
                        MapFileName, code, x, y);
          FatalError(ErrorBuffer, 0);
        }
        // The test above keeps the sum below kOverlayShown, so a tile is not mistaken for a shown
        // object.
        SpfxMap[y * MapWidth + x] = static_cast<uint16_t>(code + kOverlayCode);
      } else if (type.kind == kSpfxTubeMarker) {
      } else if (type.kind == kSpfxHouseMarker && (MapFlags[y * MapWidth + x] & kMapBorder)) {
        if (!s.NextIs(y)) FatalError("No data under HQ start", 0);
        s.Next();
        const uint16_t team = s.Next();
        if (team >= kMapSlots) FatalError("Illegal TEAM info under HQ", 0);
        // A second pair is optional here and its value is not used, but it must be consumed or the
        // loop would take it for the next object.
        if (s.NextIs(y)) {
          s.Next();
          s.Next();
        }
        // The marker sits on the border, so the block is looked up one cell before it in x and y.
        HQBlocks[team] = FindHBlk(x - 1, y - 1);
      } else if (type.kind == kSpfxHouseMarker) {
        if (!s.NextIs(y)) FatalAt("House SPFX - no data 1 at 0x%X,0x%X", x, y);
        s.Next();
        const uint16_t info = s.Next();
        if (!s.NextIs(y)) FatalAt("House SPFX - no data 2 at 0x%X,0x%X", x, y);
        s.Next();
        const uint16_t tenant = s.Next();
        marked.push_back({type.houseType, x, y, info, tenant});
      } else {
        PlaceSpfxObject(row, 1, x, y);
      }
    }
  }

  if (marked.empty()) return;
  const size_t bytes = marked.size() * sizeof(HousePlot);
  PreloadedHouses = static_cast<HousePlot*>(MemAlloc(bytes, "Preloaded House list"));
  if (!PreloadedHouses) FatalError("Not enough memory for Preloaded House List", 0);
  // FreeMap works out the size of the list from this count, so the two must stay in step.
  NumPreloadedHouses = static_cast<int32_t>(marked.size());
  // Measured only now, because a fence may come later in the stream than the house it encloses.
  for (size_t i = 0; i < marked.size(); ++i) PreloadedHouses[i] = MeasurePlot(marked[i]);
}
