// The daily house economy (housekeeping event 0) and the daily house timers (event 12).
#include <algorithm>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/police.h"
#include "city/house_build.h"
#include "city/house_ownership.h"
#include "city/markers.h"
#include "city/names.h"
#include "city/people.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "city/tenants_internal.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/frame_map.h"
#include "platform/game_globals.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "world/houses.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

using namespace tenancy;

namespace {

// Carries houses through a day. UpdateHouses sends them through UpdateHouse, which wears the
// building first and then works through the tenancy: stress, lease, flight, unrest, rent and
// children. A step that destroys the house or ends the tenancy also ends its day, so the later
// steps can count on a tenant. HouseTimers is a separate pass that ends timed holds and starts
// police raids from the crimeLevel that CollectRent builds up.
constexpr uint32_t kCheatReLet = 0x1000;
constexpr int32_t kAbodeGain = 10;
constexpr int32_t kStressFlight = 1000;
constexpr int32_t kUnrestBelow = 40;
constexpr int32_t kMonth = 30;
constexpr int32_t kLeftSound = 76;
constexpr int32_t kRaidCrime = 100000;
constexpr int32_t kChildDelayBase = 10, kChildDelayRandom = 30;
constexpr uint32_t kPuffSprite = static_cast<uint32_t>(kLeavePuffFrame) | kPrintNoDarken;
constexpr uint32_t kPoliceWhenGone = 0x10;
constexpr int32_t kEffectOffset = 16, kUnrestRaise = 16;

// Steps 1 to 4: decay, stress damage, flood and pending damage. False when the house is done
// for today (a site being worked on, or destroyed).
bool WearHouse(HOUSE* h, const HouseType& type) {
  if (h->state >= 0 && h->state <= 2 && h->workersPresent) return false;
  // A new site has no strength to lose yet.
  if (h->maxStrength == 0) return true;
  // A negative decay is a gain: a finished abode of a computer team mends by 10 a day. For other
  // houses the loss grows with age until decayCap: with type.decay 6, 180 units of GameTime since
  // decayStart cost 6 * 180 / 360 = 3.
  int64_t decay;
  if ((h->flags & kHouseAbode) && h->state >= kHouseComplete && TeamRow(h->owner).Computer)
    decay = -kAbodeGain;
  else
    decay = std::min<int64_t>(int64_t{type.decay} * (int64_t{GameTime} - h->decayStart) / 360, type.decayCap);
  // The upper limit matters for the gain: 95 + 10 with a maxStrength of 100 gives 100.
  int64_t strength = std::min<int64_t>(h->strength - decay, h->maxStrength);
  h->lastDecay = Saturate(decay);
  h->stressHarm = 0;
  if (TenantRow(h->tenantType)) {
    const TenantType& row = TENANTS[static_cast<size_t>(h->tenantType)];
    if (h->stress > row.stressLimits[1]) {
      strength -= row.damage;
      h->stressHarm = row.damage;
    }
  }
  h->floodDamage = 0;
  if (h->flags & kHouseFlooded) {
    strength -= FloodDamage;
    h->floodDamage = FloodDamage;
  }
  // Pending damage is charged again each day until the house ends above half its maxStrength. With
  // a maximum of 100 and 15 pending, 80 drops to 65 and clears it, while 60 drops to 45 and keeps
  // it.
  if (h->pendingDamage) {
    strength -= h->pendingDamage;
    if (strength > h->maxStrength / 2) h->pendingDamage = 0;
  }
  h->strength = Saturate(strength);
  if (h->strength < 1) {
    DestroyHouse(h, 0);
    return false;
  }
  return true;
}

// The lease has run out: the tenant goes in a puff, and the house is let again at once when the
// owner has a cadet for it.
void EndLease(HOUSE* h) {
  // Type and child kind are read before RemoveTenant, because the re-letting below brings back the
  // same pair.
  const int32_t t = h->tenantType;
  const int32_t kind = h->childKind;
  if (OPPN* c = h->tenantOppn.get(); Alive(c)) {
    StartDeath(c);
    if (OPPN* puff = NewAnimOppnAt(c->xpos, c->ypos, SeqEntryRef(SE_LeavePuffScript))) puff->gfx = kPuffSprite;
    if (c->flags2 & kPoliceWhenGone) AddPoliceResponse(c);
    KillOppn(c);
    // The family is gone with its character: the house is empty the same day.
    RemoveTenant(h, SeqEntryRef(SE_EmptyScript), 1);
  } else {
    RemoveTenant(h, SeqEntryRef(SE_PuffScript), 1);
  }
  h->tenantEvent = kLeaseEnded;
  const int32_t own = TENANTS[static_cast<size_t>(t)].childKinds[0];
  // The two row checks come first because they guard the indexes into TeamData and cadets.
  const bool cadet = TeamRecordIndex(h->owner) && CadetRow(own) && TeamData[h->owner].cadets[own] > 0;
  if (cadet || (CheatFlags & kCheatReLet)) {
    PickCharName(TENANTS[static_cast<size_t>(t)].nameGroup, &h->forename, &h->surname);
    AddTenant(h, t, 0);
    SetChildType(h, kind, -1);
  } else {
    QueueMessage(kMessageKindHouse, 0, h->owner, -h->x, h->y, kLeaseEndedText, kMessageStyle, 0, 0);
  }
}

void ShowUnrest(HOUSE* h) {
  // Higher stress brings signs closer together. Stress 700 gives calm 30, so a sign needs more
  // than (30 + 14) / 2 = 22 units since the last one; at 1000 and above calm is 0 and the wait is
  // 7. Below stress 610 there is no sign.
  const int32_t calm = std::max(0, 100 - h->stress / 10);
  if (calm >= kUnrestBelow || int64_t{GameTime} <= int64_t{h->lastUnrest} + (calm + 14) / 2) return;
  h->lastUnrest = GameTime;
  if (OPPN* sign = NewAnimOppnAt(h->x * 16 + kEffectOffset, h->y * 16 + kEffectOffset, SeqEntryRef(SE_UnrestScript)))
    sign->zadjust -= kUnrestRaise;
}

void CollectRent(HOUSE* h, const HouseType& type) {
  // Crime rises while the house rating exceeds rentShare and falls when the share is larger. With
  // upkeepFactor 50, rating 60 and share 20 it gains 50 * 40 / 100 = 20; it never goes below zero.
  const int64_t crime = h->crimeLevel + int64_t{type.upkeepFactor} * (HouseRating(h) - h->rentShare) / 100;
  h->crimeLevel = Saturate(std::max<int64_t>(0, crime));
  const int32_t share = Saturate(int64_t{h->rent} * h->rentShare / 100);
  const bool team = TeamRecordIndex(h->owner);
  if (team) {
    // The share is paid whatever the child kind and even in a month without rent. For rent 200 and
    // rentShare 25 it is 50, so the door shows 150 when the rent does come in.
    SpendAnyway(share, h->owner, kSpendShares);
    TeamData[h->owner].rentSharesPaid += share;
  }
  if (h->childKind != kCadetRent) return;
  if ((h->flags & kRentMask) == kHouseLet && !(h->flags2 & kTimedHold) && !h->partyTime && team) {
    h->rentCollected += h->rent;
    Spend(-h->rent, h->owner, kSpendRent);
    ShowMoneyAtDoor(h, h->rent - share);
  }
  // This month's mark moves to last month before it is cleared; the other order would lose it.
  if (h->flags & kNoRentThisMonth)
    h->flags |= kNoRentLastMonth;
  else
    h->flags &= ~kNoRentLastMonth;
  h->flags &= ~(kNoRentThisMonth | kChildMark);
}

// A child is born: a cadet at once, or a Child3 walking to the headquarters.
void BearChild(HOUSE* h) {
  h->flags &= ~kProducing;
  // Each birth lengthens the wait for the next: childTime 40 with a slowdown of 25 becomes 50.
  h->childTime = Saturate(int64_t{h->childTime} * (100 + BirthSlowdownPC) / 100);
  h->childProgress = 0;
  ++h->childrenBorn;
  const int32_t kind = h->childKind;
  if (!CadetRow(kind)) return;
  if (!CADETS[static_cast<size_t>(kind)].hasChar) {
    AddCadet(h->owner, kind, nullptr);
    return;
  }
  HOUSE* hq = OwnerHQ(h->owner);
  OPPN* child = h->childOppn.get();
  if (Alive(child)) {
    // The grown child is cut loose from the house, so that a later birth cannot pick up the same
    // character through childOppn.
    h->childOppn = OppnRef{0};
    h->childDelay = kChildDelayBase + static_cast<int32_t>(SyncRandom(kChildDelayRandom));
    child->owner = HouseRef{0};
    child->oppntype = kCharChild3;
  } else {
    int32_t x = 0, y = 0;
    GetDoorPointRandom(h, 0, &x, &y);
    child = CreateOppn(h->owner, kCharChild3, x, y);
    if (!child) return;
    child->surname = h->surname;
    child->currSite.set(h);
  }
  child->cadettype = kind;
  h->lastChildId = child->id;
  if (hq) WalkInto(child, hq);
}

void RaiseChildren(HOUSE* h, const TenantType& row) {
  // Stress at the first limit halts progress without losing it; a childTime of 0 means no children
  // at all.
  if (h->stress >= row.stressLimits[0] || h->childTime == 0) return;
  const int32_t need = StressedChildTime(h);
  if (h->childKind != kCadetRent) {
    if (!(h->flags & (kChildPausedA | kHaunted | kTenantBlocked)) && !(h->flags2 & kTimedHold)) {
      ++h->childProgress;
      h->flags |= kChildMark | kProducing;
    }
  }
  if (h->childProgress >= need) BearChild(h);
}

void UpdateHouse(HOUSE* h) {
  h->visited = 1;
  if (h->state == kHouseDying) return;
  if (h->type < 0 || h->type >= kHouseTypeCount) return;
  const HouseType& type = HOUSES[static_cast<size_t>(h->type)];
  if (!WearHouse(h, type)) return;
  if ((h->flags & (kHouseStanding | kHouseResidential)) != (kHouseStanding | kHouseResidential)) return;
  if (!TenantRow(h->tenantType)) return;
  UpdateTenantStress(h);
  int32_t* parts = h->stressParts;
  // Both parts drift back to zero without crossing it: -5 with a daily loss of 8 becomes 0. This
  // follows UpdateTenantStress, so the new values first count on the next day.
  if (parts[1] < 0) parts[1] = std::min(0, parts[1] + EuphoriaLossPerDay);
  if (parts[7] > 0) parts[7] = std::max(0, parts[7] - AttitudeLossPerDay);
  const TenantType& row = TENANTS[static_cast<size_t>(h->tenantType)];
  // A leaseLength of 0 never runs out, and a timed hold postpones the end.
  if (row.leaseLength > 0 && int64_t{GameTime} - h->tenantSince > row.leaseLength && !(h->flags2 & kTimedHold)) {
    EndLease(h);
    return;
  }
  if (h->stress >= kStressFlight) {
    // Grace is spent one day at a time: with graceCount 2 the tenant endures two such days and
    // leaves on the third. Rent and children still run on a grace day.
    if (h->graceCount > 0) {
      --h->graceCount;
    } else {
      const int32_t owner = h->owner;
      RemoveTenant(h, SeqRef{}, 1);
      if (owner == MyTeam) PlaySfx(kLeftSound, 0);
      h->tenantEvent = kLeftUnderStress;
      return;
    }
  }
  ShowUnrest(h);
  if ((int64_t{GameTime} - h->tenantSince) % kMonth == 0) CollectRent(h, type);
  RaiseChildren(h, row);
}

}  // namespace

void UpdateHouses() {
  ForEachHouse(UpdateHouse);
}

void HouseTimers() {
  bool raided = false;
  ForEachHouse([&](HOUSE* h) {
    // A hold with holdUntil 0 has no end date and is left alone here.
    if ((h->flags2 & kTimedHold) && h->holdUntil && h->holdUntil <= GameTime) {
      h->flags2 &= ~kTimedHold;
      h->holdUntil = 0;
      UpdateHouseBlocks(h, h->fence);
      return;
    }
    if ((h->flags & (kHouseStanding | kHouseResidential)) != (kHouseStanding | kHouseResidential)) return;
    if (h->flags2 & kRaidRunning) {
      if (h->owner == MyTeam) SetHouseMarker(h);
    } else if (h->crimeLevel > kRaidCrime && !raided) {
      // One raid at most starts in a pass; other houses over the limit wait for a later one.
      StartPoliceRaid(h);
      raided = true;
    }
  });
}
