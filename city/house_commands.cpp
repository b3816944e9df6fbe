// The house commands: placing, repairing, upgrading and selling houses, letting them and their
// tenants' children, and the bribe share of the rent.
#include "city/house_commands.h"
#include "world/local_events.h"

#include "behaviour/action_lists.h"
#include "behaviour/callbacks.h"
#include "behaviour/house_places.h"
#include "city/house_build.h"
#include "city/house_commands_internal.h"
#include "city/house_ownership.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "platform/sound.h"
#include "world/cursor.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/on_screen.h"
#include "world/oppn.h"
#include "world/sound_objects.h"
#include "world/script_image.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

using namespace housecmd;

namespace {

// The fence of every placed site and of a type without one.
constexpr int32_t kSiteFence = kFenceSite;
constexpr int32_t kPlacedText = 293;
constexpr int32_t kRepairedText = 683;
constexpr int32_t kPlacementWords = 16;


// The placement record as the words carry it, each word zero-extended.
HousePlot PlotOf(const CommandWords& w) {
  // Word 0 is the team, so the record starts at word 1; the initializer relies on HousePlot
  // declaring its fields in word order.
  int32_t v[kPlacementWords];
  for (int32_t i = 0; i < kPlacementWords; ++i) v[i] = w[1 + i];
  return HousePlot{v[0], v[1], v[2],  v[3],  v[4],  v[5],  v[6],  v[7],
                   v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]};
}

}  // namespace

bool CmdPlaceHouseCheck(const CommandWords& w) {
  const HousePlot plot = PlotOf(w);
  // PlotGroundFree is asked only about a plot that already fits the map and holds its building.
  return IsTeamWord(w[0]) && HousePlotFits(&plot) && PlotGroundFree(plot);
}

// Needs words that passed CmdPlaceHouseCheck, since NewHouse treats a plot that does not fit as
// fatal, and by then the cost has been booked.
void CmdPlaceHouseApply(const CommandWords& w) {
  const int32_t team = w[0];
  const HousePlot plot = PlotOf(w);
  const int32_t cost = HouseCostOnSite(&plot, team);
  SpendAnyway(cost, team, kSpendBuilding);
  HOUSE* house = NewHouse(&plot, kSiteFence, team);
  if (!house) return;
  if (InTable(house->hblk, NumHBlks)) {
    // HouseCostOnSite doubles the price on another player's estate, so half of it is the plain
    // price, passed to the estate's owner as a negative spend: a 600 house costs 1200, of which
    // the owner gets 600.
    const int32_t owner = HBlkList[house->hblk].owner;
    if (IsTeamWord(owner) && owner != team) {
      SpendAnyway(-(cost / 2), owner, kSpendEstateShare);
      SoundFor(owner, kSoundCash);
    }
  }
  if (team == MyTeam)
    StatusFor(team, kPlacedText);
  else if (IsNearView(house->x * 16, house->y * 16))
    PlaySfx(kSoundBuyLand, 0);
}

bool CmdRepairFenceCheck(const CommandWords& w) {
  const HOUSE* house = WordHouse(w, 1);
  return house && IsTeamWord(house->owner);
}

void CmdRepairFenceApply(const CommandWords& w) {
  // Word 0 is the number of fence panels to pay for; 0 leaves the fence as it is, but the house
  // itself is still repaired.
  const int32_t count = w[0];
  HOUSE* house = WordHouse(w, 1);
  const int32_t owner = house->owner;
  if (count != 0) {
    const int32_t fence = InTable(house->type, kHouseTypeCount)
                              ? HOUSES[static_cast<size_t>(house->type)].defaultFence
                              : -1;
    UpdateHouseBlocks(house, fence < 0 ? kSiteFence : fence);
  }
  // A balance file without a strength price charges nothing for strength.
  const int32_t strengthCost =
      StrengthPerDollar > 0 ? (house->maxStrength - house->strength) / StrengthPerDollar : 0;
  // The missing strength was priced above, before the lines below restore it. The division rounds
  // down: 120 missing at a StrengthPerDollar of 50 costs 2.
  SpendAnyway(count * FencePanelRepairCost + strengthCost, owner, kSpendRepairs);
  house->pendingDamage = 0;
  house->strength = house->maxStrength;
  ++house->repairCount;
  if (owner == MyTeam) {
    SpawnSoundObject(SeqEntryRef(SE_seqRepairSound), 0);
    StatusFor(owner, kRepairedText);
  }
  // A house awaiting a tenant starts its wait afresh. If its tenantType is not kTenantEmpty, it is
  // reset to that for UninfestCost, on top of the repair charge.
  if (house->flags & kHouseAwaitingTenant) {
    house->tenantSince = GameTime;
    if (house->tenantType != kTenantEmpty) {
      SpendAnyway(UninfestCost, owner, kSpendRepairs);
      house->tenantType = kTenantEmpty;
      house->flags &= ~kHouseRoachesSeen;
      CheckHouseOnScreen(house);
    }
  }
  house->lastWaterproof = GameTime;
  // A flooded house keeps both its seeping flag and its water; one that is only seeping is dried
  // out.
  if ((house->flags & kHouseSeeping) && !(house->flags & kHouseFlooded)) {
    house->flags &= ~kHouseSeeping;
    house->water = 0;
  }
}

bool CmdUpgradeCheck(const CommandWords& w) { return WordHouse(w, 0) != nullptr; }

void CmdUpgradeApply(const CommandWords& w) {
  HOUSE* house = WordHouse(w, 0);
  // The check only confirms that the house stands, so UpgradeHouse may still refuse; the event is
  // posted either way.
  UpgradeHouse(house, 0);
  PostHouseEvent(LocalEventKind::kUpgradeStarted, house);
}

bool CmdSellHouseCheck(const CommandWords& w) {
  const HOUSE* house = WordHouse(w, 0);
  return house && IsTeamWord(house->owner);
}

void CmdSellHouseApply(const CommandWords& w) {
  HOUSE* house = WordHouse(w, 0);
  // Kept because ChangeHouseOwner overwrites the owner, while the sound after it still belongs to
  // the seller.
  const int32_t seller = house->owner;
  // The price is taken while the tenant and the owner are still in place, and is paid out as a
  // negative spend.
  const int32_t price = HouseRentRate(house);
  if (price > 0) Spend(-price, seller, kSpendHouseSold);
  if (house->flags2 & kHouseTakenOver)
    ++TeamData[seller].flaggedHousesSold;
  else
    ++TeamData[seller].housesSold;
  RemoveTenant(house, SeqRef{}, 0);
  ChangeHouseOwner(house, kTeamCouncil);
  house->saleDay = GameTime;
  SoundFor(seller, kSoundCash);
}

bool CmdBuyTenantCheck(const CommandWords& w) {
  return WordHouse(w, 0) && InTable(w[2], kTenantTypeCount);
}

void CmdBuyTenantApply(const CommandWords& w) {
  HOUSE* house = WordHouse(w, 0);
  // The names come from words 3 and 4 and are in place before AddTenant runs.
  house->forename = w[3];
  house->surname = w[4];
  AddTenant(house, w[2], 0);
  PostHouseEvent(LocalEventKind::kHouseChanged, house);
  CheckHouseOnScreen(house);
}

bool CmdChangeChildTypeCheck(const CommandWords& w) {
  return WordHouse(w, 0) && InTable(w[2], kCadetTypeCount);
}

void CmdChangeChildTypeApply(const CommandWords& w) {
  HOUSE* house = WordHouse(w, 0);
  SetChildType(house, w[2], -1);
  // A child that has died or gone is not restarted.
  OPPN* child = house->childOppn.get();
  if (child && child->id != 0 && child->htk != 0) StartTask(child, 0, ListReturnHome);
  PostHouseEvent(LocalEventKind::kHouseChanged, house);
}

bool CmdWakeTenantCheck(const CommandWords& w) {
  const HOUSE* house = WordHouse(w, 0);
  // Only a let house whose tenant has no figure at the moment can have one woken.
  return house && !house->tenantOppn && (house->flags & kHouseLet);
}

void CmdWakeTenantApply(const CommandWords& w) {
  HOUSE* house = WordHouse(w, 0);
  OPPN* tenant = SpawnTenant(house, 1);
  if (!tenant) return;
  StartTask(tenant, 0, ListGoAndWait);
  // The target is written straight into the tenant's DestnX and DestnY, after StartTask has given
  // it the task.
  FindFrontGarden(house, "WakeTenant", tenant, &tenant->DestnX, &tenant->DestnY);
  tenant->destSite.set(house);
  if (house->owner == MyTeam) PostPersonEvent(LocalEventKind::kTenantWoken, tenant);
}

bool CmdSetBribeCheck(const CommandWords& w) { return WordHouse(w, 0) != nullptr; }

void CmdSetBribeApply(const CommandWords& w) {
  // Only the low byte is kept: 300 is stored as 44.
  WordHouse(w, 0)->rentShare = static_cast<uint8_t>(w[2] & 0xFF);
}
