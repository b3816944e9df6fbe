// The programs of short-lived animations and of a house's two animation objects, the script
// actions that end a fence drop, and the work a house needs.
#include "platform/balance.h"
#include "platform/frame_map.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/on_screen.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_callbacks.h"
#include "world/scripts.h"
#include "world/step_counters.h"

int32_t OutsideWorkTime = 0;

// The range check is on the shifted type, so the upgrade price of the last row is 0, which
// UpgradeRising treats as not rising.
int32_t HousePrice(const HOUSE* house, int32_t delta) {
  const int32_t type = house->type + delta;
  if (type < 0 || type >= kHouseTypeCount) return 0;
  const HouseType& t = HOUSES[static_cast<size_t>(type)];
  return t.basePrice + (house->plotW1 + 1) * (house->plotD1 + 1) * t.workPerTile;
}

// The object lives as long as its sequence and is killed in the step that leaves seq_ptr null.
int32_t Animate_prg(OPPN* rec) {
  RunMov(rec);
  RunSeq(rec);
  if (!rec->seq_ptr) KillOppn(rec);
  return 0;
}

namespace {

constexpr int32_t kRiseHeight = 144;
constexpr uint32_t kFarCornerFlags = kPrintNoDepthTest | kPrintNoDarken;

// The sprite id the creator stored in `count`, plus `step`; 0 when it gave none.
uint32_t CountSprite(const OPPN* rec, uint32_t step) {
  const uint32_t sprite = static_cast<uint32_t>(rec->count);
  return (sprite & kSpriteNumberMask) == 0 ? 0 : sprite + step;
}

// Projects map units to the slanted view: (100, 60) becomes (40, 80).
void SetScreenPoint(OPPN* rec, int32_t x, int32_t y) {
  rec->scrnx = x - y;
  rec->scrny = (x + y) >> 1;
}

// Upgrade works show the scaffold rising once they are past a tenth of the work.
bool UpgradeRising(const HOUSE* h) {
  if (h->state != 5) return false;
  const int32_t price = HousePrice(h, 1);
  // Whole percent must exceed 10, so with a price of 2000 rising starts at work 220, not 219. The
  // 64-bit product keeps work * 100 from overflowing.
  return price > 0 && static_cast<int64_t>(h->work) * 100 / price > 10;
}

// Work is counted only now and then, so the loops since OutsideWorkTime times workRate are added
// to keep the movement smooth. With 500 of 1000 done, q is 72 and zadjust is 144 - 79 = 65; it
// reaches 0 at q 131, before the work is finished.
void Rise(OPPN* rec, const HOUSE* h) {
  const int64_t done = h->work + static_cast<int64_t>(LoopCounter - OutsideWorkTime) * h->workRate;
  const int32_t needed = HousePrice(h, 0);
  const int64_t q = needed > 0 ? done * kRiseHeight / needed : kRiseHeight;
  const int64_t z = kRiseHeight - q * 110 / 100;
  rec->zadjust = z < 0 ? 0 : static_cast<int32_t>(z);
  rec->yadjust = 0;
  rec->gfx = CountSprite(rec, h->state == 5 ? 1 : 0);
  SetScreenPoint(rec, rec->xpos - 1, rec->ypos - 1);
}

// Moves 3 units per loop since the stamp; loop 49 gives 147, passes 144 and completes the house.
// The sequence is rewound each step so that Stand begins it from the start.
void Settle(OPPN* rec, HOUSE* h) {
  rec->gfx = CountSprite(rec, 1);
  const int32_t t = (LoopCounter - h->stamp) * 3;
  if (t > kRiseHeight) h->state = kHouseComplete;
  rec->zadjust = t;
  rec->yadjust = 0;
  rec->seq_repeats = 0;
  rec->seq_ptr = rec->seq_start;
}

// The drawing point is moved back by the building's depth on both axes, which lowers scrny by
// depth * 16, the amount put in yadjust. For depth 2 that is 32.
void Stand(OPPN* rec, const HOUSE* h) {
  RunSeq(rec);
  const int32_t depth =
      h->type >= 0 && h->type < kHouseTypeCount ? HOUSES[static_cast<size_t>(h->type)].depth : 0;
  const int32_t x = (h->x + 1 - depth) * 16, y = (h->y + 1 - depth) * 16;
  rec->yadjust = depth * 16;
  if (rec->sqf_gp0 == 0) {
    rec->zadjust = 4;
    SetScreenPoint(rec, x - 4, y - 4);
    return;
  }
  rec->zadjust = -80;
  RunMov(rec);
  // Set after RunMov, so the house's own point replaces any screen position the movement left.
  SetScreenPoint(rec, x, y);
  if (rec->gfx) rec->gfx |= kFarCornerFlags;
}

}  // namespace

// Picks the drawing by house state; a missing house or a state outside 0 to 5, such as dying, ends
// the object.
int32_t AnimHouse_prg(OPPN* rec) {
  HOUSE* h = rec->owner.get();
  if (!h) {
    KillOppn(rec);
    return 0;
  }
  rec->teamremap = h->owner;
  switch (h->state) {
    case 0:
    case 1:
      Rise(rec, h);
      break;
    case 2:
      Settle(rec, h);
      break;
    case 3:
    case 4:
    case 5:
      if (UpgradeRising(h))
        Rise(rec, h);
      else
        Stand(rec, h);
      break;
    default:
      KillOppn(rec);
      return 0;
  }
  // A nonzero task is a mask of house flags, and the object goes once none of them is set.
  if (rec->task != 0 && (h->flags & rec->task) == 0) KillOppn(rec);
  return 0;
}

namespace {

void ClearShown(int32_t x, int32_t y) {
  if (!OnMap(x, y)) return;
  uint16_t& cell = SpfxMap[y * MapWidth + x];
  // The test keeps an unsigned cell from wrapping below 0 when the mark was not added.
  if (cell > kOverlayShown) cell = static_cast<uint16_t>(cell - kOverlayShown);
}

}  // namespace

void SeqClearSpfxAroundSite(OPPN* rec) {
  const HOUSE* h = rec->destSite.get();
  if (!h) return;
  const int32_t x0 = h->plotX - h->plotW1, y0 = h->plotY - h->plotD1;
  for (int32_t x = x0; x <= h->plotX; ++x) {
    ClearShown(x, y0);
    ClearShown(x, h->plotY);
  }
  // Starts and ends one tile in, because the loop above has already cleared the corners.
  for (int32_t y = y0 + 1; y < h->plotY; ++y) {
    ClearShown(x0, y);
    ClearShown(h->plotX, y);
  }
  CheckHouseOnScreen(h);
}

void SeqClearSpfxUnderOppn(OPPN* rec) {
  const int32_t x = rec->xpos >> 4, y = rec->ypos >> 4;
  ClearShown(x, y);
  CheckTileOnScreen(x, y);
}

void SeqSetFenceRepeats(OPPN* rec) {
  const HOUSE* site = rec->currSite.get();
  if (!site || site->fence < 0 || site->fence >= kFenceTypeCount) {
    rec->seq_reploop = 3;
    return;
  }
  // A quakeValue of 40 gives 40 / 16 + 1 = 3, the same count used when there is no valid fence.
  rec->seq_reploop = FENCES[static_cast<size_t>(site->fence)].quakeValue / 16 + 1;
}
