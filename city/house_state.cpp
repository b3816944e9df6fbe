// The daily state of every house: tenant repairs, fire as the strength falls, pests, ghosts,
// parties, pickets, floods with their spouts, seepage and waste, and bubbles.
#include <algorithm>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/daily_checks.h"
#include "city/entering.h"
#include "city/house_ownership.h"
#include "city/markers.h"
#include "city/people.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "world/flags.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/on_screen.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/step_counters.h"
#include "world/tasks.h"

namespace {

// Runs the daily changes of the houses in three passes over the list. The first clears the seepage
// mark, the second lets each house in states 0 to 5 repair, burn, breed pests, party and flood,
// and the third renews lastWaterproof for houses no flooded neighbour reached that day. The mark
// is what connects them: a house loses its waterproofing only through days of unbroken contact.
// Within a house repairs come before fire, and what follows the fire is for standing houses only.
constexpr int32_t kShownFlags = 0x1000 | 0x2000;  // cleared every 20 days
constexpr int32_t kHaunted = 0x400000;
constexpr int32_t kNoGhosts2 = 0x01000000, kSeepChecked2 = 0x08000000, kNeverFloods2 = 0x20000000;
constexpr int32_t kRepairCategory = 8;
constexpr int32_t kMaxBand = 4;
constexpr int32_t kFirstFireFlag = 2, kFirstFireText = 313, kFirstFireStyle = 78;
constexpr int32_t kEmptyDays = 360, kPartyDays = 300, kPicketDays = 20;
constexpr int32_t kSpoutSound = 49;
constexpr int32_t kPartyGoer = kCharTenantM2;
constexpr int32_t kMaxDraws = 100;

// Tenths of full strength, capped at 4: 35 of 100 gives band 3, and 40 or more gives 4.
// maxStrength must not be 0, which Fire checks first.
int32_t Band(const HOUSE* h) { return std::min(kMaxBand, h->strength * 10 / h->maxStrength); }

const HouseType& TypeOf(const HOUSE* h) {
  // An unknown type falls back to row 0, so callers always get a row to read.
  return HOUSES[static_cast<size_t>(h->type >= 0 && h->type < kHouseTypeCount ? h->type : 0)];
}

// A point beside the house's front, shifted along one side by d: its facing.
int32_t BesideFront(const HOUSE* h, int32_t d, int32_t* x, int32_t* y) {
  *x = 16 * h->x + 16;
  *y = 16 * h->y + 16;
  // Positive d moves along the y side and gives facing 0; zero or negative d moves along the x
  // side and gives facing 1.
  if (d > 0) {
    *y -= d;
    return 0;
  }
  *x += d;
  return 1;
}

void AddFlame(HOUSE* h, int32_t step) {
  const HouseType& t = TypeOf(h);
  // One draw covers both sides of the front. With extents 40 and 56 it gives 0 to 79, less 32, so
  // d runs from -32 to 47.
  const int32_t d = SyncDraw(t.extentX + t.extentY - 16) - (t.extentX - 8);
  int32_t x, y;
  const int32_t facing = BesideFront(h, d, &x, &y);
  OPPN* f = NewAnimOppnAt(x, y, SeqEntryRef(SE_seqFlames));
  if (!f) return;
  f->main_prg.set(PRG_Flames_prg);
  f->direction = facing;
  f->count = step;
  f->destSite.set(h);
  f->zadjust = h->state == 0 ? 6 : 4 + SyncDraw(32);
}

void Fire(HOUSE* h) {
  if (h->maxStrength <= 0) return;  // a new site has no band yet
  const int32_t band = Band(h);
  const int32_t old = std::min(kMaxBand, h->conditionBand);
  bool burning = false;
  // One flame for each band lost since the last call: falling from 4 to 2 lights steps 3 and 2. A
  // house that gained strength enters no step.
  for (int32_t step = old - 1; step >= band; --step) {
    // Stops early to leave spare object slots; the band is still recorded below, so flames left
    // out are not lit on a later day.
    if (OppnFreeCount < kSpareSlots) break;
    AddFlame(h, step);
    burning = true;
  }
  if (burning) {
    if ((h->flags & kHouseStanding) && h->owner == MyTeam && Flags[kFirstFireFlag] == 0) {
      Flags[kFirstFireFlag] = -1;
      SetHouseMarker(h);
      QueueMessage(kHelpMessageKind | kFirstFireStyle, 0, MyTeam, 0, 0, kFirstFireText, 0, 0, 0);
    }
    AddRadarEvent(kRadarHouseFire, h->x, h->y, h->owner);
  }
  h->conditionBand = band;
}

void UseGadget(HOUSE* h, int32_t product) {
  UseHouseGadget(h, product, PRODUCTS[static_cast<size_t>(product)].chargesPerUse);
}

void Pests(HOUSE* h) {
  if (h->tenantType != kTenantEmpty) return;
  // A house must stand empty for more than 360 days, unless roaches have been seen, which skips
  // the wait.
  if (GameTime - h->tenantSince <= kEmptyDays && !(h->flags & kHouseRoachesSeen)) return;
  if (h->productCharges[kProductMouseTrap] != 0) {
    UseGadget(h, kProductMouseTrap);
    h->flags &= ~kHouseRoachesSeen;
    // The trap starts the empty period again, so one use holds for another 360 days.
    h->tenantSince = GameTime;
    return;
  }
  h->tenantType = kTenantCockroach;
  // 10 to 39 days, which Roaches in the tenants' file counts down before sending a cockroach next
  // door.
  h->countdown = 10 + SyncDraw(30);
  SetHouseMarker(h);
}

// A random cell of the plot's inside that is free of objects, or false after too many draws.
bool FreePlotCell(const HOUSE* h, int32_t* x, int32_t* y) {
  for (int32_t i = 0; i < kMaxDraws; ++i) {
    *x = h->plotX - 1 - SyncDraw(h->plotW1 - 1);
    *y = h->plotY - 1 - SyncDraw(h->plotD1 - 1);
    if (OnMap(*x, *y) && (MapFlags[*y * MapWidth + *x] & kMapFree)) return true;
  }
  return false;
}

void AnimOnPlot(const HOUSE* h, SeqEntry stream, int32_t raise) {
  int32_t x, y;
  if (!FreePlotCell(h, &x, &y)) return;
  OPPN* a = NewAnimOppnAtTile(x, y, SeqEntryRef(stream));
  // Drawn before the null test, so the number of draws does not depend on whether an object was
  // available.
  const int32_t facing = SyncDraw(2);
  if (!a) return;
  a->direction = facing;
  a->zadjust = raise;
}

void Party(HOUSE* h) {
  if (h->partyTime == 0) return;
  if ((h->flags & kHaunted) || GameTime - h->partyTime > kPartyDays) {
    h->partyTime = 0;
    return;
  }
  if (!SyncDraw(2)) return;
  int32_t x, y;
  GetDoorPointRandom(h, 0, &x, &y);
  NewAnimOppnAt(x, y, SeqEntryRef(SE_seqPartyEffect));
  // Together with the draw above, a guest appears on about one day in six.
  if (SyncDraw(3) != 0) return;
  GetDoorPointRandom(h, 0, &x, &y);
  OPPN* p = CreateOppn(h->owner, kPartyGoer + SyncDraw(2), x, y);
  p->sqf_inhouse = 1;
  p->owner.set(h);
  // The guest starts as being inside, so he is counted among those present; the count stops at
  // 255.
  if (h->owner >= 0 && h->owner < 5 && h->presence[h->owner] < 255) ++h->presence[h->owner];
  StartTask(p, 0, ListPavementShow);
  FindFrontGarden(h, "Chk_HseState", p, &p->DestnX, &p->DestnY);
  p->destSite.set(h);
}

void EndOld(HOUSE* h, int32_t& day) {
  if (day != 0 && GameTime - day > kPicketDays) {
    day = 0;
    SetHouseMarker(h);
  }
}

bool Wet(const HOUSE* h) { return (h->flags & (kHouseFlooded | kHouseSeeping)) != 0; }

int32_t FenceSeep(const HOUSE* h) {
  return h->fence >= 0 && h->fence < kFenceTypeCount ? FENCES[static_cast<size_t>(h->fence)].stateValue : 0;
}

bool PlotsTouch(const HOUSE* a, const HOUSE* b) {
  // The one-tile allowance makes neighbours of adjoining plots, corners included: a plot ending at
  // 20 touches one starting at 21 but not at 22.
  return b->plotX - b->plotW1 <= a->plotX + 1 && b->plotX >= a->plotX - a->plotW1 - 1 &&
         b->plotY - b->plotD1 <= a->plotY + 1 && b->plotY >= a->plotY - a->plotD1 - 1;
}

void Seep(HOUSE* h) {
  int32_t guard = 0;
  for (HOUSE* n = h->nextInBlock.get(); n && n != h && guard < static_cast<int32_t>(kHouseSlots); n = n->nextInBlock.get(), ++guard) {
    if ((n->flags & kHouseHeadquarters) || Wet(n) || (n->flags2 & kNeverFloods2) || !PlotsTouch(h, n))
      continue;
    // Set even when the house still holds out, since the third pass of Chk_HseState would
    // otherwise renew its waterproofing.
    n->flags2 |= kSeepChecked2;
    // The two fences add days of resistance. Last dry on day 100 with fences worth 3 and 4, the
    // house holds until day 106 and seeps on day 107.
    if (n->lastWaterproof + FenceSeep(h) + FenceSeep(n) > GameTime) continue;
    n->tilesLaid = 0;
    n->lastWaterproof = GameTime;
    n->flags |= kHouseSeeping;
  }
}

// One waste object on the r-th free cell of the plot's inside.
void LayWaste(HOUSE* h) {
  const HouseType& t = TypeOf(h);
  // Cells inside the fence less the building. Plot edges of 9 and a 4 by 4 building give 64 - 16 =
  // 48.
  const int32_t n = (h->plotW1 - 1) * (h->plotD1 - 1) - t.width * t.depth;
  int32_t r = SyncDraw(n - h->puddles);
  for (int32_t y = h->plotY - 1; y > h->plotY - h->plotD1; --y)
    for (int32_t x = h->plotX - 1; x > h->plotX - h->plotW1; --x) {
      if (!OnMap(x, y)) continue;
      uint16_t& cell = SpfxMap[y * MapWidth + x];
      if (cell != 0 || !(MapFlags[y * MapWidth + x] & kMapFree)) continue;
      // Only free cells use up r. If other things leave fewer free cells than expected, the loops
      // end with nothing laid and the water unchanged.
      if (r-- > 0) continue;
      int32_t value = WasteSpfxBase + 15;
      // The kind of waste follows how full the plot is: of 48 cells, puddles 0 to 11 give one of
      // two kinds, 12 to 23 the next, and from 24 the last.
      if (4 * h->puddles < n)
        value = WasteSpfxBase + SyncDraw(2) * 5;
      else if (2 * h->puddles < n)
        value = WasteSpfxBase + 10;
      cell = static_cast<uint16_t>(value);
      CheckTileOnScreen(x, y);
      ++h->puddles;
      --h->water;
      return;
    }
}

void Flood(HOUSE* h, bool* spouted) {
  if (GameTime % 8 == 5) {
    const HouseType& t = TypeOf(h);
    const int32_t d = SyncDraw(t.extentX + t.extentY - 32) - (t.extentX - 16);
    int32_t x, y;
    const int32_t facing = BesideFront(h, d, &x, &y);
    const int32_t c = t.roofHeight;
    const int32_t raise = 5 * c / 2 + SyncDraw(5 * c / 2);
    if (OPPN* s = NewAnimOppnAt(x, y, SeqEntryRef(SE_seqWaterSpout))) {
      s->main_prg.set(PRG_AnimHseObj_prg);
      s->task = kHouseFlooded;
      s->owner.set(h);
      s->direction = facing;
      s->zadjust = raise;
    }
    // The flag is shared by all houses of the day, so many spouts make one sound.
    if (!*spouted) PlaySfx(kSpoutSound, 0);
    *spouted = true;
  }
  // Only a flooded house gets here, so a house that merely seeps does not pass the water on.
  if (h->tilesLaid < 0) Seep(h);
  if (h->water > 0) LayWaste(h);
  // A dried-out plot with more than 5 puddles gets one more unit, which LayWaste uses on the next
  // day; clearing it to 5 or fewer stops the growth.
  if (GameTime % 4 == 0 && h->water == 0 && h->puddles > 5) h->water = 1;
}

void CheckHouse(HOUSE* h, bool twentieth, bool* spouted) {
  if (twentieth) h->flags &= ~kShownFlags;
  if ((h->flags & kHouseLet) && h->productCharges[kProductTenantDIY] != 0) {
    if (GameTime % 30 == 0) UseGadget(h, kProductTenantDIY);
    // The strict test keeps the sum below the maximum: with 2 a day and a maximum of 100, 97
    // becomes 99 but 98 stays.
    if (h->strength + RepairsPerDay < h->maxStrength) {
      SpendAnyway(RepairCostPerDay, h->owner, kRepairCategory);
      h->strength += RepairsPerDay;
    }
  }
  Fire(h);
  if (!(h->flags & kHouseStanding)) return;
  Pests(h);
  if ((h->flags & kHaunted) && !(h->flags2 & kNoGhosts2) && GameTime % 4 == 0)
    AnimOnPlot(h, SE_seqHauntGhost, 0);
  Party(h);
  EndOld(h, h->picketTime);
  EndOld(h, h->intimidationTime);
  if (h->flags & kHouseFlooded) Flood(h, spouted);
  if (Wet(h) && h->tilesLaid < 0) AnimOnPlot(h, SE_seqBubbles, 4);
}

}  // namespace

void Chk_HseState() {
  if (!pHouseList) return;
  ForEachHouse([](HOUSE* h) { h->flags2 &= ~kSeepChecked2; });
  const bool twentieth = GameTime % 20 == 0;
  bool spouted = false;
  ForEachHouse([&](HOUSE* h) {
    if (h->state >= 0 && h->state <= 5) CheckHouse(h, twentieth, &spouted);
  });
  ForEachHouse([](HOUSE* h) {
    if (!(h->flags2 & kSeepChecked2)) h->lastWaterproof = GameTime;
  });
}
