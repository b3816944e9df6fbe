// The construction events of the housekeeping cycle: building sites, grounds and upgrade works
// (event 1), the work of yards and factories (event 2); finishing and upgrading a house.
#include "city/construction.h"
#include "world/local_events.h"

#include <algorithm>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/subactions.h"
#include "city/house_build.h"
#include "city/house_commands.h"
#include "city/house_ownership.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/house_blocks.h"
#include "world/maps.h"
#include "world/on_screen.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

constexpr int32_t kLastWorkedState = 5;
constexpr uint32_t kWorkedOnSite = 0x20;     // a character's flags2: worked on a site today
constexpr uint32_t kWorkedInside = 0x2000;   // a character's flags: worked inside today
constexpr int32_t kHouseWorking = 0x800;     // a yard or factory made progress
constexpr int32_t kYardFull = 0x40000000;    // flags2
constexpr int32_t kHouseFinished = 0x2;      // flags2
constexpr int32_t kBuiltAsLevel23 = 0x400;   // flags2
constexpr int32_t kFlagSiteWorked = 108;
constexpr int32_t kFlagUpgradeWorked = 117;
constexpr int32_t kFlagYardWorked = 118;
constexpr int32_t kTextUpgradeRefused = 294;
constexpr int32_t kMaxProducts = 40;

struct Crew {
  int32_t work = 0;  // experience x tool rate, summed before the division by 10
};

// A tool outside the table gives rate 0, so the team's workers get nothing done.
int32_t ToolRate(int32_t team) {
  const int32_t tool = TeamData[team].tool;
  return tool >= 0 && tool < kToolTypeCount ? TOOLS[static_cast<size_t>(tool)].workRate : 0;
}

// The council counts as a computer team whatever its TEAMS row says.
bool IsComputerTeam(int32_t team) { return team == kTeamCouncil || TEAMS[static_cast<size_t>(team)].Computer != 0; }

// Calls fn(worker) for each member of the worker list at the house and of its owner's team.
template <typename Fn>
void ForWorkers(const HOUSE* h, Fn fn) {
  ForEachOnList(&OPPN::nextworker, [&](OPPN* o) {
    if (o->currSite.get() == h && o->teamno == h->owner) fn(o);
  });
}

// The work of the house's alive workers outside, each marked and counted.
int32_t OutsideWork(HOUSE* h, int32_t rate) {
  // The sum is left undivided and callers divide it by 10 once, which loses less to rounding:
  // three workers worth 15 each give 45 and then 4, not three times 1.
  int32_t w = 0;
  ForWorkers(h, [&](OPPN* o) {
    if (o->htk == 0 || o->sqf_inhouse) return;
    w += o->experience * rate;
    o->flags2 |= kWorkedOnSite;
    ++h->workersPresent;
  });
  return w;
}

// The materials due for the work done so far, per mille of the price, rounded up until done.
void MaterialsDue(const HOUSE* h, int32_t due[kResourceCount]) {
  const int32_t need = HousePrice(h, 0);
  // The product is taken in 64 bits because work times 1000 can exceed 32. A price of 0 or less
  // makes everything due at once.
  const int64_t p = need > 0 ? std::min<int64_t>(int64_t{h->work} * 1000 / need, 1000) : 1000;
  const HouseType& t = HOUSES[static_cast<size_t>(h->type)];
  // At work 500 of a price of 2000, p is 250, so 30 units of a material give 7 and one more, 8
  // due. The extra unit cannot push the amount past the total, and at 1000 per mille exactly the
  // total is due.
  for (int r = 0; r < kResourceCount; ++r)
    due[r] = static_cast<int32_t>(p * t.materials[r] / 1000) + (p < 1000 && t.materials[r] != 0 ? 1 : 0);
}

// Draws the materials due from the owner's stock; false when a human team ran short.
bool DrawMaterials(HOUSE* h) {
  int32_t due[kResourceCount];
  MaterialsDue(h, due);
  TeamRecord& team = TeamData[h->owner];
  bool short_ = false;
  for (int r = 0; r < kResourceCount; ++r) {
    // Materials already used are never given back, even if less is due now.
    if (h->materialsUsed[r] >= due[r]) continue;
    const int32_t missing = due[r] - h->materialsUsed[r];
    if (team.stock[r] >= missing) {
      team.stock[r] -= missing;
      h->materialsUsed[r] = due[r];
      continue;
    }
    // A computer team is credited with the full amount and only loses what stock it had, so its
    // sites never stop for materials.
    if (IsComputerTeam(h->owner)) {
      h->materialsUsed[r] = due[r];
    } else {
      // A human team puts in what it has. The loop still goes on to the other resources before the
      // shortage is reported.
      h->materialsUsed[r] += team.stock[r];
      short_ = true;
    }
    team.stock[r] = 0;
  }
  return !short_;
}

// Tells whether a stopped site can go on. Nothing is drawn here; DrawMaterials does that once work
// resumes.
bool MaterialsCovered(const HOUSE* h) {
  int32_t due[kResourceCount];
  MaterialsDue(h, due);
  for (int r = 0; r < kResourceCount; ++r)
    if (h->materialsUsed[r] + TeamData[h->owner].stock[r] < due[r]) return false;
  return true;
}

bool InFootprint(const HOUSE* h, int32_t x, int32_t y) {
  const HouseType& t = HOUSES[static_cast<size_t>(h->type)];
  // The house's x and y are its highest tile, and the building extends back from there: x 10 with
  // width 3 covers 8 to 10. FinishHouse lays its ground over the same range.
  return x > h->x - t.width && x <= h->x && y > h->y - t.depth && y <= h->y;
}

// The site tiles catch up with the work: foundations under the building, ground elsewhere.
void LaySiteTiles(HOUSE* h) {
  const HouseType& t = HOUSES[static_cast<size_t>(h->type)];
  const int32_t per = t.workPerTile;
  // plotW1 and plotD1 are one less than the plot's sides.
  const int32_t area = (h->plotW1 + 1) * (h->plotD1 + 1);
  if (per <= 0 || h->workShown >= per * area) return;
  const int32_t across = h->plotW1 + 1;
  const int32_t last = std::min(area, h->work / per);
  // Tiles are numbered row by row from the lowest corner. With 10 work per tile, going from 25
  // shown to 47 done lays tiles 2 and 3. The next call starts at tile 4, so none is left out.
  for (int32_t i = h->workShown / per; i < last; ++i) {
    const int32_t x = i % across + h->plotX - h->plotW1, y = i / across + h->plotY - h->plotD1;
    LayGroundTile(x, y, InFootprint(h, x, y) ? kBrushFoundations : t.groundBrush);
  }
  h->workShown = h->work;
}

int32_t BuildSite(HOUSE* h, int32_t rate) {
  int32_t w = OutsideWork(h, rate) / 10;
  if (w != 0 && h->owner == MyTeam) Flags[kFlagSiteWorked] = -1;
  // The full day's work is returned, including the part spent on strength below, so workRate
  // reflects what the crew did.
  const int32_t used = w;
  if (h->strength < h->maxStrength) {
    // Lost strength is made good first, at two points per unit of work. With 20 points missing, 6
    // work restores 12 and leaves nothing for building; 15 work restores all 20 and leaves 5.
    const int32_t half = (h->maxStrength - h->strength) / 2;
    if (w < half) {
      h->strength += 2 * w;
      w = 0;
    } else {
      w -= half;
      h->strength = h->maxStrength;
    }
  }
  h->work += w;
  const bool supplied = DrawMaterials(h);
  // State 1 stops the site until MaterialsCovered finds enough of each resource.
  h->state = supplied ? 0 : 1;
  if (h->work < HousePrice(h, 0)) {
    LaySiteTiles(h);
  } else if (supplied) {
    FinishHouse(h);
    PlaySfx(kSfxHouseBuilt, 0);
    h->state = 2;
    CheckHouseOnScreen(h);
  }
  return used;
}

int32_t BuildGrounds(HOUSE* h, int32_t rate) {
  const int32_t w = OutsideWork(h, rate) / 10;
  h->work += w;
  const int32_t fence = h->fenceBuilding;
  // The work must exceed the fence's buildWork; merely reaching it is not enough.
  if (fence >= 0 && fence < kFenceTypeCount && h->work > FENCES[static_cast<size_t>(fence)].buildWork) {
    h->state = kHouseComplete;
    UpdateHouseBlocks(h, fence);
    CheckHouseOnScreen(h);
  }
  return w;
}

int32_t BuildUpgrade(HOUSE* h, int32_t rate) {
  const OPPN* tenant = h->tenantOppn.get();
  // An open complaint halts the works while the tenant is at the house, or when there is no
  // tenant. Once the tenant is elsewhere, the works go on.
  if (h->complaints > 0 && !(tenant && tenant->currSite.get() != h)) return 0;
  int32_t w = 0;
  ForWorkers(h, [&](OPPN* o) {
    if (o->htk == 0) return;
    if (!o->sqf_inhouse) {
      w += o->experience * rate;
      o->flags2 |= kWorkedOnSite;
      ++h->workersPresent;
    } else if (o->subaction == satNone) {
      StartTask(o, 0, ListWork);
      FindFrontGarden(h, "Exit Upgrade house", o, &o->DestnX, &o->DestnY);
      o->destSite.set(h);
    }
  });
  w /= 10;
  if (w != 0 && h->owner == MyTeam) Flags[kFlagUpgradeWorked] = -1;
  h->work += w;
  // The stage 1 call completes the upgrade and changes the house's type, so the price for this
  // type must be compared before it.
  if (HousePrice(h, 1) <= h->work) UpgradeHouse(h, 1);
  return w;
}

// Callers use owner and type as table indexes without further tests, so a house has to pass here
// first.
bool Workable(const HOUSE* h) {
  return h->state >= 0 && h->state <= kLastWorkedState && h->owner >= 0 && h->owner < kTeamCount &&
         h->type >= 0 && h->type < kHouseTypeCount;
}

// The work of the house's workers inside, each marked.
int32_t InsideWork(const HOUSE* h, int32_t rate) {
  int32_t w = 0;
  ForWorkers(h, [&](OPPN* o) {
    if (!o->sqf_inhouse) return;
    w += o->experience * rate;
    o->flags |= kWorkedInside;
  });
  return w;
}

void WorkYard(HOUSE* h, int32_t resource, int32_t rate) {
  // Both marks are cleared before the early returns, so a yard that is picketed, being upgraded or
  // without workers shows neither.
  h->flags &= ~kHouseWorking;
  h->flags2 &= ~kYardFull;
  if (h->state == 5 || h->picketTime != 0) return;
  const int32_t w = InsideWork(h, rate) / 10;
  if (w == 0) return;
  if (h->owner == MyTeam) Flags[kFlagYardWorked] = -1;
  h->flags |= kHouseWorking;
  TeamRecord& team = TeamData[h->owner];
  // Only the work is booked here, even with a full stock; the stock itself is not changed.
  team.yardWork[resource] += w;
  if (team.capacity[resource] <= team.stock[resource]) {
    h->flags2 |= kYardFull;
    h->flags &= ~kHouseWorking;
  }
}

// A factory reuses the building fields: workShown is the product, childrenBorn the batches still
// to make and work the progress on the current batch. FinishHouse resets all three when the
// factory is completed.
void WorkFactory(HOUSE* h, int32_t rate) {
  h->flags &= ~kHouseWorking;
  if (h->state == 5 || h->picketTime != 0) return;
  TeamRecord& team = TeamData[h->owner];
  // With no batches left, the first of the four queued orders is taken over and the others move up
  // one place.
  if (h->childrenBorn <= 0 && team.manufactureCount != 0) {
    h->workShown = team.manufactureProduct[0];
    h->childrenBorn = team.manufactureQuantity[0];
    h->visited = 1;
    --team.manufactureCount;
    for (int i = 0; i < 3; ++i) {
      team.manufactureProduct[i] = team.manufactureProduct[i + 1];
      team.manufactureQuantity[i] = team.manufactureQuantity[i + 1];
    }
    team.manufactureProduct[3] = team.manufactureQuantity[3] = 0;
  }
  if (h->childrenBorn <= 0) return;
  const int32_t w = InsideWork(h, rate) / 10;
  if (w != 0) h->flags |= kHouseWorking;
  const int32_t product = h->workShown;
  if (product < 0 || product >= kMaxProducts) return;
  const ProductType& p = PRODUCTS[static_cast<size_t>(product)];
  h->work += w;
  // One batch at most is made per pass and surplus work is dropped. With workPerItem 100, work of
  // 90 plus 30 gives one batch and starts again from 0, while exactly 100 does not finish it.
  if (h->work <= p.workPerItem) return;
  // Product stock is a byte, so it is capped: 250 plus 10 becomes 255 instead of wrapping to 4.
  team.productStock[product] =
      static_cast<uint8_t>(std::min(255, team.productStock[product] + p.itemsPerBatch));
  SpendAnyway(p.price, h->owner, kSpendManufacture);
  h->work = 0;
  h->visited = 1;
  --h->childrenBorn;
}

}  // namespace

void UpgradeHouses() {
  // The marks are wiped before any site is worked, so each tells of the latest pass only. This
  // loop and the house loop below leave out the first and last nodes of their lists.
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get()) o->flags2 &= ~kWorkedOnSite;
  OutsideWorkTime = LoopCounter;
  if (!pHouseList) return;
  const int32_t ticksPerDay = SeqStep > 0 ? GTU / SeqStep : 0;
  for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get()) {
    if (!Workable(h)) continue;
    // Cleared before the intruders check, so a house with intruders reports no work and no
    // workers.
    h->workRate = 0;
    h->workersPresent = 0;
    if (h->intruders != 0) continue;
    const int32_t rate = ToolRate(h->owner);
    int32_t w = 0;
    switch (h->state) {
      case 1:
        // The workers waiting outside a stopped site are still counted as present, though they do
        // no work.
        if (!MaterialsCovered(h)) {
          ForWorkers(h, [&](OPPN* o) {
            if (!o->sqf_inhouse) ++h->workersPresent;
          });
          break;
        }
        h->state = 0;
        w = BuildSite(h, rate);
        break;
      case 0:
        w = BuildSite(h, rate);
        break;
      case 4:
        w = BuildGrounds(h, rate);
        break;
      case 5:
        w = BuildUpgrade(h, rate);
        break;
      default:
        continue;
    }
    // Work per step, rounded down: with 50 steps a day, 120 work gives 2 and 40 gives 0. The
    // complaint about slow upgrades reads this value and ignores 0.
    h->workRate = ticksPerDay > 0 ? w / ticksPerDay : 0;
  }
}

void WorkInHouses() {
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get()) o->flags &= ~kWorkedInside;
  if (!pHouseList) return;
  for (HOUSE* h = pHouseList->next.get(); h && h->next; h = h->next.get()) {
    if (!Workable(h) || !(h->flags & kHouseStanding)) continue;
    const int32_t rate = ToolRate(h->owner);
    // The resource decides first: a type with a valid one is worked as a yard, even if the factory
    // flag is set.
    const int32_t resource = HOUSES[static_cast<size_t>(h->type)].resource;
    if (resource >= 0 && resource < kResourceCount)
      WorkYard(h, resource, rate);
    else if (h->flags & kHouseFactory)
      WorkFactory(h, rate);
  }
}

void FinishHouse(HOUSE* h) {
  if (!Workable(h)) return;
  const HouseType& t = HOUSES[static_cast<size_t>(h->type)];
  AddRadarEvent(kRadarHouseBuilt, h->plotX + 1 - h->plotW1 / 2, h->plotY + 1 - h->plotD1 / 2, h->owner);
  h->flags2 |= kHouseFinished;
  h->flags |= kHouseStanding;
  h->state = kHouseComplete;
  // A block number out of range falls back to block 0, so the counts stay within the table.
  HBlk& block = HBlkList[h->hblk >= 0 && h->hblk < kMaxHBlks ? h->hblk : 0];
  ++block.completePerTeam[h->owner];
  // The strength depends on whether the team owns the block at this moment.
  h->maxStrength = h->strength = block.owner == h->owner ? t.strengthOwn : t.strengthElsewhere;
  h->rentShare = static_cast<uint8_t>(t.rentShare);
  h->tenantSince = GameTime;
  TeamRecord& team = TeamData[h->owner];
  if (t.resource >= 0 && t.resource < kResourceCount)
    team.stock[t.resource] += RESOURCES[static_cast<size_t>(t.resource)].yardStock;
  if (h->flags & kHouseResidential) h->flags |= kHouseAwaitingTenant;
  ++team.everCompleted[h->type];
  AddHouseToTeam(h);
  // Covers the foundations that LaySiteTiles put under the building.
  for (int32_t y = h->y - t.depth + 1; y <= h->y; ++y)
    for (int32_t x = h->x - t.width + 1; x <= h->x; ++x) LayGroundTile(x, y, t.groundBrush);
  if (t.defaultFence > 0 && t.defaultFence != h->fence) UpdateHouseBlocks(h, t.defaultFence);
  h->lastWaterproof = GameTime;
  if (t.undesirable >= 0 && t.undesirable < kUndesTypeCount) {
    const UndesType& u = UNDESIRABLES[static_cast<size_t>(t.undesirable)];
    // The first countdown is the lower limit plus a random part of the spread. Limits in the wrong
    // order count as no spread.
    const int32_t spread = u.sendInterval[1] - u.sendInterval[0];
    h->countdown = u.sendInterval[0] + static_cast<int32_t>(SyncRandom(static_cast<uint32_t>(std::max(spread, 0))));
  }
  h->tilesLaid = -1;
  // Until now these fields held the building progress; from here on WorkFactory reads them as
  // production, with -1 for no product.
  if (h->flags & kHouseFactory) {
    h->work = 0;
    h->workShown = -1;
    h->childrenBorn = 0;
  }
  if (h->flags & kHouseAbode) h->work = 0;
  h->stamp = LoopCounter;
}

namespace {

// Completed houses of the team of every level 2 and 3 type.
int32_t UpperLevelHouses(int32_t team) {
  int32_t n = 0;
  for (int32_t type = 0; type < kHouseTypeCount; ++type)
    if (HOUSES[static_cast<size_t>(type)].flags2 & (kHouseLevel2 | kHouseLevel3))
      n += TeamData[team].completedByType[type];
  return n;
}

void MoveCount(uint8_t* counts, int32_t from, int32_t to) {
  // The old count stops at 0, since a byte would otherwise wrap to 255.
  if (counts[from] > 0) --counts[from];
  ++counts[to];
}

}  // namespace

// Stage 0 pays for the upgrade and opens the works; stage 1 is called by BuildUpgrade when they
// are done. Returns 1 on success and 0 when refused.
int32_t UpgradeHouse(HOUSE* h, int32_t stage) {
  // The upgraded type must directly follow its base type in HOUSES, so the order of that table
  // matters.
  const int32_t next = h->type + 1;
  if ((stage != 0 && stage != 1) || !Workable(h) || next >= kHouseTypeCount) return 0;
  const HouseType& n = HOUSES[static_cast<size_t>(next)];
  TeamRecord& team = TeamData[h->owner];
  if (stage == 0) {
    if (h->state != kHouseComplete) return 0;
    // The money is asked for before anything changes, so a refusal leaves the house as it was.
    if (!Spend(n.siteValue, h->owner, kSpendUpgrades)) {
      if (h->owner == MyTeam) PostLocalEvent({LocalEventKind::kButtonFeedback, kTextUpgradeRefused});
      return 0;
    }
    // All materials are taken at the start. A short stock goes to 0 and does not stop the upgrade,
    // unlike on a building site.
    for (int r = 0; r < kResourceCount; ++r) team.stock[r] = std::max(0, team.stock[r] - n.materials[r]);
    h->state = 5;
    h->work = 0;
    UpdateHouseBlocks(h, kFenceConstruct);
    return 1;
  }

  // The counts need the old type, so they are moved before h->type changes.
  MoveCount(team.housesByType, h->type, next);
  MoveCount(team.completedByType, h->type, next);
  GameData.typeCount[h->type] = static_cast<int8_t>(std::max(0, GameData.typeCount[h->type] - 1));
  ++GameData.typeCount[next];
  ++team.everCompleted[next];
  h->type = next;
  h->upgraded = 1;
  h->maxStrength = h->strength = n.strengthOwn;
  h->rentValue = n.rentValue;
  h->decayStart = GameTime;
  PlaySfx(kSfxHouseBuilt, 0);
  h->state = 2;
  h->stamp = LoopCounter;
  UpdateHouseBlocks(h, n.defaultFence > 0 ? n.defaultFence : kFenceSite);
  h->childrenBorn = 0;
  int32_t kind = h->childKind;
  if (h->tenantType >= 0 && h->tenantType < kTenantTypeCount) {
    const TenantType& tt = TENANTS[static_cast<size_t>(h->tenantType)];
    // A house making the tenant's first child kind switches to the third; another kind is kept.
    if (kind == tt.childKinds[0]) kind = tt.childKinds[2];
  }
  // With -1 the kind and its production time are stored in the house for its own tenant.
  SetChildType(h, kind, -1);
  h->flags2 |= kBuiltAsLevel23;

  // One waster is wanted for every two upper level houses of the owner, rounded up: 3 houses call
  // for 2. The moved counts are already in place, and at most one is started per upgrade.
  if (TeamData[kTeamCouncil].charCount[kCharWaster] < (UpperLevelHouses(h->owner) + 1) / 2)
    StartChar(1, h->owner, kCharWaster, nullptr, team.hq.get(), -1);
  UpdateHouseSetFlags();
  CheckHouseOnScreen(h);
  PostHouseEvent(LocalEventKind::kHouseChanged, h);
  return 1;
}
