// The police subactions after an arrest (out of the house, down from the helicopter, into the
// prison and out again), those of a raid (summons, the door, the trapdoor, the jail, its end),
// and the working loops of the brazier, the beacon and the bribe.
#include "platform/session.h"
#include "world/local_events.h"
#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/fighting.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/person.h"
#include "behaviour/person_internal.h"
#include "behaviour/police.h"
#include "behaviour/subaction_handlers.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "world/houses.h"
#include "world/object_parents.h"
#include "world/oppn.h"
#include "world/script_callbacks.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

// Brings a prisoner down onto a plot, holds it in the house there until a step count is reached,
// and lets it go again. SatLocateSite must find the site before SatImprison uses it, and
// SatImprison must write the deadline in activitycount before SatSentence extends it. The raid
// steps act on the house in targetSite or currSite, dealing with its steel door and its tenant,
// and SatUnRaid turns the raid flag into a timed hold. That hold in turn sets how long a prisoner
// whose home is that house stays inside.
constexpr int32_t kOutOfDoor = 8;
constexpr int32_t kTopFallSpeed = 6;
// Turns days into LoopCounter steps: the 90 days at a police house are 1800 steps.
constexpr int32_t kStepsPerDay = 20;
constexpr int32_t kPoliceDays = 90;
constexpr int32_t kPrisonDays = 500;
constexpr int32_t kPrisonDaysLate = 1000;
constexpr int32_t kLatePrisonLevel = 27;
constexpr int32_t kCordon = 0x200;            // house flags2: a timed hold
constexpr int32_t kRaidOn = 0x200000;
constexpr int32_t kRaided = 0x400000;
constexpr int32_t kComplained = 0x80;         // house flags2
constexpr int32_t kTenantKept = 0x40000000;   // house flags: its tenant may not be taken
constexpr int32_t kHoldDays = 200;
constexpr uint32_t kHeld = 0x800;
constexpr uint32_t kArrested = 0x400;
// kArrested and the bits of kRegained together, so imprisonment swaps the arrested mark for kHeld.
constexpr uint32_t kPrisonerLoses = 0x485;
constexpr uint32_t kRegained = 0x85;
constexpr uint32_t kFreed = 0x1;              // flags2 of a released non-Gangster
constexpr uint32_t kJailed = 0x84;            // flags a jailed tenant loses
constexpr uint32_t kUnderEscort = 0x1000;
constexpr int32_t kCageAbove = 32;
constexpr int32_t kSummonedHtk = 1;


bool Let(const HOUSE* house) { return house->flags & kHouseLet; }

OPPN* SpawnTenant(HOUSE* house, int32_t escape) {
  return LifeCalls.spawnTenant ? LifeCalls.spawnTenant(house, escape) : nullptr;
}

int32_t DaysHeld(const OPPN* p, const HOUSE* site) {
  // Later rules override earlier ones. A prisoner whose home is on hold for another 150 days gets
  // 150, even in a prison that would give 500; outside police houses and prisons the stay is
  // otherwise one day.
  int32_t days = 1;
  if (site->type == kHousePolice) days = kPoliceDays;
  if (site->type == kHousePrison) days = LevelNo == kLatePrisonLevel ? kPrisonDaysLate : kPrisonDays;
  if (const HOUSE* home = p->owner.get())
    if ((home->flags2 & kCordon) && home->holdUntil > GameTime) days = home->holdUntil - GameTime;
  return days;
}

// The first other house of the owner on the block's ring with a trapdoor charge.
HOUSE* TrapdoorHouse(const HOUSE* site) {
  uint32_t guard = 0;
  // Starts after the site itself, so the site's own trapdoor does not count. The guard ends a
  // chain that never returns to it.
  for (HOUSE* h = site->nextInBlock.get(); h && h != site && guard < kHouseSlots;
       h = h->nextInBlock.get(), ++guard)
    if (h->owner == site->owner && h->productCharges[kProductTrapdoor] > 0) return h;
  return nullptr;
}

// The brazier, the beacon and the bribe: carried along, their script played to its end.
void OperateObject(OPPN* p, SubactionCall& call) {
  // The object is moved along with its holder before anything else, on the first call as well as
  // later ones. The first call loads the script from operand 0, and the subaction ends once
  // seq_ptr is empty.
  FollowHolder(p);
  if (p->newSubaction) {
    InitSeq(p, ScriptOperand(p, 0));
    return;
  }
  if (p->seq_ptr) {
    SeqWhileSettling(p, SeqRef{0});
    return;
  }
  EndSubaction(p, call, true);
}

}  // namespace

void SatAppearOutOfHouse(OPPN* p, SubactionCall& call) {
  HOUSE* site = p->currSite.get();
  if (!p->sqf_inhouse || !site) {
    EndSubaction(p, call, true);
    return;
  }
  GetDoorPointRandom(site, 0, &p->DestnX, &p->DestnY);
  // The sign of the door offset tells which axis leads away from the house.
  if (DoorOffsetOf(site) >= 0)
    p->DestnX += kOutOfDoor;
  else
    p->DestnY += kOutOfDoor;
  p->destSite.set(site);
  // The subaction turns into satStartMove and runs it in this same call, so ending it is left to
  // the move.
  p->subaction = satStartMove;
  SatStartMove(p, call);
}

void SatDropToGround(OPPN* p, SubactionCall& call) {
  // The fall gains 1 unit of speed per step up to 6. With subcount at 0 and zadjust at -32 it
  // covers 1, 3, 6, 10, 15, 21, 27 and then 33 units, landing on the eighth step.
  if (p->subcount < kTopFallSpeed) ++p->subcount;
  p->zadjust += p->subcount;
  if (p->zadjust < 0) return;
  // The last step may overshoot, so the height is put back to exactly 0.
  p->zadjust = 0;
  EndSubaction(p, call, true);
}

void SatLocateSite(OPPN* p, SubactionCall& call) {
  const int32_t bx = p->xpos >> 4, by = p->ypos >> 4;
  HOUSE* site = FirstHouse([&](const HOUSE* h) { return PlotHolds(h, bx, by); });
  // A prisoner that comes down outside any plot, or on one whose house no longer stands, dies.
  if (!site || !(site->flags & kHouseStanding)) {
    StartDeath(p);
    call.again = true;
    return;
  }
  p->currSite.set(site);
  GetDoorPointRandom(site, 0, &p->DestnX, &p->DestnY);
  p->destSite.set(site);
  // Takes the person out of the counts for the open plot; SatImprison counts it under presence
  // instead.
  LeaveSiteCounts(p, site);
  EndSubaction(p, call, true);
}

void SatImprison(OPPN* p, SubactionCall& call) {
  HOUSE* site = p->currSite.get();
  CheckNotNull(p, site, "currSite in satImprison");
  const int32_t days = DaysHeld(p, site);
  p->sqf_inhouse = 1;
  // Held at 255, since one more would wrap the byte to 0.
  if (ValidTeam(p->teamno) && site->presence[p->teamno] < UINT8_MAX) ++site->presence[p->teamno];
  InitSeq(p, SeqRef{0});
  // saleDay serves here as the number of prisoners inside; SatRelease lowers it again.
  ++site->saleDay;
  p->flags = (p->flags & ~kPrisonerLoses) | kHeld;
  // An absolute step count, not a remaining time, so it needs no counting down.
  p->activitycount = LoopCounter + days * kStepsPerDay;
  if (p->sqf_selected) PostPersonEvent(LocalEventKind::kDeselectPerson, p);
  EndSubaction(p, call, true);
}

void SatSentence(OPPN* p, SubactionCall& call) {
  // Adds to the deadline already set: an operand of 3 lengthens the stay by 60 steps.
  p->activitycount += NumberOperand(p, 0, kIllegalTimeout) * kStepsPerDay;
  EndSubaction(p, call, true);
}

void SatRelease(OPPN* p, SubactionCall& call) {
  HOUSE* site = p->currSite.get();
  CheckNotNull(p, site, "currSite in satRelease");
  if (site->saleDay > 0) --site->saleDay;
  p->flags &= ~(kArrested | kHeld);
  // Only bits that the character type has come back, so a type without OF_HELPS does not gain it
  // in prison. sqf_inhouse stays set, which SatAppearOutOfHouse needs to bring the person out.
  if (const CharType* row = CharTypeOf(p)) p->flags |= static_cast<uint32_t>(row->flags) & kRegained;
  if (p->oppntype != kCharGangster) p->flags2 |= kFreed;
  EndSubaction(p, call, true);
}

void SatSummonTenant(OPPN* p, SubactionCall& call) {
  HOUSE* house = p->targetSite.get();
  CheckNotNull(p, house, "targetSite in satSummonTenant");
  if (house->flags & kHouseAwaitingTenant) {
    EndSubaction(p, call, true);
    return;
  }
  OPPN* tenant = LivePerson(house->tenantOppn);
  // A tenant who is not out as a person is made now and sent to wait in the front garden, so the
  // officer has someone to attack.
  if (!tenant && (tenant = SpawnTenant(house, 0))) {
    StartTask(tenant, 0, ListGoAndWait);
    FindFrontGarden(house, "satSummonTenant", tenant, &tenant->DestnX, &tenant->DestnY);
    tenant->destSite.set(house);
  }
  if (!tenant || tenant->htk <= 0) {
    EndSubaction(p, call, true);
    return;
  }
  // The lowest value that still passes as alive in the test above.
  tenant->htk = kSummonedHtk;
  p->subactionLoop = p->subactionList;
  SendToAttack(p, tenant, 1);
  call.again = true;
}

void SatUnRaid(OPPN* p, SubactionCall& call) {
  HOUSE* house = p->targetSite.get();
  CheckNotNull(p, house, "targetSite in satUnRaid");
  // Clearing kRaidOn is what CheckRaidOver waits for, so the other officers learn here that the
  // raid is over. kCordon goes with holdUntil below, and DaysHeld reads the two together.
  house->flags2 = (house->flags2 & ~kRaidOn) | kRaided | kCordon;
  house->crimeLevel = 0;
  house->holdUntil = GameTime + kHoldDays + SyncDraw(kHoldDays);
  if (LifeCalls.updateHouseBlocks) LifeCalls.updateHouseBlocks(house, house->fence);
  EndSubaction(p, call, true);
}

void SatRemoveTenant(OPPN* p, SubactionCall& call) {
  if (HOUSE* site = p->currSite.get(); site && LifeCalls.removeTenant)
    LifeCalls.removeTenant(site, SeqRef{0}, 1);
  EndSubaction(p, call, true);
}

void SatBeatOnDoor(OPPN* p, SubactionCall& call) {
  HOUSE* site = p->currSite.get();
  // Evaluated afresh at both uses, because the gadget call in between may take the last charge.
  auto charged = [&] { return site && site->productCharges[kProductSteelDoor] > 0; };
  // One use is charged after a beating script has run out, not when it starts. A house without a
  // steel door charge ends the subaction on the first call.
  if (!p->newSubaction && !p->seq_ptr && charged() && LifeCalls.useHouseGadget)
    LifeCalls.useHouseGadget(site, kProductSteelDoor, 1);
  if (!charged()) {
    EndSubaction(p, call, true);
    return;
  }
  if (p->newSubaction || !p->seq_ptr) SetAction(p, actBeatOnDoor);
}

void SatTenantEscape(OPPN* p, SubactionCall& call) {
  HOUSE* site = p->currSite.get();
  // A tenant already out as a person cannot escape a second time.
  if (site && Let(site) && !LivePerson(site->tenantOppn)) {
    HOUSE* trapdoor = TrapdoorHouse(site);
    HOUSE* hq = ValidTeam(site->owner) ? TeamData[site->owner].hq.get() : nullptr;
    // Without a trapdoor house no tenant is made, and the trapdoor is used only when one was.
    if (OPPN* tenant = trapdoor ? SpawnTenant(site, 1) : nullptr) {
      StartTask(tenant, 0, ListGoAndWaitTwice);
      if (hq) {
        FindFrontGarden(hq, "satTenantEscape", tenant, &tenant->DestnX, &tenant->DestnY);
        tenant->destSite.set(hq);
      }
      if (LifeCalls.useHouseGadget) LifeCalls.useHouseGadget(trapdoor, kProductTrapdoor, 1);
    }
  }
  EndSubaction(p, call, true);
}

void SatSendTen2Jail(OPPN* p, SubactionCall& call) {
  HOUSE* site = p->currSite.get();
  if (site && Let(site)) {
    OPPN* tenant = LivePerson(site->tenantOppn);
    // A tenant found in the house is taken itself, unless kTenantKept protects it. One who is
    // elsewhere or not out yet is replaced by a new person from SpawnTenant.
    const bool standing = tenant && tenant->currSite.get() == site;
    if (!standing) tenant = SpawnTenant(site, 0);
    else if (site->flags & kTenantKept) tenant = nullptr;
    if (tenant && tenant->htk > 0) {
      StartTask(tenant, 0, ListJail);
      if (HOUSE* station = PoliceHeadquarters()) {
        GetDoorPoint(station, &tenant->DestnX, &tenant->DestnY);
        tenant->destSite.set(station);
      }
      tenant->flags &= ~kJailed;
      if (OPPN* cage = CagePrisoner(tenant)) {
        const CharType* row = CharTypeOf(tenant);
        // Smaller zadjust is higher: with the tenant at 0 and a carryHeight of 10, the cage hangs
        // at -42.
        cage->zadjust = tenant->zadjust - ((row ? row->carryHeight : 0) + kCageAbove);
      }
      // The tenant takes over the officer's speeds so that the two keep pace.
      tenant->movespeed = p->movespeed;
      tenant->slowmovespeed = p->slowmovespeed;
      tenant->flags |= kUnderEscort;
    }
  }
  // Complaints are wiped even when no tenant was taken. The history entry is compared first, since
  // the reset below destroys the count.
  if (site && site->complaints > 0) {
    if (site->complaintHistory[0] == site->complaints) site->complaintHistory[0] = 0xFF;
    site->complaints = 0;
    site->flags2 &= ~kComplained;
  }
  EndSubaction(p, call, true);
}

void SatOperateBrazier(OPPN* p, SubactionCall& call) { OperateObject(p, call); }
void SatOperateBeacon(OPPN* p, SubactionCall& call) { OperateObject(p, call); }
void SatOperateBribe(OPPN* p, SubactionCall& call) { OperateObject(p, call); }
