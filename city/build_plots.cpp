/*
 * Searches the house blocks for a free rectangle of building ground and chooses blocks for a team
 * to expand into. FindBuildPlot tries a block, near its middle or the headquarters when it is
 * empty and round its border when it has houses, then enlarges the plot to swallow leftover
 * strips; if nothing fits it draws another block nearby. A plot is held by its corner with the
 * highest x and y and reaches from there towards lower coordinates, with plotW1 and plotD1 one
 * less than its size. Both searches depend on SyncRandom, so adding, dropping or reordering a draw
 * changes the choices that follow.
 */
#include "city/build_plots.h"

#include "city/estates.h"
#include "city/maps.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kTries = 100;
constexpr int32_t kDrawsPerTry = 1000;
constexpr int32_t kExpansionRounds = 20;

// The map test has to come first, since it guards the index into MapFlags.
bool Ground(int32_t x, int32_t y) {
  if (!OnMap(x, y)) return false;
  const uint8_t f = MapFlags[y * MapWidth + x];
  return (f & kMapBuildable) && !(f & kMapBuilt);
}

// Both corners are inclusive, and an empty range counts as free.
bool AllGround(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x)
      if (!Ground(x, y)) return false;
  return true;
}

struct Fit {
  int32_t x, y, facing, w, d;  // front corner, facing, plot width and depth
};

// Writes the tried size into the plot even when the answer is no, so a caller that goes back to a
// smaller size must call it again.
bool Fits(HousePlot* plot, const Fit& f) {
  plot->plotW1 = f.w - 1;
  plot->plotD1 = f.d - 1;
  return CanPlaceRect(plot, f.x, f.y) != 0;
}

// The most recently placed house of the block: the first of the house list on it.
const HOUSE* NewestOnBlock(int32_t block) {
  return FirstHouse([block](const HOUSE* h) { return h->hblk == block; });
}

// Places the plot in a block without houses: in the middle, or against the sides nearest the
// team's headquarters if it has one. The outermost ring of the block's cells stays free, so x0 =
// 10 and x1 = 21 leave 10 usable columns.
bool FitEmptyBlock(HousePlot* plot, int32_t team, const HBlkRect& r, Fit& f) {
  if (r.x1 - r.x0 - 1 < f.w || r.y1 - r.y0 - 1 < f.d) return false;
  // With x0 = 10, x1 = 21 and a width of 6 this gives 18: the plot covers 13 to 18 and leaves two
  // usable columns on either side.
  f.x = (r.x0 + r.x1 + f.w) / 2;
  f.y = (r.y0 + r.y1 + f.d) / 2;
  f.facing = 1;
  if (const HOUSE* hq = TeamData[team].hq.get()) {
    if (f.y > hq->plotY) {
      f.facing = 3;
      f.y = r.y0 + f.d;
    } else {
      f.y = r.y1 - 1;
    }
    // True when the headquarters' row lies within the block's own rows. The house then looks along
    // x towards it instead of along y.
    const bool turn = (f.facing == 1 && hq->plotY < r.y1) || (f.facing == 3 && hq->plotY > r.y0);
    if (f.x > hq->plotX) {
      f.x = r.x0 + f.w;
      if (turn) f.facing = 2;
    } else {
      f.x = r.x1 - 1;
      if (turn) f.facing = 0;
    }
  }
  return Fits(plot, f);
}

// Slides the plot round the inside of the border until it fits, beginning with the side the newest
// house faces so that building carries on from there.
bool FitRoundBorder(HousePlot* plot, int32_t block, const HBlkRect& r, Fit& f) {
  const int32_t spareW = r.x1 - r.x0 - 1 - f.w, spareD = r.y1 - r.y0 - 1 - f.d;
  const HOUSE* newest = NewestOnBlock(block);
  const int32_t start = newest ? newest->facing & 3 : 0;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t side = (start + i) & 3;
    const int32_t spare = side % 2 == 0 ? spareD : spareW;
    // Position k = spare would be the starting corner of the next side, so the loop stops one
    // short of it. A side with no spare cells gets no try.
    for (int32_t k = 0; k < spare; ++k) {
      switch (side) {
        case 0: f.x = r.x1 - 1, f.y = r.y0 + f.d + k; break;
        case 1: f.y = r.y1 - 1, f.x = r.x1 - 1 - k; break;
        case 2: f.x = r.x0 + f.w, f.y = r.y1 - 1 - k; break;
        default: f.y = r.y0 + f.d, f.x = r.x0 + f.w + k; break;
      }
      f.facing = side;
      if (Fits(plot, f)) return true;
    }
  }
  return false;
}

// Grows the plot a cell at a time while it still fits, `steps` at most.
void Grow(HousePlot* plot, Fit& f, int32_t steps, int32_t dx, int32_t dw, int32_t dy, int32_t dd) {
  for (int32_t i = 0; i < steps; ++i) {
    // Raising only w or d extends the plot towards lower coordinates; raising x or y along with it
    // extends the plot towards higher ones.
    Fit next{f.x + dx, f.y + dy, f.facing, f.w + dw, f.d + dd};
    if (!Fits(plot, next)) break;
    f = next;
  }
  // A failed try has left its larger size in the plot, so this writes back the last size that
  // fitted.
  Fits(plot, f);
}

// Absorbs strips that would be too small for another house, first along the border in the
// direction FitRoundBorder walks, then away from the faced side.
void GrowPlot(HousePlot* plot, const HBlkRect& r, Fit& f) {
  const int32_t x = f.x, y = f.y, W = f.w, D = f.d;
  bool crowded = false;
  switch (f.facing) {
    // Each case tests the 6 x 6 cells that follow the plot along its side. If one of them is
    // taken, the plot may grow up to 5 cells that way.
    case 0: crowded = !AllGround(x - 5, y + 1, x, y + 6); break;
    case 1: crowded = !AllGround(x - W - 5, y - 5, x - W, y); break;
    case 2: crowded = !AllGround(x - W + 1, y - D - 5, x - W + 6, y - D); break;
    default: crowded = !AllGround(x + 1, y - D + 1, x + 6, y - D + 6); break;
  }
  if (crowded) {
    switch (f.facing) {
      case 0: Grow(plot, f, 5, 0, 0, 1, 1); break;
      case 1: Grow(plot, f, 5, 0, 1, 0, 0); break;
      case 2: Grow(plot, f, 5, 0, 0, 0, 1); break;
      default: Grow(plot, f, 5, 1, 1, 0, 0); break;
    }
  }
  const int32_t iw = r.x1 - r.x0 - 1, id = r.y1 - r.y0 - 1;
  const int32_t left = f.facing % 2 == 0 ? iw - f.w : id - f.d;
  // With 7 or more cells left behind the plot the space is kept. With an inner width of 14 and a
  // plot 8 wide, 6 are left, and six steps can use them all.
  if (left >= 7) return;
  switch (f.facing) {
    case 0: Grow(plot, f, 6, 0, 1, 0, 0); break;
    case 1: Grow(plot, f, 6, 0, 0, 0, 1); break;
    case 2: Grow(plot, f, 6, 1, 1, 0, 0); break;
    default: Grow(plot, f, 6, 0, 0, 1, 1); break;
  }
}

int32_t Margin(int32_t plotSize, int32_t size) {
  const int32_t spare = plotSize - size;
  const int32_t m = spare / 2;
  // From a spare of 5 upwards the margin is one more than half: 4 gives 2, 5 gives 3, 6 gives 4.
  return spare - 2 > m ? m + 1 : m;
}

int32_t FirstEmptyOwnBlock(int32_t team) {
  for (int32_t b = 0; b < NumHBlks; ++b)
    if (HBlkList[b].owner == team && !HBlkList[b].houses) return b;
  return -1;
}

}  // namespace

int32_t CanPlaceRect(const HousePlot* plot, int32_t x, int32_t y) {
  if (plot->plotW1 < 0 || plot->plotD1 < 0) return 1;
  return AllGround(x - plot->plotW1, y - plot->plotD1, x, y) ? 1 : 0;
}

// Makes at most 100 placement attempts. Plot size, house size and margins must be filled in by the
// caller, because they are read before the results overwrite them.
int32_t FindBuildPlot(HousePlot* plot, int32_t team, int32_t block) {
  if (!HBlkList || NumHBlks == 0 || team < 0 || team >= kTeamCount) return -1;
  if (block < 0 || block >= NumHBlks) block = 0;
  const HouseType& row = HOUSES[static_cast<size_t>(plot->type)];
  Fit f{0, 0, 0, plot->plotW1 + 1, plot->plotD1 + 1};
  int32_t spread = 8;
  int32_t tries = kTries;
  for (;;) {
    const HBlkRect r = HBlkList[block].rect;
    const bool fit = HBlkList[block].houses ? FitRoundBorder(plot, block, r, f)
                                            : FitEmptyBlock(plot, team, r, f);
    if (fit) {
      GrowPlot(plot, r, f);
      plot->x = f.x;
      plot->y = f.y;
      plot->facing = f.facing;
      plot->plotW1 = f.w - 1;
      plot->plotD1 = f.d - 1;
      plot->marginX = Margin(f.w, plot->width);
      plot->marginY = Margin(f.d, plot->depth);
      plot->hblk = block;
      return block;
    }
    // Another block near this one.
    int32_t next = -1;
    for (int32_t draws = 0; next < 0 && draws < kDrawsPerTry; ++draws) {
      const int32_t s = spread;
      const int32_t px = (r.x0 + r.x1) / 2 + static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(s))) - s / 2;
      const int32_t py = (r.y0 + r.y1) / 2 + static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(s))) - s / 2;
      const int32_t b = FindHBlk(px, py);
      if (b < 0) continue;
      const int32_t owner = HBlkList[b].owner;
      // An unowned or own block is accepted at once, while another team's block needs a draw above
      // 90. That draw is made only for such a block. Each rejection widens the search square.
      if (b == block || (owner >= 0 && owner != team && SyncRandom(100) <= 90)) {
        ++spread;
        continue;
      }
      next = b;
    }
    --tries;
    if (next >= 0) {
      block = next;
      ++spread;
    }
    // The last attempt goes to the team's first block without houses. Where the wanted size
    // exceeds the block's inner space, it is replaced by the house size plus its margins.
    if (tries == 1) {
      const int32_t own = FirstEmptyOwnBlock(team);
      if (own >= 0) {
        block = own;
        const HBlkRect& o = HBlkList[own].rect;
        if (o.x1 - o.x0 - 1 < f.w) f.w = 2 * plot->marginX + row.plotMarginX + plot->width;
        if (o.y1 - o.y0 - 1 < f.d) f.d = 2 * plot->marginY + row.plotMarginY + plot->depth;
      }
    }
    if (tries <= 0) return -1;
  }
}

// Walks from block to block, starting at the headquarters, until it meets a neighbour without an
// owner. The first direction is drawn anew each round.
int32_t PickExpansionEstate(int32_t team) {
  if (!HBlkList || team < 0 || team >= kTeamCount) return -1;
  int32_t block = TeamData[team].hqBlock;
  if (block < 0 || block >= NumHBlks) return -1;
  for (int32_t round = 0; round < kExpansionRounds; ++round) {
    const int32_t d = static_cast<int32_t>(SyncRandom(4));
    const HBlk& b = HBlkList[block];
    int32_t owned = -1, any = -1;
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t n = b.neighbours[(d + i) & 3];
      if (n < 0 || n >= NumHBlks) continue;
      if (HBlkList[n].owner < 0) {
        PaintEstate(n, team, fBuildingLevel ? 0 : 1);
        if (HBlkList[n].borderState == 0) {
          HBlkList[n].borderState = 1;
          HBlkList[n].pavingCount = 0;
        }
        return n;
      }
      if (owned < 0 && HBlkList[n].owner == team) owned = n;
      if (any < 0) any = n;
    }
    // No free neighbour here, so the walk moves on through an own block if there is one, otherwise
    // through another team's. With no valid neighbour it stays and draws again.
    if (owned >= 0)
      block = owned;
    else if (any >= 0)
      block = any;
  }
  return -1;
}
