/*
 * Checks a map that already stands in the game's global layers: ground first, then house blocks,
 * preloaded houses, headquarters and objects. Each check returns an empty string or a message, and
 * the first message ends the run. The order matters, because later checks index blocks and tiles
 * whose bounds earlier ones have proved. CheckMapFile wraps this for a file: it reads the map
 * inside RunGameReader, checks it there and frees the layers whatever the outcome.
 */
#include "tools/map_check.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "world/house_blocks.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "platform/spfx_types.h"
#include "platform/balance.h"
#include "tools/gen_settings.h"

namespace tools {
namespace {

// Directions 0 to 3 step along +x, +y, -x and -y. A door's facing indexes both tables, so their
// order must agree with the facing cases in CheckPreloads.
constexpr int32_t kDx[4] = {1, 0, -1, 0};
constexpr int32_t kDy[4] = {0, 1, 0, -1};

// The houses the level set-up builds beside a headquarters on a given block.
struct NamedHouse {
  int32_t mapIndex;
  int32_t block;
  int32_t type;
  // The margins count on both sides of the house, so its plot measures 2 * margin + the house's
  // own size.
  int32_t marginX;
  int32_t marginY;
};
constexpr NamedHouse kNamedHouses[] = {{2, 1, kHouseUnder3, 2, 2}, {4, 5, kHouseDiner3, 2, 4}};

std::string Fault(const char* format, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
  // A longer message is cut at 199 characters. Formats may hold up to three %d, and arguments they
  // do not use are ignored.
  char text[200];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// There is no bounds test here: callers first ask OnMap or take x and y from ranges known to lie
// on the map.
uint8_t FlagAt(int32_t x, int32_t y) { return MapFlags[y * MapWidth + x]; }

struct Plot {
  int32_t x0, y0, x1, y1;  // inclusive
  // Both ends are inclusive, so 3..5 and 5..8 overlap while 3..5 and 6..8 only touch.
  bool Overlaps(const Plot& o) const {
    return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
  }
};

// The headquarters plot the level set-up fits into block `b` for house type `type`, or false when
// the block cannot take one.
bool HeadquartersPlot(int32_t b, int32_t type, Plot& plot) {
  const HBlkRect& r = HBlkList[b].rect;
  const HouseType& h = HOUSES[static_cast<size_t>(type)];
  // The plot grows from the far corner of the interior, one tile inside the border ring, towards
  // smaller x and y.
  const int32_t x = r.x1 - 1, y = r.y1 - 1;
  // The plot covers pw + 1 by pd + 1 tiles, which is the house with three free tiles on each side.
  int32_t pw = h.width + 5, pd = h.depth + 5, mx = 3, my = 3;
  // Walks the plot's front row and side column at their full size, before any trimming. A block
  // that is too narrow fails when the walk meets its ring; the depth may be up to three tiles
  // short, since the plot can still be cut to the interior below.
  for (int32_t i = 0; i <= pw; ++i)
    if (!OnMap(x - i, y) || (FlagAt(x - i, y) & kMapBorder)) return false;
  for (int32_t j = 0; j <= pd - 3; ++j)
    if (!OnMap(x, y - j) || (FlagAt(x, y - j) & kMapBorder)) return false;
  const int32_t iw = r.x1 - r.x0 - 1, id = r.y1 - r.y0 - 1;
  // The strip behind the plot keeps at least seven rows or vanishes. A house 4 deep wants 10 rows:
  // an interior of 17 leaves 7, at 16 the plot shrinks to 9 rows and again leaves 7, and at 14 it
  // takes all 14 with my = 8, which leaves two rows behind the building.
  if (pd + 1 > id - 7) {
    if (pd + 1 <= id - 5)
      pd = id - 8, my = id - h.depth - 9;
    else
      pd = id - 1, my = id - h.depth - 2;
  }
  // The width is never shrunk: when fewer than seven columns would be left over, the plot takes
  // the whole interior.
  if (pw + 1 > iw - 7) pw = iw - 1, mx = iw - h.width - 2;
  plot = {x - pw, y - pd, x, y};
  // Trimming can use up the margins, so the plot must still lie inside the ring and hold the
  // building.
  return plot.x0 > r.x0 && plot.y0 > r.y0 && mx >= 1 && my >= 1 && pw >= mx + h.width &&
         pd >= my + h.depth;
}

// A walker leaves through the door cell (dx, dy) facing `facing`: stepping out meets the block's
// kerb before the map's edge, and the tile two out from the door (its kerbside) is road.
std::string DoorFault(int32_t dx, int32_t dy, int32_t facing, const char* what, int32_t which) {
  // Moves one tile at a time in a fixed direction, so the walk ends at a border cell or off the
  // map; facing must be 0 to 3.
  int32_t x = dx, y = dy;
  while (OnMap(x, y) && !(FlagAt(x, y) & kMapBorder)) x += kDx[facing], y += kDy[facing];
  if (!OnMap(x, y))
    return std::string(what) + Fault(" %d: the way out of its door at %d,%d meets no kerb", which, dx, dy);
  // From a door at 10,12 with facing 1 the kerbside is 10,14. Since only this tile is tested for
  // road, a door farther from the ring fails even if its way out meets the kerb.
  const int32_t kx = dx + 2 * kDx[facing], ky = dy + 2 * kDy[facing];
  if (!OnMap(kx, ky) || !(FlagAt(kx, ky) & kMapOpen))
    return std::string(what) + Fault(" %d: the kerbside %d,%d of its door is no road", which, kx, ky);
  return "";
}

// Looking up the plot's corner is enough, because CheckPreloads has already shown that each plot
// stays within one block.
bool HasPreload(int32_t b) {
  for (int32_t i = 0; i < NumPreloadedHouses; ++i)
    if (FindHBlk(PreloadedHouses[i].x, PreloadedHouses[i].y) == b) return true;
  return false;
}

std::string CheckGround() {
  for (int32_t i = 1; i < kBrushSlots; ++i)
    if (BrushPointers[i] == BrushPointers[i - 1]) return Fault("brush %d is missing", i);
  const uint16_t* ring = BrushPointers[kBrushBorderRing];
  if (BrushWidth(ring) < 20 || BrushHeight(ring) < 2)
    return "the border brush is not two rows of twenty tiles";
  // The mask drops the bits of a cell that are not part of the tile number, so tile 0 is found
  // even when those bits are set.
  for (int32_t y = 0; y < MapHeight; ++y)
    for (int32_t x = 0; x < MapWidth; ++x)
      if ((MapTiles[y * MapWidth + x] & kTileNumberMask) == 0)
        return Fault("tile 0 shows at %d,%d", x, y);
  return "";
}

std::string CheckBlocks(int32_t mapIndex) {
  if (NumHBlks == 0) return "the map has no house block";
  if (mapIndex == 0 && (NumHBlks < 20 || NumHBlks > 40))
    return Fault("the first map has %d house blocks, not 20 to 40", NumHBlks);
  std::vector<Plot> rects;
  for (int32_t b = 0; b < NumHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    rects.push_back({r.x0, r.y0, r.x1, r.y1});
    // Comparing with the earlier blocks alone still covers each pair once.
    for (int32_t o = 0; o < b; ++o)
      if (rects[static_cast<size_t>(o)].Overlaps(rects.back()))
        return Fault("house blocks %d and %d overlap", o, b);
    for (int32_t d = 0; d < 4; ++d) {
      // A neighbour of -1 means none on that side; any other value must be the number of a
      // different block.
      int32_t n = HBlkList[b].neighbours[d];
      if (n < -1 || n >= NumHBlks || n == b) return Fault("block %d has a bad neighbour %d", b, n);
    }
    // A free road directly outside every border cell, and a plain interior.
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        const bool ring = x == r.x0 || x == r.x1 || y == r.y0 || y == r.y1;
        if (!ring) {
          if (FlagAt(x, y) & (kMapOpen | kMapBorder))
            return Fault("the interior of block %d is open at %d,%d", b, x, y);
          continue;
        }
        // Steps that stay within the rectangle are skipped, so a side cell looks outwards once and
        // a corner twice. For a block at 4..9 by 4..9 the corner 4,4 tests 3,4 and 4,3, but not
        // the diagonal 3,3.
        for (int32_t d = 0; d < 4; ++d) {
          int32_t ox = x + kDx[d], oy = y + kDy[d];
          if (rects.back().x0 <= ox && ox <= r.x1 && r.y0 <= oy && oy <= r.y1) continue;
          if (!OnMap(ox, oy) || (FlagAt(ox, oy) & (kMapOpen | kMapFree)) != (kMapOpen | kMapFree))
            return Fault("no free road outside block %d at %d,%d", b, ox, oy);
        }
      }
  }
  // No border cell outside the blocks: a broken ring would silently be no block.
  for (int32_t y = 0; y < MapHeight; ++y)
    for (int32_t x = 0; x < MapWidth; ++x)
      if ((FlagAt(x, y) & kMapBorder) && FindHBlk(x, y) < 0)
        return Fault("a border cell at %d,%d belongs to no block", x, y);

  // Every block is reached over the roads from every other.
  std::vector<uint8_t> seen(static_cast<size_t>(MapWidth) * MapHeight, 0);
  std::vector<int32_t> todo;
  const HBlkRect& first = HBlkList[0].rect;
  // The ring test above has proved that the tile above each block's first corner is on the map and
  // open, so it can serve as the start here and as the block's mark below.
  todo.push_back((first.y0 - 1) * MapWidth + first.x0);
  // A tile is marked when it is pushed, not when it is popped, so it enters the list only once and
  // the search ends.
  seen[static_cast<size_t>(todo.back())] = 1;
  while (!todo.empty()) {
    int32_t at = todo.back();
    todo.pop_back();
    for (int32_t d = 0; d < 4; ++d) {
      int32_t x = at % MapWidth + kDx[d], y = at / MapWidth + kDy[d];
      if (!OnMap(x, y) || !(FlagAt(x, y) & kMapOpen) || seen[static_cast<size_t>(y * MapWidth + x)])
        continue;
      seen[static_cast<size_t>(y * MapWidth + x)] = 1;
      todo.push_back(y * MapWidth + x);
    }
  }
  for (int32_t b = 0; b < NumHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    if (!seen[static_cast<size_t>((r.y0 - 1) * MapWidth + r.x0)])
      return Fault("block %d cannot be reached by road", b);
  }
  return "";
}

std::string CheckPreloads() {
  std::vector<Plot> plots;
  bool police = false;
  for (int32_t i = 0; i < NumPreloadedHouses; ++i) {
    const HousePlot& p = PreloadedHouses[i];
    // The last house type is refused as well, so a preloaded house may use numbers 0 to
    // kHouseTypeCount - 2.
    if (p.type < 0 || p.type >= kHouseTypeCount - 1) return Fault("preloaded house %d: bad type", i);
    if (p.tenant >= kTenantTypeCount) return Fault("preloaded house %d: bad tenant", i);
    const HouseType& h = HOUSES[static_cast<size_t>(p.type)];
    const int32_t b = FindHBlk(p.x, p.y);
    if (b < 0) return Fault("preloaded house %d stands in no block", i);
    const HBlkRect& r = HBlkList[b].rect;
    // The stored position is the plot's far corner, and plotW1 is the width less one: x = 20 with
    // plotW1 = 7 covers 13 to 20, eight tiles.
    Plot plot{p.x - p.plotW1, p.y - p.plotD1, p.x, p.y};
    if (plot.x0 <= r.x0 || plot.y0 <= r.y0 || plot.x1 >= r.x1 || plot.y1 >= r.y1)
      return Fault("preloaded house %d: its plot leaves block %d", i, b);
    for (const Plot& other : plots)
      if (other.Overlaps(plot)) return Fault("preloaded house %d: its plot overlaps another", i);
    plots.push_back(plot);
    // The building stands inside the fence.
    const int32_t bx = p.x - p.marginX, by = p.y - p.marginY;
    // The building reaches from bx back to bx - width + 1 and may not touch the fence line. In a
    // plot of 13 to 20, a margin of 2 and a width of 4 put it on 15 to 18.
    if (p.marginX < 1 || p.marginY < 1 || bx - h.width + 1 <= plot.x0 || by - h.depth + 1 <= plot.y0)
      return Fault("preloaded house %d: its building is not inside its fence", i);
    // The door opens in the fence, away from its corners.
    const int32_t k = h.doorOffset / 16;
    // The offset counts sixteenths of a tile and k is its whole tiles. With -40, k is -2: facing 1
    // puts the door at bx - 2, and facing 0 puts it at by + 1. Facings 2 and 3 ignore the offset.
    int32_t dx, dy;
    switch (p.facing) {
      case 0: dx = p.x, dy = h.doorOffset < 0 ? by + 1 : by - k; break;
      case 1: dx = h.doorOffset < 0 ? bx + k : bx + 1, dy = p.y; break;
      case 2: dx = p.x - p.plotW1, dy = by + 1; break;
      default: dx = bx + 1, dy = p.y - p.plotD1; break;
    }
    // This is also true for a cell on the line of a fence but beyond its ends, which is why the
    // range tests below are needed.
    bool onFence = dx == plot.x0 || dx == plot.x1 || dy == plot.y0 || dy == plot.y1;
    bool corner = (dx == plot.x0 || dx == plot.x1) && (dy == plot.y0 || dy == plot.y1);
    if (!onFence || corner || dx < plot.x0 || dx > plot.x1 || dy < plot.y0 || dy > plot.y1)
      return Fault("preloaded house %d: its door at %d,%d is not in its fence", i, dx, dy);
    // The switch takes any other facing as its default case, so the mask keeps the direction index
    // within 0 to 3.
    std::string door = DoorFault(dx, dy, p.facing & 3, "preloaded house", i);
    if (!door.empty()) return door;
    if (p.type == kHousePolice && p.teamSlot == 0) police = true;
  }
  if (!police) return "no police station is preloaded for the Council";
  return "";
}

std::string CheckHeadquarters(int32_t mapIndex) {
  const MapRecord& map = MapTable[mapIndex];
  // Slots 0 and 1 count as playing on every map. The others count when some level on this map has
  // their bit in its team mask: bits 2 and 3 add slots 2 and 3.
  bool slotMayPlay[kMapSlots] = {true, true, false, false, false};
  for (const LevelRecord& level : LevelTable)
    if (level.mapIndex == mapIndex)
      for (int32_t s = 2; s < kMapSlots; ++s) slotMayPlay[s] |= (level.teamMask >> s) & 1;

  std::vector<int32_t> taken;
  int32_t unplaced = 0;
  Plot plots[kMapSlots] = {};
  for (int32_t s = 0; s < kMapSlots; ++s) {
    // This comes before the skip below, so the first map must name a start even for slots that no
    // level uses.
    if (mapIndex == 0 && HQBlocks[s] < 0) return Fault("the first map has no start for slot %d", s);
    if (!slotMayPlay[s]) continue;
    // The block from the map file wins, and the map table's default fills in when the file names
    // none.
    const int32_t b = HQBlocks[s] >= 0 ? HQBlocks[s] : map.defaultHQBlock[s];
    if (b < 0) {
      ++unplaced;
      continue;
    }
    if (b >= NumHBlks) return Fault("slot %d has its headquarters on block %d of none", s, b);
    if (std::find(taken.begin(), taken.end(), b) != taken.end())
      return Fault("slot %d shares block %d with another headquarters", s, b);
    if (HasPreload(b)) return Fault("slot %d: block %d already has a house", s, b);
    // Slot 0 is measured with the town hall and the rest with the first home base. The plot is
    // kept for the named-house test at the end.
    if (!HeadquartersPlot(b, s == 0 ? kHouseTownHall : kHouseHomebase1, plots[s]))
      return Fault("slot %d: block %d cannot take a headquarters", s, b);
    taken.push_back(b);
  }
  // A headquarters at any block's far corner, facing +y, leaves through the kerb onto the road.
  for (int32_t b = 0; b < NumHBlks; ++b) {
    const HBlkRect& r = HBlkList[b].rect;
    const HouseType& h = HOUSES[kHouseHomebase1];
    const int32_t x0 = r.x1 - 1 - 3;  // the building's front corner at the plot margin
    // The same door rule as for facing 1 in CheckPreloads, with the building three tiles in from
    // the plot's edge.
    const int32_t dx = h.doorOffset < 0 ? x0 + h.doorOffset / 16 : x0 + 1;
    std::string door = DoorFault(dx, r.y1 - 1, 1, "a headquarters on block", b);
    if (!door.empty()) return door;
  }
  // Slots without a block get a random free block that can take one.
  int32_t spare = 0;
  for (int32_t b = 0; b < NumHBlks; ++b) {
    Plot unused;
    if (std::find(taken.begin(), taken.end(), b) == taken.end() && !HasPreload(b) &&
        HeadquartersPlot(b, kHouseHomebase1, unused))
      ++spare;
  }
  // One block more than the number of unplaced slots is required: two slots need three free
  // blocks, while no unplaced slot needs none.
  if (spare < unplaced + (unplaced > 0))
    return Fault("%d slots need a random block and only %d blocks are free", unplaced, spare);

  for (const NamedHouse& n : kNamedHouses) {
    if (n.mapIndex != mapIndex) continue;
    const int32_t slot = 3;
    const int32_t b = HQBlocks[slot] >= 0 ? HQBlocks[slot] : map.defaultHQBlock[slot];
    const HouseType& h = HOUSES[static_cast<size_t>(n.type)];
    const int32_t w = 2 * n.marginX + h.width, d = 2 * n.marginY + h.depth;
    if (b != n.block) return Fault("the named house's block %d is not slot 3's", n.block);
    const HBlkRect& r = HBlkList[b].rect;
    const int32_t iw = r.x1 - r.x0 - 1, id = r.y1 - r.y0 - 1;
    // These are the free tiles between the ring and the headquarters plot: a ring at x0 = 4 and a
    // plot from 12 leave columns 5 to 11, so besideX is 7. The named house must fit one of the two
    // strips, with its other side measured against the whole interior.
    const int32_t besideX = plots[slot].x0 - r.x0 - 1, besideY = plots[slot].y0 - r.y0 - 1;
    if (!((besideX >= w && id >= d) || (iw >= w && besideY >= d)))
      return Fault("block %d has no room for the named house beside its headquarters", b);
  }
  return "";
}

std::string CheckObjects() {
  for (int32_t y = 0; y < MapHeight; ++y)
    for (int32_t x = 0; x < MapWidth; ++x) {
      const uint16_t v = SpfxMap[y * MapWidth + x];
      if (v == 0) continue;
      // Overlay codes are no object types, so they must leave the loop before v / 5 is used as an
      // index.
      if (v >= kOverlayCode) {
        if (!(FlagAt(x, y) & (kMapOpen | kMapBorder)))
          return Fault("a paving tile is marked off the roads at %d,%d", x, y);
        continue;
      }
      // Five successive codes belong to one type: 10 to 14 all give type 2.
      const SpfxType& t = SpfxTypes[static_cast<size_t>(v / 5)];
      // An object stands on its far corner and extends towards smaller x and y. At x = 2 a width
      // of 3 covers 0 to 2 and fits, while a width of 4 does not.
      if (x - t.width + 1 < 0 || y - t.depth + 1 < 0)
        return Fault("the object at %d,%d reaches off the map", x, y);
      if ((FlagAt(x, y) & kMapBorder) && !t.keptOnBorder)
        return Fault("the object at %d,%d would vanish from its paved border", x, y);
    }
  return "";
}

}  // namespace

std::string CheckLoadedMap(int32_t mapIndex) {
  if (mapIndex < 0 || mapIndex >= kMapCount) return "no such map";
  // The unary plus turns each lambda into a plain function pointer; without it the list would have
  // no common element type.
  for (auto check : {+[](int32_t) { return CheckGround(); }, +[](int32_t m) { return CheckBlocks(m); },
                     +[](int32_t) { return CheckPreloads(); },
                     +[](int32_t m) { return CheckHeadquarters(m); },
                     +[](int32_t) { return CheckObjects(); }}) {
    std::string fault = check(mapIndex);
    if (!fault.empty()) return fault;
  }
  return "";
}

bool CheckMapFile(const char* name, int32_t mapIndex, std::string& why) {
  std::string fault;
  bool read = RunGameReader(
      [&] {
        ReadMapFile(name);
        fault = CheckLoadedMap(mapIndex);
      },
      why);
  // Freed before either result is looked at, so a failed read and a faulty map release the layers
  // too. The fault text is a separate string and outlives them.
  FreeMap();
  if (!read) return false;
  if (!fault.empty()) {
    why = std::string(name) + ": " + fault;
    return false;
  }
  return true;
}

}  // namespace tools
