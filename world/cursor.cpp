/*
 * Works out what the pointer is over and turns that into a pointer image, a marker position and a
 * fitted plot. Cursor_prg calls EvaluateCursor on the last sub-step; that wipes the previous
 * footprint marks, converts the mouse position to map units and passes control to one step
 * function chosen by CurrFunction. The house step carries CursorPlot over from step to step, and
 * the plot's stage decides whether the pointer places the plot, stretches it or slides the
 * building inside it. The order steps choose the image and, away from houses, the person the
 * marker snaps to. Marks have to be cleared before new ones are shown, because CursorMarks
 * remembers a single footprint.
 */
#include "world/cursor.h"

#include <algorithm>
#include <cstdlib>

#include "platform/balance.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/mouse.h"
#include "platform/spfx_types.h"
#include "world/facing.h"
#include "world/house_blocks.h"
#include "world/map_view.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/scripts.h"
#include "world/selection.h"
#include "world/step_counters.h"

int32_t CurrFunction = 0;
int32_t CurrObject = 0;
int32_t CurrDirn = 0;
OPPN* PointerTarget = nullptr;
int32_t DragBoxShown = 0;
int32_t DragBoxRect[4] = {};
int32_t DragMinSize = 0;
int32_t CursorMapView = kCursorViewPlain;
OPPN* CursorOppn = nullptr;
int32_t PointerSprite = 0;
int32_t PointerMapX = 0;
int32_t PointerMapY = 0;
HOUSE* PointerSite = nullptr;
HousePlot CursorPlot = {};
CursorMarkRect CursorMarks = {};

namespace {

constexpr int32_t kBuildingType = 48;
constexpr int32_t kUndeliveredMark = 0x3b47;
constexpr int32_t kReach = 31;  // map units on each axis within which the marker snaps
constexpr int32_t kRings = 3;
constexpr int32_t kLeastMargin = 2;
constexpr int32_t kHouseBuilt = 3;  // a house counts as built from this state
constexpr int32_t kMoveFrames = 5;
constexpr int32_t kLastGoods = 26;
constexpr int32_t kResidentialOnlyProduct = 18;

// Person flags and flags2.
constexpr uint32_t kListed = 0x1;
constexpr uint32_t kCanBeHit = 0x4;
constexpr uint32_t kTakesOrders = 0x80;
constexpr uint32_t kHittableOwn = 0x200;
// Has the same value as kTakesOrders but belongs to flags2, as kNoProducts shares its value with
// kHouseStands; testing the wrong word compiles without complaint.
constexpr uint32_t kHeld = 0x80;              // flags2
constexpr uint32_t kWaitsKnockedOut = 0x800;  // flags2
constexpr uint32_t kOwnFetchable = 0x1000;    // flags2
// House flags and flags2.
constexpr uint32_t kResidential = 0x2;
constexpr uint32_t kLet = 0x80;
constexpr uint32_t kHouseStands = 0x4000;
constexpr uint32_t kYard = 0x10000;
constexpr uint32_t kHeadquarters = 0x20000;
constexpr uint32_t kPublicBuilding = 0x800000;
constexpr uint32_t kAbode = 0x10;
constexpr uint32_t kPoliceOrPrison = 0x1000000;
constexpr uint32_t kFactory = 0x4000000;
constexpr uint32_t kNoProducts = 0x4000;        // flags2
constexpr uint32_t kBombProof = 0x20000000;     // flags2
// Cheat switches.
constexpr uint32_t kCheatTakeOthers = 0x4;
constexpr uint32_t kCheatHitOwn = 0x80000;

// The % operator keeps the sign of its left side, so the extra turn is needed for steps below 0:
// -1 gives 3.
int32_t Mod4(int32_t v) { return ((v % 4) + 4) % 4; }

// Gives 0 off the map or with no map array, so tests for a set flag fail there without a bounds
// check in the caller.
uint8_t FlagsAt(int32_t bx, int32_t by) { return MapFlags && OnMap(bx, by) ? MapFlags[by * MapWidth + bx] : 0; }
uint16_t OverlayAt(int32_t bx, int32_t by) { return SpfxMap && OnMap(bx, by) ? SpfxMap[by * MapWidth + bx] : 0; }

// Frame i of an image cycle that runs from `first` through `frames` images and back.
int32_t Cycle(int32_t first, int32_t frames, int32_t i) {
  // With 5 frames the period is 10: i = 4 and i = 5 both give image 4, and i = 9 is back at image
  // 0, so each end image shows for two counts.
  const int32_t period = 2 * frames;
  i = ((i % period) + period) % period;
  return first + (i < frames ? i : period - 1 - i);
}
int32_t Beat() { return SyncCount.load() / 2; }

int32_t PickupCycle(const OPPN* target) {
  int32_t first = kPointerPickupFirst;
  // A record whose id is 0 is a freed slot, so its leftover type must not choose the image.
  if (target && target->id != 0) {
    if (target->oppntype == kCharBrazier || target->oppntype == kCharBribe) first = kPointerPickupBrazierFirst;
    if (target->oppntype == kCharBeacon) first = kPointerPickupBeaconFirst;
  }
  return Cycle(first, kPointerPickupCount, Beat());
}

bool BoxDragged() {
  return DragBoxShown && DragBoxRect[2] >= DragMinSize && DragBoxRect[3] >= DragMinSize;
}

bool IsPlayerTeam(int32_t team) { return team >= kTeamGreen && team < kTeamCount; }

const HouseType* TypeOf(const HOUSE* h) {
  return h->type >= 0 && h->type < kHouseTypeCount ? &HOUSES[static_cast<size_t>(h->type)] : nullptr;
}

// The nearest record of a list that qualifies (ties to the first met), when it lies within reach
// of the point on both axes.
template <typename Pred>
OPPN* Nearest(OppnRef OPPN::*link, const OPPN* skip, int32_t mx, int32_t my, Pred qualifies) {
  OPPN* best = nullptr;
  int32_t bestDistance = 0;
  // The walk starts at the head's successor and stops at the record that has no successor, so
  // neither end of the list is a candidate.
  for (OPPN* o = OppnList ? (OppnList->*link).get() : nullptr; o && (o->*link); o = (o->*link).get()) {
    if (o == skip || !qualifies(o)) continue;
    const int32_t d = std::abs(o->xpos - mx) + std::abs(o->ypos - my);
    if (!best || d < bestDistance) {
      best = o;
      bestDistance = d;
    }
  }
  // Distance is the sum of both axes, but reach is tested per axis and on the winner alone: an
  // offset of (31, 31) passes, while (32, 0) fails although its sum is smaller.
  if (best && std::abs(best->xpos - mx) <= kReach && std::abs(best->ypos - my) <= kReach) return best;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Undesirables' actions.

int32_t ActionOf(const OPPN* p) {
  if (!p) return -1;
  // The action is the low byte of actioncode; a value outside the table becomes -1, the same
  // answer as for no person.
  const int32_t action = p->actioncode & 0xFF;
  return action < kUndesActionCount ? action : -1;
}

// The actor is read for deliveries, so it must not be null; OrderStep ensures this by calling only
// when ActionOf gave an action, which it never does for a null person.
bool ValidOverHouse(int32_t action, const HOUSE* h, const OPPN* actor) {
  const bool built = h->state >= kHouseBuilt;
  const uint32_t f = h->flags;
  switch (action) {
    case kActHood1Extort: case kActGhost1Haunt: case kActHooker6Party: case kActBruto3Fence:
      return built && (f & kResidential);
    case kActHood5Arson: case kActBruto1Destroy:
      return built && !(f & kHeadquarters) && !(h->flags2 & kBombProof);
    case kActHood6Picket: return built && (f & (kYard | kFactory));
    // Comparing with the whole mask demands both flags, unlike the plain bit tests nearby, which
    // accept any one of them.
    case kActHood7Kidnap: return built && (f & (kResidential | kLet)) == (kResidential | kLet);
    case kActPriest1Resource: return built && (f & kYard);
    case kActPriest3Money: return (f & kHeadquarters) && IsPlayerTeam(h->owner);
    case kActPriest5Free: return (f & kPoliceOrPrison) != 0;
    // The one action here that needs a house still below kHouseBuilt.
    case kActBruto2Rampage: return !built;
    case kActSabot2Bomb: return built && (f & (kPublicBuilding | kAbode | kResidential));
    case kActSabot3Flood: return (f & (kHouseStands | kResidential)) == (kHouseStands | kResidential);
    case kActDeliverGoods:
      return (f & (kHouseStands | kResidential)) == (kHouseStands | kResidential) && actor->numcarried > 0 &&
             actor->objcarried >= 0 && actor->objcarried <= kLastGoods;
    default: return false;
  }
}

// Whether the action has a target at the pointer away from a house; `snap` gets the person it
// would act on, for the actions aimed at people.
bool ValidElsewhere(int32_t action, const OPPN* cursor, int32_t mx, int32_t my, OPPN** snap) {
  // A block is 16 map units on a side, so map unit 37 lies in block 2.
  const int32_t bx = mx >> 4, by = my >> 4;
  const uint8_t flags = FlagsAt(bx, by);
  auto outside = [](const OPPN* o) { return !o->sqf_inhouse; };
  switch (action) {
    case kActHood1Extort: {
      const HOUSE* h = (flags & kMapBuildable) ? FindSiteAt(mx, my) : nullptr;
      return h && h->state >= kHouseBuilt && (h->flags & kResidential);
    }
    case kActGhost2Possess:
      *snap = Nearest(&OPPN::nextchar, cursor, mx, my, [&](const OPPN* o) {
        // The range test depends on the order of the character types: a type inserted between
        // these two becomes a possible target.
        return outside(o) && o->teamno != MyTeam && o->oppntype >= kCharWorker && o->oppntype <= kCharGangster;
      });
      return *snap != nullptr;
    case kActGhost3Zombie: return (flags & kMapBorder) && FindHBlk(bx, by) >= 0;
    case kActGhost4Invis:
      *snap = Nearest(&OPPN::nextchar, cursor, mx, my, outside);
      return *snap != nullptr;
    case kActHooker4Strip: return (flags & kMapOpen) != 0;
    case kActHooker5Distract:
      *snap = Nearest(&OPPN::nextchar, cursor, mx, my,
                      [&](const OPPN* o) { return outside(o) && o->oppntype == kCharPolice; });
      return *snap != nullptr;
    case kActBruto5Dervish: return (flags & kMapBuildable) && FindSiteAt(mx, my);
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Footprint marks.

template <typename Fn>
void ForEachMarked(const CursorMarkRect& m, Fn fn) {
  if (!m.shown) return;
  // Clamping both corners lets a footprint hang over the map's edge: the blocks outside are
  // skipped and the rest are still visited.
  const int32_t x0 = std::max(m.x0, 0), y0 = std::max(m.y0, 0);
  const int32_t x1 = std::min(m.x1, MapWidth - 1), y1 = std::min(m.y1, MapHeight - 1);
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) fn(x, y, kFootprintTile);
  if (m.ex0 > m.ex1) return;
  for (int32_t y = std::max(m.ey0, 0); y <= std::min(m.ey1, MapHeight - 1); ++y)
    if (m.ex1 >= 0 && m.ex1 < MapWidth) fn(m.ex1, y, kPlotEdgeMark);
  // Stops before ex1 because the column loop above has already visited the corner block (ex1,
  // ey1).
  for (int32_t x = std::max(m.ex0, 0); x < std::min(m.ex1, MapWidth); ++x)
    if (m.ey1 >= 0 && m.ey1 < MapHeight) fn(x, m.ey1, kPlotEdgeMark);
}

void ClearMarks() {
  // Walks the stored rectangle again to reach the same blocks, so CursorMarks must not change
  // between showing and clearing.
  ForEachMarked(CursorMarks, [](int32_t x, int32_t y, int32_t) { MarkMapBlock(x, y, 0); });
  CursorMarks = {};
}

void ShowMarks(const CursorMarkRect& m) {
  CursorMarks = m;
  CursorMarks.shown = 1;
  ForEachMarked(CursorMarks, [](int32_t x, int32_t y, int32_t mark) { MarkMapBlock(x, y, mark); });
}

void MarkHousePlot(const HousePlot& p) {
  // The plot's corner (x, y) is its highest block, and the building lies back from it by the
  // margins. With x = 20, marginX = 2, width = 3 and plotW1 = 6, the building covers 16 to 18 and
  // the plot 14 to 20.
  const int32_t fx = p.x - p.marginX, fy = p.y - p.marginY;
  ShowMarks({1, fx - p.width + 1, fy - p.depth + 1, fx, fy, p.x - p.plotW1, p.y - p.plotD1, p.x, p.y});
}

// ---------------------------------------------------------------------------------------------
// House plots.

struct Extents {
  int32_t W, D;  // the largest plot width and depth less one
};

// The sign tests matter: a negative size would leave PlotGroundFree's loops with no blocks to
// refuse, and it could then answer true.
bool Fits(const HousePlot& p) { return p.plotW1 >= 0 && p.plotD1 >= 0 && PlotGroundFree(p); }

// Within the limits a plot of the cursor's may take at all.
bool Sane(const HousePlot& p, const Extents& e) {
  // Checks a plot kept from an earlier step against the present type's limits, since the type can
  // be changed from outside while the stage stays 1 or 2.
  return p.marginX >= kLeastMargin && p.marginY >= kLeastMargin && p.plotW1 >= 0 && p.plotD1 >= 0 &&
         p.plotW1 <= e.W && p.plotD1 <= e.D && p.marginX <= p.plotW1 && p.marginY <= p.plotD1;
}

void LeastPlot(HousePlot& p) {
  p.marginX = p.marginY = kLeastMargin;
  // Leaves two blocks free on both sides of the building: width 3 gives plotW1 = 6, which is 7
  // blocks, or 2 + 3 + 2.
  p.plotW1 = p.width + 3;
  p.plotD1 = p.depth + 3;
}

void SetBack(HousePlot& p, int32_t cx, int32_t cy) {
  p.x = cx;
  p.y = cy;
  LeastPlot(p);
  p.onSite = 0;
}

void Refuse(HousePlot& p) {
  p.onSite = 0;
  // Back at stage 0, the next step over the map searches for a place afresh instead of reusing
  // this plot.
  p.stage = 0;
}

void Stage0(HousePlot& p, const Extents& e, int32_t bx, int32_t by) {
  LeastPlot(p);
  // The offset cancels the least margin of 2, which puts the building's own corner on the
  // pointer's block.
  const int32_t cx = bx + 2, cy = by + 2;
  int32_t facing = Mod4(CurrDirn);
  if (p.teamSlot != 0 && p.tenant != 0) {
    // These two fields serve here as a block position, with 0 in either meaning none. The house
    // faces that point along the axis of larger distance, ties going to x: for point (20, 20) and
    // pointer (14, 17) the distances are 6 and 3, so facing is 0, toward higher x.
    const int32_t ax = p.teamSlot, ay = p.tenant;
    if (std::abs(ax - bx) < std::abs(ay - by))
      facing = by < ay ? 1 : 3;
    else
      facing = bx < ax ? 0 : 2;
  }
  CurrDirn = facing;
  p.facing = facing;

  // The search works on a copy, so p keeps the least plot to fall back on when nothing fits.
  HousePlot q = p;
  q.x = cx;
  q.y = cy;
  bool found = Fits(q);
  const int32_t order[4] = {Mod4(facing + 2), facing, Mod4(facing + 1), Mod4(facing - 1)};
  // Tries places ever farther out, up to three blocks away. In ring r, k = 1 is straight out and
  // later values step sideways in turn: k = 2 and 3 shift by 1, k = 4 and 5 by 2. All four
  // directions are tried for one k before the next, beginning opposite to the facing.
  for (int32_t r = 1; r <= kRings && !found; ++r)
    for (int32_t k = 1; k <= 2 * r + 1 && !found; ++k)
      for (int32_t i = 0; i < 4 && !found; ++i) {
        const int32_t e1 = order[i], side = Mod4(k % 2 ? e1 + 1 : e1 - 1);
        q.x = cx + r * kFacingDx[e1] + (k / 2) * kFacingDx[side];
        q.y = cy + r * kFacingDy[e1] + (k / 2) * kFacingDy[side];
        found = Fits(q);
      }
  if (!found) {
    SetBack(p, cx, cy);
    return;
  }
  const int32_t block = FindHBlk(q.x, q.y);
  if (block < 0 || !HBlkList || block >= NumHBlks) {
    p.onSite = 0;
    return;
  }
  p.hblk = block;
  // Stretches the plot on its facing side until it ends one block inside the house block's
  // rectangle.
  const HBlkRect& r = HBlkList[block].rect;
  switch (facing) {
    case 0: {
      // Corner, margin and size change by the same amount, so the building stays put: with r.x1 =
      // 40 and q.x = 36, grow is 3 and the corner moves to 39.
      const int32_t grow = r.x1 - 1 - q.x;
      q.x += grow;
      q.marginX += grow;
      q.plotW1 += grow;
      break;
    }
    case 1: {
      const int32_t grow = r.y1 - 1 - q.y;
      q.y += grow;
      q.marginY += grow;
      q.plotD1 += grow;
      break;
    }
    // This side is the far edge, which follows from the size alone, so corner and margin stay as
    // they are.
    case 2: q.plotW1 = q.x - (r.x0 + 1); break;
    default: q.plotD1 = q.y - (r.y0 + 1); break;
  }
  // Stretching may have passed the type's limits or run onto ground that is not free, so the plot
  // is tested again before it is accepted.
  if (q.plotW1 > e.W || q.plotD1 > e.D || !Fits(q)) {
    SetBack(p, cx, cy);
    return;
  }
  p = q;
  p.onSite = 1;
}

// One block more while `more` holds and the plot still fits; the block that stops it is undone.
template <typename More, typename Step>
void Grow(HousePlot& p, More more, Step step) {
  while (more()) {
    // A step may change several fields together, so the whole plot is saved rather than a single
    // size.
    const HousePlot before = p;
    step();
    if (!Fits(p)) {
      p = before;
      return;
    }
  }
}

void Stage1(HousePlot& p, const Extents& e, int32_t bx, int32_t by) {
  // Each step first cuts the plot back to its least size on the three sides away from the facing,
  // then stretches it toward the pointer. Starting small again is what lets the plot shrink when
  // the pointer comes back.
  const int32_t facing = Mod4(p.facing);
  if (facing != 0) {
    // Taking the same amount off corner, size and margin removes spare ground without moving the
    // building.
    const int32_t less = p.marginX - kLeastMargin;
    p.x -= less;
    p.plotW1 -= less;
    p.marginX = kLeastMargin;
  }
  if (facing != 1) {
    const int32_t less = p.marginY - kLeastMargin;
    p.y -= less;
    p.plotD1 -= less;
    p.marginY = kLeastMargin;
  }
  if (facing != 2) p.plotW1 = p.marginX + p.width + 1;
  if (facing != 3) p.plotD1 = p.marginY + p.depth + 1;
  if (!Fits(p)) {
    Refuse(p);
    return;
  }
  // Moves the far edge out to the pointer: with x = 20, plotW1 = 6 and bx = 11, plotW1 grows to 9
  // unless the limit or occupied ground stops it first.
  Grow(p, [&] { return p.x - p.plotW1 > bx && p.plotW1 < e.W; }, [&] { ++p.plotW1; });
  Grow(p, [&] { return p.y - p.plotD1 > by && p.plotD1 < e.D; }, [&] { ++p.plotD1; });
  // Moving the near edge has to raise the margin as well, or the building would slide along with
  // the corner.
  Grow(p, [&] { return bx > p.x && p.plotW1 < e.W; }, [&] { ++p.x, ++p.marginX, ++p.plotW1; });
  Grow(p, [&] { return by > p.y && p.plotD1 < e.D; }, [&] { ++p.y, ++p.marginY, ++p.plotD1; });
  p.onSite = 1;
}

// The plot's outline is fixed here and the building slides toward the pointer through its margins.
// At least two blocks stay free on both sides: with width 3 and plotW1 = 9, marginX can run from 2
// to 5.
void Stage2(HousePlot& p, int32_t bx, int32_t by) {
  while (bx < p.x - p.marginX && p.marginX + p.width + 1 < p.plotW1) ++p.marginX;
  while (bx > p.x - p.marginX && p.marginX > kLeastMargin) --p.marginX;
  while (by < p.y - p.marginY && p.marginY + p.depth + 1 < p.plotD1) ++p.marginY;
  while (by > p.y - p.marginY && p.marginY > kLeastMargin) --p.marginY;
  // The outline has not moved, but its ground may have changed since the last step, so it is
  // tested again.
  if (Fits(p))
    p.onSite = 1;
  else
    Refuse(p);
}

void HousePlotStep(OPPN* cursor, bool overMap, int32_t bx, int32_t by) {
  cursor->gfx = 0;
  HousePlot& p = CursorPlot;
  // The type is checked before it indexes HOUSES, as it is -1 while nothing may be bought.
  if (p.type < 0 || p.type >= kBuildingType || !(HOUSES[static_cast<size_t>(p.type)].flags & kHouseBuyable)) {
    p.onSite = 0;
    return;
  }
  const HouseType& t = HOUSES[static_cast<size_t>(p.type)];
  p.width = t.width;
  p.depth = t.depth;
  // The 3 matches LeastPlot, so a type whose margins and extras are all 0 can have the least plot
  // and nothing larger.
  const Extents e = {t.width + t.plotMarginX + t.extraPlotX + 3, t.depth + t.plotMarginY + t.extraPlotY + 3};
  if (p.stage != 1 && p.stage != 2) p.stage = 0;
  // Stage 0 rebuilds the plot from the type, so old sizes matter only in stages 1 and 2.
  const bool fitted = p.stage == 0 || Sane(p, e);
  if (!fitted) {
    Refuse(p);
    LeastPlot(p);
  }
  if (CursorMapView == kCursorViewEstateAgent && overMap) {
    if (p.stage == 1) {
      PointerSprite = kPointerPlotStage1;
      Stage1(p, e, bx, by);
    } else if (p.stage == 2) {
      PointerSprite = kPointerPlotStage2;
      Stage2(p, bx, by);
    } else {
      Stage0(p, e, bx, by);
    }
    MarkHousePlot(p);
  } else if (p.stage != 0) {
    // With the pointer off the map, a plot already placed stays marked where it is, and its ground
    // is still checked on every step.
    if (Fits(p))
      p.onSite = 1;
    else
      Refuse(p);
    MarkHousePlot(p);
  } else {
    LeastPlot(p);
    p.onSite = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// Product plots.

void ProductPlotStep(OPPN* cursor, bool overMap, int32_t mx, int32_t my) {
  cursor->gfx = 0;
  if (CursorMapView != kCursorViewFactory || !overMap) return;
  PointerSprite = kPointerPlaceProductFirst + Beat() % kPointerPlaceProductCount;
  HousePlot& p = CursorPlot;
  const int32_t bx = mx >> 4, by = my >> 4;
  p.x = bx;
  p.y = by;
  p.width = p.depth = 1;
  // Needs no test for a negative value: EvaluateCursor treats function 4 as 0 when CurrObject is
  // below 0.
  if (CurrObject >= kProductTypeCount) {
    p.onSite = 0;
    return;
  }
  p.type = CurrObject;
  const ProductType& product = PRODUCTS[static_cast<size_t>(CurrObject)];
  const HOUSE* h = FindSiteAt(mx, my);
  bool valid = false;
  if (!product.intoHouse) {
    p.width = product.width;
    p.depth = product.depth;
    // Open ground passes this part. On a site, the house must accept products, and
    // kResidentialOnlyProduct also needs a residential one; the footprint test below then applies
    // in both cases.
    valid = !h || (!(h->flags2 & kNoProducts) && (CurrObject != kResidentialOnlyProduct || (h->flags & kResidential)));
    valid = valid && ProductFootprintFits(product, bx, by);
  } else if (h) {
    const HouseType* t = TypeOf(h);
    // Two more blocks, with the corner moved out by one, mark a rim around the house: width 3 at x
    // = 20 marks 17 to 21.
    p.width = (t ? t->width : 0) + 2;
    p.depth = (t ? t->depth : 0) + 2;
    p.x = h->x + 1;
    p.y = h->y + 1;
    valid = (h->flags & kHouseStands) && !(h->flags2 & kNoProducts);
  }
  p.onSite = valid ? 1 : 0;
  // The last four values make ex0 greater than ex1, which turns the plot edges off.
  ShowMarks({1, p.x - p.width + 1, p.y - p.depth + 1, p.x, p.y, 1, 0, 0, 0});
}

// ---------------------------------------------------------------------------------------------
// Orders.

void HouseOrderStep(OPPN* cursor, bool overMap, int32_t mx, int32_t my) {
  cursor->gfx = 0;
  if (!overMap) return;
  PointerSprite = kPointerInvalid;
  const HOUSE* h = (FlagsAt(mx >> 4, my >> 4) & kMapHouse) ? FindSiteAt(mx, my) : nullptr;
  const HouseType* t = h ? TypeOf(h) : nullptr;
  // Keeps the invalid image for house types limited to one per team, as well as for the player's
  // own houses and those no team owns.
  if (t && (h->flags & kHouseStands) && IsPlayerTeam(h->owner) && h->owner != MyTeam && t->perTeamLimit > 1)
    PointerSprite = kPointerValid;
}

void WreckStep(OPPN* cursor, bool overMap, int32_t mx, int32_t my) {
  cursor->gfx = 0;
  if (!overMap) return;
  const int32_t bx = mx >> 4, by = my >> 4;
  const uint8_t flags = FlagsAt(bx, by);
  PointerSprite = kPointerIdentify;
  if ((flags & kMapHouse) && FindSiteAt(mx, my)) {
    PointerSprite = kPointerIdentifyHouse;
    return;
  }
  if (!(flags & kMapFree)) return;
  // Looks at the pointer's block and then at three neighbours on the higher side. The first
  // overlay found decides, even when it cannot be removed, so an object behind it is not offered.
  static constexpr int32_t kNear[4][2] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
  for (const auto& n : kNear) {
    const uint16_t v = OverlayAt(bx + n[0], by + n[1]);
    if (v == 0) continue;
    if (v < kOverlayHouse && RemovableObject(v)) PointerSprite = kPointerIdentifyProduct;
    return;
  }
}

void OrderStep(OPPN* cursor, int32_t function, int32_t mx, int32_t my) {
  // In other views a chosen order has no effect on the pointer, which then behaves as for function
  // 0.
  if (CursorMapView != kCursorViewOrders) function = 0;
  const bool dragged = BoxDragged();
  const bool several = NumSelected > 1;
  const uint8_t flags = FlagsAt(mx >> 4, my >> 4);
  if ((flags & kMapHouse) && !dragged)
    if (HOUSE* h = FindSiteAt(mx, my)) {
      PointerSite = h;
      cursor->gfx = 0;
      switch (function) {
        case -7: case 7: {
          const int32_t action = ActionOf(CurrOppn);
          PointerSprite = action >= 0 && ValidOverHouse(action, h, CurrOppn) ? kPointerValid : kPointerInvalid;
          break;
        }
        case -6: case 2: PointerSprite = Cycle(kPointerHouseOrderFirst, kMoveFrames, Beat()); break;
        case 1:
          // Below kHouseBuilt the plain move images run on the undivided count, cut at 8, so the
          // cycle restarts early: images 0, 1, 2, 3, 4, 4, 3, 2, then 0 again.
          PointerSprite = h->state < kHouseBuilt ? Cycle(kPointerMoveFirst, kMoveFrames, SyncCount.load() % 8)
                                                 : Cycle(kPointerMoveHouseFirst, kMoveFrames, Beat());
          break;
        default: PointerSprite = several ? kPointerOrderSeveral : kPointerOrder; break;
      }
      return;
    }
  OPPN* snap = nullptr;
  switch (function) {
    case -9:
      PointerSprite = PickupCycle(PointerTarget);
      if (!dragged)
        snap = Nearest(&OPPN::next, cursor, mx, my, [](const OPPN* o) {
          // Someone knocked out and waiting can be fetched whatever the team; a person who is
          // merely fetchable must be on this player's team unless the cheat is on. Local and held
          // records are refused first in either case.
          return !(o->flags & OF_LOCAL) && !(o->flags2 & kHeld) &&
                 ((o->flags2 & kWaitsKnockedOut) ||
                  ((o->flags2 & kOwnFetchable) && (o->teamno == MyTeam || (CheatFlags & kCheatTakeOthers))));
        });
      break;
    case -2: case 2:
      PointerSprite = Cycle(kPointerAttackFirst, kMoveFrames, Beat());
      snap = Nearest(&OPPN::nextchar, cursor, mx, my, [](const OPPN* o) {
        return (o->flags & kCanBeHit) && !o->sqf_inhouse &&
               (o->teamno != MyTeam || o->oppntype > kCharTenantF || (o->flags & kHittableOwn) ||
                (CheatFlags & kCheatHitOwn));
      });
      break;
    case 1: PointerSprite = Cycle(kPointerMoveFirst, kMoveFrames, Beat()); break;
    case -7: case 7: {
      const OPPN* actor = CurrOppn;
      // Away from houses a follower is judged by its leader's action, while the house case above
      // uses the selected person's own.
      if (actor && actor->leader.get()) actor = actor->leader.get();
      const int32_t action = ActionOf(actor);
      if (action >= 0 && ValidElsewhere(action, cursor, mx, my, &snap))
        PointerSprite = kPointerValid;
      else
        PointerSprite = (flags & kMapFree) ? kPointerInvalidGround : kPointerInvalid;
      break;
    }
    case -1: case 0:
      if (!dragged) snap = Nearest(&OPPN::next, cursor, mx, my, [](const OPPN* o) { return (o->flags & kListed) != 0; });
      break;
    default: break;
  }
  if (!snap) {
    cursor->gfx = 0;
    return;
  }
  // Projects map units to the marker's position, the reverse of the sum in ScreenToMap: a person
  // at (100, 60) gives (40, 80).
  cursor->scrnx = snap->xpos - snap->ypos;
  cursor->scrny = (snap->xpos + snap->ypos) >> 1;
}

}  // namespace

int32_t ScreenToMap(int32_t dx, int32_t dy, int32_t* x, int32_t* y) {
  const int32_t sx = (Mouse ? Mouse->overX : 0) + dx;
  const int32_t sy = (Mouse ? Mouse->overY : 0) + dy + 8;
  // Undoes the slanted view: across is x - y and down is (x + y) / 2, so half of sx is added for x
  // and taken off for y. With both origins 0, sx = 40 and sy = 80 give (100, 60).
  const int32_t h = sx / 2;
  int32_t mx = Xorigin * 16 + sy + h;
  int32_t my = Yorigin * 16 + sy - h;
  const int32_t maxX = MapWidth * 16 - 1, maxY = MapHeight * 16 - 1;
  // The upper limit comes first so that a map of width 0, whose maxX is -1, still ends at 0.
  mx = mx > maxX ? maxX : mx;
  my = my > maxY ? maxY : my;
  *x = mx < 0 ? 0 : mx;
  *y = my < 0 ? 0 : my;
  return Mouse ? Mouse->overId : 0;
}

bool RemovableObject(uint16_t overlay) {
  // Five consecutive overlay values share one row of SpfxTypes: 5 to 9 all belong to row 1.
  const size_t row = overlay / 5u;
  if (row >= SpfxTypes.size()) return false;
  const int32_t code = SpfxTypes[row].code;
  if (code == kUndeliveredMark) return true;
  // Every product row with a map object may be removed.
  for (const ProductType& p : PRODUCTS)
    if (p.spfxCode != 0 && p.spfxCode == code) return true;
  return false;
}

bool PlotGroundFree(const HousePlot& plot) {
  const int32_t x0 = plot.x - plot.plotW1, y0 = plot.y - plot.plotD1;
  // Testing the two extreme corners here is what allows the loops to index MapFlags without a
  // check per block.
  if (!MapFlags || x0 < 0 || y0 < 0 || plot.x >= MapWidth || plot.y >= MapHeight) return false;
  for (int32_t y = y0; y <= plot.y; ++y)
    for (int32_t x = x0; x <= plot.x; ++x) {
      const uint8_t f = MapFlags[y * MapWidth + x];
      if (!(f & kMapBuildable) || (f & kMapBuilt)) return false;
    }
  return true;
}

bool ProductFootprintFits(const ProductType& p, int32_t x, int32_t y) {
  if (!MapFlags || !SpfxMap) return false;
  // The corner (x, y) is the highest block and the margin is added on both sides: x = 10, width 2
  // and margin 1 cover 8 to 11.
  for (int32_t ty = y - p.depth + 1 - p.marginY; ty <= y + p.marginY; ++ty)
    for (int32_t tx = x - p.width + 1 - p.marginX; tx <= x + p.marginX; ++tx) {
      if (!OnMap(tx, ty)) return false;
      const int32_t i = ty * MapWidth + tx;
      // Flag bits outside tileMask are ignored; those inside must equal tileValue exactly, so a
      // product can also demand that a bit be clear.
      if ((MapFlags[i] & p.tileMask) != p.tileValue || SpfxMap[i] != 0) return false;
    }
  return true;
}

void EvaluateCursor(OPPN* cursor) {
  int32_t function = CurrFunction;
  if (function == 4 && CurrObject < 0) function = 0;
  // Done before the function is looked at, so marks from a placement disappear even when the
  // player has since switched to another order.
  if (CursorMarks.shown) ClearMarks();
  int32_t mx = 0, my = 0;
  const int32_t over = ScreenToMap(0, 0, &mx, &my);
  const bool overMap = over == kMapViewButton || over == kEstateAgentMapButton || over == kFactoryMapButton;
  PointerMapX = mx;
  PointerMapY = my;
  PointerSprite = 0;
  if (overMap && (NumSelected > 1 || (CurrOppn && (CurrOppn->flags & kTakesOrders)))) PointerSprite = kPointerSeveralOverMap;
  // Reset on every evaluation, so a house from an earlier step is not left behind when the pointer
  // moves off it.
  PointerSite = nullptr;
  switch (function) {
    case -8: HouseOrderStep(cursor, overMap, mx, my); return;
    // Called even when the pointer is off the map, because a plot in stage 1 or 2 must still be
    // checked and marked.
    case 3: HousePlotStep(cursor, overMap, mx >> 4, my >> 4); return;
    case 4: ProductPlotStep(cursor, overMap, mx, my); return;
    case 6: WreckStep(cursor, overMap, mx, my); return;
    default: break;
  }
  if (!overMap) {
    cursor->gfx = 0;
    return;
  }
  OrderStep(cursor, function, mx, my);
}

int32_t Cursor_prg(OPPN* rec) {
  // Runs before the evaluation, so the values EvaluateCursor writes to the record are the last
  // ones set in this call.
  RunSeq(rec);
  if (LastSubStep) EvaluateCursor(rec);
  return 0;
}
