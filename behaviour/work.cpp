// Work and household subactions: building, paving, repairing, an undesirable's success,
// collecting and hiding persons, and the raw changes of a site's flag word.
#include "behaviour/action_lists.h"
#include "behaviour/callbacks.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/sound.h"
#include "world/fighting.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/object_parents.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"

namespace {

constexpr int32_t kWorkAction = 19;
constexpr int32_t kStandAction = 2;
constexpr int32_t kPavingActivity = 15;
constexpr int32_t kBeingRepaired = 0x1000;   // flags
constexpr int32_t kRepairedAtOnce = 0x400000;
constexpr int32_t kNoRepair2 = 0x8;          // flags2: marked for destruction
constexpr int32_t kRepairCategory = 8;
constexpr int32_t kSharedFixers = 3;         // more fixers than this share three fixers' work
constexpr int32_t kCollectSound = 33;

// The repair of one step on a house of the person's own team; true when it reached the maximum
// (or there was nothing to repair).
bool RepairStep(OPPN* p, HOUSE* site) {
  if (site->owner != p->teamno || site->strength + RepairsPerDay >= site->maxStrength ||
      (site->flags2 & kNoRepair2))
    return true;
  if (LifeCalls.spendAnyway) LifeCalls.spendAnyway(RepairCostPerDay, site->owner, kRepairCategory);
  const int32_t fixers = site->insideByType[kCharFixer];
  site->strength += fixers > kSharedFixers ? RepairsPerDay * kSharedFixers / fixers : RepairsPerDay;
  if (site->strength < site->maxStrength && !(site->flags & kRepairedAtOnce)) return false;
  site->strength = site->maxStrength;
  return true;
}

// A repaired house: the automatic tool moves on, unless it recovers in a hospital.
void AfterRepair(OPPN* p, HOUSE* site) {
  if (p->tool != kToolAutoTool) return;
  const CharType* type = CharTypeOf(p);
  if (site->type == kHouseHospital && type && p->htk < type->maxHtk) return;
  RepairWorstHouse(p, site->hblk, site);
}

}  // namespace

void SatBuild(OPPN* p, SubactionCall& call) {
  if (!p->newSubaction) return;
  const HOUSE* site = p->currSite.get();
  if (site && (site->intruders > 0 || !(p->flags2 & OF2_OWNSITE))) {
    SetAction(p, kStandAction);
    EndSubaction(p, call, false);
    return;
  }
  SetAction(p, kWorkAction);
  if (site && p->oppntype == kCharWorker) AddExperience(p, nullptr);
}

void SatDoneRoad(OPPN* p, SubactionCall& call) {
  p->activity = kPavingActivity;
  EndSubaction(p, call, true);
}

void SatRepairHouse(OPPN*, SubactionCall&) {}

void RepairPostStep(OPPN* p) {
  HOUSE* site = p->currSite.get();
  if (!site) {
    p->fetchNext = 1;
    return;
  }
  site->flags |= kBeingRepaired;
  if ((LoopCounter & 7) != 0) return;
  if (RepairStep(p, site)) AfterRepair(p, site);
}

void SatSuccess(OPPN* p, SubactionCall& call) {
  if (HOUSE* abode = LiveHouse(p->owner)) {
    ++abode->work;
    const int32_t kind =
        abode->type >= 0 && abode->type < kHouseTypeCount ? HOUSES[abode->type].undesirable : -1;
    if (kind >= 0 && kind < kUndesTypeCount) {
      const UndesType& u = UNDESIRABLES[static_cast<size_t>(kind)];
      for (int32_t i = 0; i < 5; ++i)
        if (u.actions[i] == (p->actioncode & 0xFF)) ++abode->successCounts[i];
    }
  }
  if (const HOUSE* site = p->currSite.get())
    if (HBlkList && site->hblk >= 0 && site->hblk < NumHBlks)
      HBlkList[site->hblk].troubleDay = GameTime;
  EndSubaction(p, call, true);
}

void SatCollectPerson(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->destOppn, "destOppn in satCollectPerson");
  OPPN* d = p->destOppn.get();
  if (p->pRegion) PlaySfx(kCollectSound, 0);
  if (d->flags & OF_HELPS) {
    HOUSE* home = LiveHouse(p->owner);
    if (!home && ValidTeam(d->teamno) && d->teamno < kTeamRecords)
      home = LiveHouse(TeamData[d->teamno].hq);
    StartTask(d, 0, ListCollected);
    d->flags &= ~OF_HELPS;
    if (home) GetDoorPointRandom(home, 0, &d->DestnX, &d->DestnY);
    d->destSite.set(home);
  }
  p->task = 0;
  ClearDestOppn(p);
  EndSubaction(p, call, true);
}

void SatHidePerson(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->destOppn, "destOppn in satHidePerson");
  p->destOppn.get()->invisibility = GameTime;
  ClearDestOppn(p);
  p->task = 0;
  EndSubaction(p, call, true);
}

// The operand of both is the negation of the bit: -b sets b, and -b - 1 = ~b clears it.
void SatSetHFlags(OPPN* p, SubactionCall& call) {
  CheckNotNull(p, p->currSite, "currSite in satSetHFlags");
  const uint32_t word = OperandWord(p, 0);
  p->currSite.get()->flags |= static_cast<int32_t>(0u - word);
  EndSubaction(p, call, true);
}

void SatClrHFlags(OPPN* p, SubactionCall& call) {
  if (HOUSE* site = p->currSite.get())
    site->flags &= static_cast<int32_t>(OperandWord(p, 0) - 1u);
  EndSubaction(p, call, true);
}
