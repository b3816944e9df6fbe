/*
 * Lays out a city map from its plan as tiles, flags and placed objects. The constructor turns
 * block sizes into coordinates and fills the map with thicket; Build then lays roads, overwrites
 * the grid cells with blocks or parks, adds preloaded houses and headquarters markers, and dresses
 * what is left. A shared occupancy grid keeps later decoration off cells already taken, so the
 * order of these steps matters. Variation comes from hashing the plan's seed with the position, so
 * the same plan gives the same choices.
 */
#include "tools/gen_maps_layout.h"

#include <algorithm>
#include <stdexcept>

#include "platform/spfx_types.h"
#include "platform/balance.h"

namespace tools {
namespace {

// A cell that gets none of these flags stays 0, which is how the thicket round the edge is
// recognised later.
constexpr uint8_t kOpen = 0x01, kBorder = 0x02, kInterior = 0x04;

// Hashes a position without keeping any state, so a result does not depend on the order in which
// cells are visited. A different salt gives a separate choice for the same cell. The arithmetic is
// unsigned, so overflow simply wraps.
uint32_t Mix(uint32_t seed, int32_t x, int32_t y, int32_t salt) {
  uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x9E3779B1u) ^
               (static_cast<uint32_t>(y) * 0x85EBCA77u) ^ (static_cast<uint32_t>(salt) * 0xC2B2AE3Du);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

// All four bounds are inclusive: a block 16 wide starting at x = 5 has x1 = 20.
struct Rect {
  int32_t x0, y0, x1, y1;
  bool Holds(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

class City {
 public:
  explicit City(const CityPlan& plan) : plan_(plan), art_(DrawMapArt(plan.style)) {
    // The first block starts after the edge and one road, at 2 + 3 = 5. With columns 16 and 12 the
    // next starts at 5 + 16 + 3 = 24, x ends at 39, and the edge on the far side makes the map 41
    // wide.
    int32_t x = kEdgeWidth + kRoadWidth;
    for (int32_t w : plan.columns) {
      colX_.push_back(x);
      x += w + kRoadWidth;
    }
    int32_t y = kEdgeWidth + kRoadWidth;
    for (int32_t h : plan.rows) {
      rowY_.push_back(y);
      y += h + kRoadWidth;
    }
    d_.width = x + kEdgeWidth;
    d_.height = y + kEdgeWidth;
    d_.palette = art_.palette;
    d_.tiles = art_.tiles;
    d_.brushes = art_.brushes;
    const size_t cells = static_cast<size_t>(d_.width) * static_cast<size_t>(d_.height);
    d_.tileLayer.assign(cells, art_.ground.thicket[0]);
    d_.flagLayer.assign(cells, 0);
    used_.assign(cells, false);
  }

  MapDesign Build() {
    Ground();
    for (size_t c = 0; c < plan_.columns.size(); ++c)
      for (size_t r = 0; r < plan_.rows.size(); ++r) {
        GridCell cell{static_cast<int32_t>(c), static_cast<int32_t>(r)};
        if (IsPark(cell))
          Park(CellRect(cell));
        else
          Block(CellRect(cell));
      }
    for (const PreloadPlan& p : plan_.preloads) Preload(p);
    // The slot number travels as the marker's extra value. Slot 0 gets the town hall marker and
    // the others the homebase one, each on the block's corner with the largest x and y.
    for (size_t slot = 0; slot < plan_.hqStarts.size(); ++slot) {
      Rect r = CellRect(plan_.hqStarts[slot]);
      d_.objects.emplace_back(r.x1, r.y1, HouseMarkerCode(slot == 0 ? kHouseTownHall : kHouseHomebase1),
                              std::vector<uint16_t>{static_cast<uint16_t>(slot)});
    }
    Dress();
    return d_;
  }

 private:
  Rect CellRect(GridCell c) const {
    if (c.column < 0 || c.row < 0 || c.column >= static_cast<int32_t>(plan_.columns.size()) ||
        c.row >= static_cast<int32_t>(plan_.rows.size()))
      throw std::invalid_argument("a plan names a cell outside its grid");
    int32_t x0 = colX_[static_cast<size_t>(c.column)], y0 = rowY_[static_cast<size_t>(c.row)];
    return {x0, y0, x0 + plan_.columns[static_cast<size_t>(c.column)] - 1,
            y0 + plan_.rows[static_cast<size_t>(c.row)] - 1};
  }
  bool IsPark(GridCell c) const {
    return std::any_of(plan_.parks.begin(), plan_.parks.end(),
                       [&](GridCell p) { return p.column == c.column && p.row == c.row; });
  }
  size_t At(int32_t x, int32_t y) const { return static_cast<size_t>(y * d_.width + x); }
  uint32_t Rand(int32_t x, int32_t y, int32_t salt) const { return Mix(plan_.seed, x, y, salt); }
  // The position is the footprint's corner with the largest x and y, so a 3 by 3 object at (10,
  // 10) covers 8 to 10 both ways. Only the low side is tested against the map's bounds; callers
  // pass x and y inside the map.
  void Put(int32_t x, int32_t y, int32_t code, int32_t w = 1, int32_t h = 1) {
    // The whole footprint is tested before any cell is marked, so a refused object leaves no
    // trace.
    for (int32_t j = y - h + 1; j <= y; ++j)
      for (int32_t i = x - w + 1; i <= x; ++i)
        if (i < 0 || j < 0 || used_[At(i, j)]) return;
    for (int32_t j = y - h + 1; j <= y; ++j)
      for (int32_t i = x - w + 1; i <= x; ++i) used_[At(i, j)] = true;
    d_.objects.emplace_back(x, y, code);
  }

  // Roads everywhere inside the thicket, with centre lines for the pavers.
  void Ground() {
    const GroundTiles& g = art_.ground;
    auto inStrip = [](const std::vector<int32_t>& starts, const std::vector<int32_t>& sizes,
                      int32_t v, int32_t& middle) {
      int32_t strip = kEdgeWidth;
      // There is one more road strip than there are blocks, hence the <=. For columns 16 and 12
      // the strips start at 2, 21 and 36, with middles at 3, 22 and 37.
      for (size_t i = 0; i <= starts.size(); ++i) {
        if (v >= strip && v < strip + kRoadWidth) {
          middle = strip + 1;
          return true;
        }
        if (i < starts.size()) strip = starts[i] + sizes[i];
      }
      return false;
    };
    for (int32_t y = kEdgeWidth; y < d_.height - kEdgeWidth; ++y)
      for (int32_t x = kEdgeWidth; x < d_.width - kEdgeWidth; ++x) {
        d_.Flag(x, y) = kOpen;
        d_.Tile(x, y) = g.oldRoad[Rand(x, y, 1) % 4];
        int32_t mx = 0, my = 0;
        bool vertical = inStrip(colX_, plan_.columns, x, mx);
        bool horizontal = inStrip(rowY_, plan_.rows, y, my);
        // At a crossing both tests are true, so neither centre line runs through it.
        if (vertical && !horizontal && x == mx) d_.objects.emplace_back(x, y, g.markAlongY);
        if (horizontal && !vertical && y == my) d_.objects.emplace_back(x, y, g.markAlongX);
      }
    for (int32_t y = 0; y < d_.height; ++y)
      for (int32_t x = 0; x < d_.width; ++x)
        if (d_.Flag(x, y) == 0) d_.Tile(x, y) = g.thicket[Rand(x, y, 2) % 4];
  }

  void Block(const Rect& r) {
    const GroundTiles& g = art_.ground;
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        bool edge = x == r.x0 || x == r.x1 || y == r.y0 || y == r.y1;
        d_.Flag(x, y) = edge ? kBorder : kInterior;
        if (!edge) {
          d_.Tile(x, y) = g.roughGrass[Rand(x, y, 3) % 4];
          continue;
        }
        int32_t side = Rand(x, y, 4) % 4;
        // The tiles are four corners followed by four variants for each side; side 2 on the x1
        // edge gives 4 + 2 = 6. Corners are tested first because a corner cell also matches the
        // side tests.
        int32_t t = x == r.x1 && y == r.y0   ? 0
                    : x == r.x1 && y == r.y1 ? 1
                    : x == r.x0 && y == r.y1 ? 2
                    : x == r.x0 && y == r.y0 ? 3
                    : x == r.x1              ? 4 + side
                    : y == r.y1              ? 8 + side
                    : x == r.x0              ? 12 + side
                                             : 16 + side;
        d_.Tile(x, y) = g.wornRing[t];
      }
    blocks_.push_back(r);
  }

  void Park(const Rect& r) {
    const GroundTiles& g = art_.ground;
    const int32_t midX = (r.x0 + r.x1) / 2, midY = (r.y0 + r.y1) / 2;
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        d_.Flag(x, y) = kOpen;
        bool path = x == midX || y == midY;
        d_.Tile(x, y) = path ? g.parkPath[Rand(x, y, 5) % 2] : g.grass[Rand(x, y, 6) % 4];
        // Path cells are reserved before anything is placed, so Put refuses whatever would stand
        // on them.
        if (path) used_[At(x, y)] = true;
      }
    Put(midX + 3, midY + 3, kSpfxFountain, 3, 3);
    Put(r.x1 - 2, midY - 2, kSpfxDuckPond, 4, 3);
    const int32_t benches[] = {kSpfxParkBench, kSpfxPlanter, kSpfxDrinkingFountain};
    for (int32_t i = 0; i < 3; ++i) Put(midX + 1, r.y0 + 2 + 3 * i, benches[i]);
    const int32_t trees[] = {kSpfxOak, kSpfxChestnut, kSpfxBigOak, kSpfxBirch, kSpfxCherry,
                             kSpfxMapleTree, kSpfxTreeClump};
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        bool rim = x == r.x0 || x == r.x1 || y == r.y0 || y == r.y1;
        // About one rim cell in three tries for a tree, against one in nine inside, which gives
        // the park a denser border. Cells already taken by the pond or fountain are refused in
        // Put.
        if (Rand(x, y, 7) % (rim ? 3 : 9) != 0) continue;
        int32_t code = trees[Rand(x, y, 8) % 7];
        int32_t size = (code == kSpfxBigOak || code == kSpfxTreeClump) ? 2 : 1;
        // A two-cell tree reaches towards smaller x and y, so on the first column or row it would
        // spill out of the park.
        if (x - size + 1 < r.x0 || y - size + 1 < r.y0) continue;
        Put(x, y, code, size, size);
      }
  }

  // A house fenced into the far corner of its block, with its marker on the building's front
  // corner.
  void Preload(const PreloadPlan& p) {
    Rect b = CellRect(p.cell);
    // The plot stops one cell short of the block's border. In a block spanning x 60 to 73, a plot
    // 10 wide runs from 63 to 72.
    const int32_t maxX = b.x1 - 1, maxY = b.y1 - 1;
    const int32_t minX = maxX - p.plotWidth + 1, minY = maxY - p.plotDepth + 1;
    // Equality is refused too, because x0 and y0 are border cells themselves.
    if (minX <= b.x0 || minY <= b.y0) throw std::invalid_argument("preloaded plot too big");
    const int32_t fence = FenceCode(HOUSES[static_cast<size_t>(p.type)].defaultFence);
    for (int32_t y = minY; y <= maxY; ++y)
      for (int32_t x = minX; x <= maxX; ++x) {
        // The whole plot is reserved, not just its fence, so that scrub stays off the house's
        // ground.
        used_[At(x, y)] = true;
        bool cornerX = x == minX || x == maxX, cornerY = y == minY || y == maxY;
        // The fence's base code is the corner piece; the next two alternate along x and the two
        // after those along y, chosen by the parity of the coordinate.
        if (cornerX && cornerY)
          d_.objects.emplace_back(x, y, fence);
        else if (cornerY)
          d_.objects.emplace_back(x, y, fence + 1 + (x % 2));
        else if (cornerX)
          d_.objects.emplace_back(x, y, fence + 3 + (y % 2));
      }
    // An even facing measures the plot along x, an odd one along y. A plot 10 by 9 with facing 1
    // gives 9 - 1 = 8.
    const int32_t depth = (p.facing % 2 == 0) ? p.plotWidth - 1 : p.plotDepth - 1;
    d_.objects.emplace_back(maxX - p.marginX, maxY - p.marginY, HouseMarkerCode(p.type),
                            std::vector<uint16_t>{HouseInfo(depth, p.facing, p.teamSlot),
                                                  static_cast<uint16_t>(p.tenant)});
  }

  // Trees in the thicket, scrub on the waste ground of the blocks, lamps and kerbside furniture
  // along the borders.
  void Dress() {
    const int32_t edgeTrees[] = {kSpfxConifer, kSpfxFirTree, kSpfxOak, kSpfxPoplar, kSpfxYewTree};
    for (int32_t y = 0; y < d_.height; ++y)
      for (int32_t x = 0; x < d_.width; ++x)
        if (d_.Flag(x, y) == 0 && Rand(x, y, 9) % 3 == 0)
          Put(x, y, edgeTrees[Rand(x, y, 10) % 5]);
    const int32_t scrub[] = {kSpfxBush, kSpfxTallGrass, kSpfxNettles, kSpfxSapling, kSpfxDeadTree,
                             kSpfxRubble, kSpfxTyres, kSpfxBoulder, kSpfxBirch, kSpfxOldTelly};
    const int32_t kerb[] = {kSpfxBusStop, kSpfxPostBox, kSpfxPhoneBox, kSpfxLitterBin,
                            kSpfxStreetBench, kSpfxHydrant};
    for (const Rect& r : blocks_) {
      // Only interior cells are visited, and about one in 23 is tried; Put drops those that fall
      // on a preloaded plot.
      for (int32_t y = r.y0 + 1; y < r.y1; ++y)
        for (int32_t x = r.x0 + 1; x < r.x1; ++x)
          if (Rand(x, y, 11) % 23 == 0) Put(x, y, scrub[Rand(x, y, 12) % 10]);
      // Along the two sides that face the viewer: a lamp every seventh cell, now and then
      // something else of the kerb.
      for (int32_t y = r.y0 + 3; y < r.y1 - 1; y += 7)
        Put(r.x1, y, Rand(r.x1, y, 13) % 3 == 0 ? kerb[Rand(r.x1, y, 14) % 6] : kSpfxStreetLamp);
      // Both kerb loops stop before the far corner, where a headquarters marker may stand. A block
      // from x 5 to 20 gets its pieces at 8 and 15.
      for (int32_t x = r.x0 + 3; x < r.x1 - 1; x += 7)
        Put(x, r.y1, Rand(x, r.y1, 13) % 3 == 0 ? kerb[Rand(x, r.y1, 14) % 6] : kSpfxStreetLamp);
    }
  }

  // Held by reference, so the plan must outlive this object.
  const CityPlan& plan_;
  MapArt art_;
  MapDesign d_;
  std::vector<int32_t> colX_, rowY_;
  // One entry per map cell, indexed through At. Centre lines and house markers are added to the
  // objects directly and do not set it.
  std::vector<bool> used_;
  std::vector<Rect> blocks_;
};

}  // namespace

MapDesign LayOutCity(const CityPlan& plan) { return City(plan).Build(); }

}  // namespace tools
