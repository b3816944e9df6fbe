// The character destructors: each undoes a part of the person's bookkeeping (DP_SITE its site
// and what it carries, DP_TEAM its team, DP_LISTS the lists and the references others hold);
// the kinds' own destructors end with DESTR_Kill_Character.
#include "behaviour/action_lists.h"
#include "world/local_events.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/groups.h"
#include "behaviour/person_internal.h"
#include "behaviour/police.h"
#include "platform/balance.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/selection.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

// Removes a person from the counts, slots, lists and references that the rest of the game keeps
// about it. The parts mask selects what is undone. Each kind's destructor first frees the house,
// block or police slot that points at the person, under DP_TEAM only, and then passes the same
// mask to DESTR_Kill_Character. That function adjusts team and site counts, drops references held
// by others, unlinks the person and finally records the death at its site.
constexpr int32_t kTeamMemberTypes = 6;
constexpr uint32_t kGuard = kOppnSlots;  // bounds every walk of a link chain
constexpr uint32_t kPrisoner = 0x400;    // flags: held by the police
constexpr uint32_t kCaged = 0x800;
constexpr uint32_t kPrisonerRegains = 0x85;
constexpr int32_t kMissionUnused = -9999;
constexpr int32_t kMissionPerson = 4;    // the person word of a mission record
constexpr int32_t kHouseRaided = 0x200000;
constexpr int32_t kHouseHasDog = 0x10;
constexpr int32_t kHouseAbodeDied = 0x1;
constexpr int32_t kSiteWatched = 0x4;     // flags2 of a site, lost after enough deaths
constexpr int32_t kHouseSawDeath = 0x20;  // flags of a residential house someone died in

// A knocked-out person with no htk left is neither Alive nor Dead, so code that tests one must not
// assume the opposite of the other.
bool Alive(const OPPN* rec) { return rec->htk > 0; }
// Dead rather than knocked out.
bool Dead(const OPPN* rec) { return rec->htk <= 0 && !(rec->flags & OF_KNOCKEDOUT); }

// The link to the next record is read after fn returns, so fn must leave r in the list. A record
// without a next link ends the walk and is not visited.
template <typename Fn>
void EachRecord(Fn fn) {
  uint32_t guard = 0;
  for (OPPN* r = OppnList->next.get(); r && r->next && guard < kGuard; r = r->next.get(), ++guard)
    fn(r);
}

// An index outside the table gives null, which is how DESTR_Kill_Police comes to its test for
// kRaidDoorParty.
PoliceRecord* PoliceSlot(const OPPN* rec) {
  if (!PoliceList || rec->policeindex < 0 || rec->policeindex >= kPoliceRecords) return nullptr;
  return &PoliceList[rec->policeindex];
}

HBlk* Block(int32_t block) {
  return HBlkList && block >= 0 && block < NumHBlks ? &HBlkList[block] : nullptr;
}

void TeamPart(OPPN* rec) {
  const int32_t team = rec->teamno;
  const int32_t type = rec->oppntype;
  if (team >= 0 && team < kTeamRecords && type >= 0 && type < kCharTypeCount) {
    TeamRecord& t = TeamData[team];
    // A reference, so the decrement lands in the team's own table; the count stops at zero.
    int8_t& count = t.charCount[CountedType(type)];
    if (count > 0) --count;
    if (type == kCharCousin) {
      // Missions name their person by this number and not by a pointer, so the slot is turned into
      // the same form before comparing.
      const int32_t ref = static_cast<int32_t>(OppnNum + OppnSlot(rec));
      for (auto& mission : t.missions)
        if (mission[kMissionPerson] == ref) {
          mission[0] = kMissionUnused;
          mission[kMissionPerson] = 0;
        }
    }
  }
  if (type == kCharPolice) {
    // An ending officer releases whoever it holds. A living prisoner gets back the flags in
    // kPrisonerRegains that its type row has and goes home; one without htk only loses the two
    // custody flags.
    OPPN* prisoner = rec->destOppn.get();
    if (prisoner && (prisoner->flags & kPrisoner)) {
      prisoner->flags &= ~(kPrisoner | kCaged);
      if (Alive(prisoner)) {
        if (const CharType* row = CharTypeOf(prisoner))
          prisoner->flags |= static_cast<uint32_t>(row->flags) & kPrisonerRegains;
        StartTask(prisoner, 0, ListGoHome);
      }
    }
  }
  if (type == kCharBeacon) {
    PoliceRecord* slot = PoliceSlot(rec);
    // Cleared only while the slot still names this beacon, so another one recorded there is kept.
    if (slot && slot->beacon.get() == rec) slot->beacon.set(nullptr);
    rec->policeindex = -1;
  }
}

void SitePart(OPPN* rec) {
  if (HOUSE* site = rec->currSite.get()) {
    const int32_t team = rec->teamno;
    // Only a person on another team's site without OF_NOINTRUDER is taken off the intruder count.
    if (site->owner != team && !(rec->flags & OF_NOINTRUDER) && site->intruders > 0)
      --site->intruders;
    if (team >= 0 && team < 5) {
      // A person counts either as inside or as nearby, never both, so sqf_inhouse decides which
      // count goes down.
      if (rec->sqf_inhouse) {
        if (site->presence[team] > 0) --site->presence[team];
        if (rec->oppntype >= 0 && rec->oppntype < kTeamMemberTypes &&
            site->insideByType[rec->oppntype] > 0)
          --site->insideByType[rec->oppntype];
      } else if (site->nearby[team] > 0) {
        --site->nearby[team];
      }
    }
  }
  if (Dead(rec) && rec->numcarried != 0) Disassociate(rec, rec->teamno);
}

void ListsPart(OPPN* rec) {
  const ClassList list = ClassListOf(rec->oppntype);
  // Kinds without a class list have a null link member here and need no unlinking.
  if (list.next) UnlinkFromList(rec, list.next, list.prev);
  rec->flags &= ~(0x01u | OF_CANBEHIT | OF_HELPS);
  const bool gangster = rec->oppntype == kCharGangster;
  // People aiming at this person must lose the reference before the slot is reused. When a
  // gangster ends, its living pursuers are sent home; in the other cases the reference is just
  // cleared.
  EachRecord([&](OPPN* r) {
    if (r->destOppn.get() == rec) {
      if (gangster && Alive(r))
        StartTask(r, 0, ListReturnHome);
      else
        r->destOppn.set(nullptr);
    }
    // Drops the suspended task whose target is ending, so nobody resumes it against a person who
    // is no longer there.
    if (r->sqf_interrupted && r->savdestOppn.get() == rec) r->sqf_interrupted = 0;
  });
}

void LeaveTeamLists(OPPN* rec) {
  LeaveGroup(rec);
  UnlinkFromTeam(rec);
  UnlinkFromList(rec, &OPPN::nextchar, &OPPN::prevchar);
}

void SiteDeathAndPanel(OPPN* rec) {
  HOUSE* site = rec->currSite.get();
  if (site && rec->oppntype >= 0 && rec->oppntype < kTeamMemberTypes) {
    uint8_t& deaths = site->deathCounts[rec->oppntype];
    // Stops at 255, since the byte would otherwise wrap to 0 and the tally would start again.
    if (deaths < 255) ++deaths;
    // The limit grows with the plot and applies to one person type at a time. With plotD1 7 and
    // plotW1 9 it is (6 * 8 - 4) / 4, or 11 deaths.
    if (deaths >= ((site->plotD1 - 1) * (site->plotW1 - 1) - 4) / 4) site->flags2 &= ~kSiteWatched;
  }
  if (site && rec->sqf_inhouse && (site->flags & kHouseResidential)) site->flags |= kHouseSawDeath;
  if (rec == CurrOppn) {
    CurrOppn = nullptr;
    PostLocalEvent({LocalEventKind::kPanelPersonEnded});
  }
}

// The abode's countdown from its undesirable kind's pair of days.
void AbodeCountdown(HOUSE* abode, const int32_t (&days)[2]) {
  // The pair {10, 30} gives 10 plus a draw over 20.
  abode->countdown = days[0] + SyncDraw(days[1] - days[0]);
}

}  // namespace

// The order matters: SitePart leaves currSite set because SiteDeathAndPanel still reads it at the
// end, and the team links go only after the class list has been dealt with.
void DESTR_Kill_Character(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) TeamPart(rec);
  if (parts & DP_SITE) SitePart(rec);
  if (parts & DP_LISTS) ListsPart(rec);
  if (parts & DP_TEAM) LeaveTeamLists(rec);
  if (parts & DP_LISTS) SiteDeathAndPanel(rec);
}

void DESTR_Kill_Council(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    // Stops at the first post found, so a worker is expected to hold no more than one. A removal
    // post has no count to lower.
    for (int32_t b = 0; HBlkList && b < NumHBlks; ++b) {
      HBlk& block = HBlkList[b];
      if (block.roadWorker.get() == rec) {
        block.roadWorker.set(nullptr);
        if (block.roadCount > 0) --block.roadCount;
        break;
      }
      if (block.pavingWorker.get() == rec) {
        block.pavingWorker.set(nullptr);
        if (block.pavingCount > 0) --block.pavingCount;
        break;
      }
      if (block.removalWorker.get() == rec) {
        block.removalWorker.set(nullptr);
        break;
      }
    }
  }
  DESTR_Kill_Character(rec, parts);
}

void DESTR_Kill_Police(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    if (PoliceRecord* slot = PoliceSlot(rec)) {
      // A Beacon ends through DESTR_Kill_Character; its branch here is never taken.
      if (rec->oppntype == kCharBeacon)
        slot->beacon.set(nullptr);
      else
        slot->officer.set(nullptr);
      if (HBlk* block = Block(slot->hblk)) {
        --block->policeCount;
        if (rec->teamno >= 0 && rec->teamno < 5) --block->policePerTeam[rec->teamno];
        // Marks the slot as having no block, so a later call finds none and does not lower the
        // counts twice.
        slot->hblk = -1;
      }
    } else if (rec->policeindex == kRaidDoorParty) {
      // The raided house: kept aside by an interruption, else the list's target, else where it
      // stands; a door party killed on the road still ends its raid.
      HOUSE* raided = rec->savtargetSite ? rec->savtargetSite.get()
                      : rec->targetSite  ? rec->targetSite.get()
                                         : rec->currSite.get();
      if (raided) raided->flags2 &= ~kHouseRaided;
    }
  }
  DESTR_Kill_Character(rec, parts);
}

void DESTR_Kill_Tenant(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    if (HOUSE* home = rec->owner.get()) {
      home->tenantOppn.set(nullptr);
      // The house waits 20 to 69 before its countdown runs out.
      home->countdown = 20 + static_cast<int32_t>(SyncRandom(50));
    }
  }
  DESTR_Kill_Character(rec, parts);
}

void DESTR_Kill_Delivery(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    if (HOUSE* home = rec->owner.get()) {
      home->tenantOppn.set(nullptr);
      // A delivery uses the tenant's slot too, but frees it with a short fixed countdown.
      home->countdown = 3;
    }
  }
  DESTR_Kill_Character(rec, parts);
}

void DESTR_Kill_Child(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    if (HOUSE* home = rec->owner.get()) {
      home->childOppn.set(nullptr);
      home->childDelay = 10 + static_cast<int32_t>(SyncRandom(30));
    }
    // The child also forgets its home, unlike a tenant or delivery, whose owner reference is left
    // in place.
    rec->owner.set(nullptr);
  }
  DESTR_Kill_Character(rec, parts);
}

void DESTR_Kill_Cockroach(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    if (HOUSE* house = rec->owner.get()) {
      house->tenantOppn.set(nullptr);
      house->countdown = 10 + static_cast<int32_t>(SyncRandom(30));
    }
    rec->owner.set(nullptr);
  }
  DESTR_Kill_Character(rec, parts);
}

void DESTR_Kill_Dog(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    if (HOUSE* house = rec->owner.get()) {
      house->flags2 &= ~kHouseHasDog;
      // The house loses its dog however the dog ends, but the time of death and the kennel charge
      // are recorded only for a dead one, not for one that is alive or knocked out.
      if (Dead(rec)) {
        house->lastDogDeath = GameTime;
        if (LifeCalls.useHouseGadget)
          LifeCalls.useHouseGadget(house, kProductDogKennel,
                                   PRODUCTS[kProductDogKennel].chargesPerUse);
      }
    }
    rec->owner.set(nullptr);
  }
  DESTR_Kill_Character(rec, parts);
}

void DESTR_Kill_Undes(OPPN* rec, int32_t parts) {
  if (parts & DP_TEAM) {
    HOUSE* abode = rec->owner.get();
    // The abode is touched only while it still names this person as tenant, so a successor is not
    // evicted.
    if (abode && abode->tenantOppn.get() == rec) {
      abode->tenantOppn.set(nullptr);
      const int32_t kind = abode->type >= 0 && abode->type < kHouseTypeCount
                               ? HOUSES[static_cast<size_t>(abode->type)].undesirable
                               : -1;
      if (kind >= 0 && kind < kUndesTypeCount) {
        const UndesType& row = UNDESIRABLES[static_cast<size_t>(kind)];
        // A ghost takes the ordinary interval even when dead; other kinds that died mark the
        // abode, reset its work and use the dead interval.
        if (!Dead(rec) || rec->oppntype == kCharGhost) {
          AbodeCountdown(abode, row.sendInterval);
        } else {
          abode->flags2 |= kHouseAbodeDied;
          abode->work = 0;
          AbodeCountdown(abode, row.deadInterval);
        }
      }
    }
    rec->owner.set(nullptr);
    // A leader that refers to itself heads a group, whose members hang on the worker links. Its
    // own links are cleared first, so a chain that closes on the head stops there.
    if (rec->leader.get() == rec) {
      OPPN* m = rec->worker.get();
      rec->leader.set(nullptr);
      rec->worker.set(nullptr);
      for (uint32_t guard = 0; m && guard < kGuard; ++guard) {
        // Read before the member's links are cleared, or the rest of the group would be lost.
        OPPN* next = m->worker.get();
        m->leader.set(nullptr);
        m->worker.set(nullptr);
        if (Alive(m) && (m->flags & OF_HELPS)) StartTask(m, 0, ListReturnHome);
        m = next;
      }
    }
  }
  DESTR_Kill_Character(rec, parts);
}
