// The police: the crime counters and the beacons they call out, the raid's start and end, the
// helicopter request, and the subactions of patrolling, arresting and caging.
#include "platform/session.h"
#include "world/local_events.h"
#include "behaviour/police.h"

#include "behaviour/action_lists.h"
#include "behaviour/callbacks.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/list_words.h"
#include "behaviour/person.h"
#include "behaviour/person_internal.h"
#include "behaviour/subaction_handlers.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "world/fighting.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/object_parents.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

// Crimes add points to one shared counter, and when it passes its limit it is reset and a beacon
// with its own police record may be placed. A patrolling officer steps through the route points of
// such a record, turning aside to doors where crime is high. An arrest marks the person, cuts its
// ties, gives it a caught list and sends the rest of its group home. Raids work through flags on
// the house: the start sets the raid flag, and the officers' check waits for it to go. Helicopters
// are kept in two slots per team and reused once they accept work again.
int32_t PoliceResponse = 0;

namespace {

// The counter may stand at 10 without effect: five crimes at 2 points bring no beacon, while three
// at 4 points make 12 and do.
constexpr int32_t kResponseLimit = 10;
constexpr int32_t kCrimeNoSite = 8;
constexpr int32_t kCrimeUnprotected = 4;
constexpr int32_t kCrimeProtected = 2;
constexpr int32_t kHouseCrime[2] = {10000, 20000};    // protected, unprotected
// Added on top of kHouseCrime, so one crime at an unprotected house with a posted officer adds
// 20000 + 40000 = 60000, which passes kDivertCrime at once.
constexpr int32_t kPostedCrime[2] = {20000, 40000};   // more with an officer posted there
constexpr int32_t kLetResidential = kHouseResidential | kHouseLet;
constexpr int32_t kHouseUnwatched = 0x4;         // flags2: crime here calls out nobody
constexpr uint32_t kNoResponse = 0x400000;       // flags2 of a person: its crimes count for nothing
constexpr uint32_t kBeaconClears = 0x1800;       // flags2 a placed beacon loses
constexpr int32_t kCrossRoute = 1;               // routeKind: a cross round the beacon
constexpr int32_t kWatchBlock = 2;               // routeKind: also watch the block's houses
constexpr int32_t kSampleArrest = 1;
constexpr int32_t kSampleBeacon = 60;
constexpr uint32_t kOnPatrol = 0x4000;           // flags2
// Above this a patrol turns aside to the tile of the door; above kDoorCrime it goes to the door
// point itself.
constexpr int32_t kDivertCrime = 50000;
constexpr int32_t kDoorCrime = 80000;
constexpr int32_t kRaidOn = 0x200000;            // house flags2

// Arrest.
constexpr int32_t kCaughtBits = 0x600;           // actioncode's second byte 0x02 and 0x04
// Contains OF_HELPS (0x80), so an arrested person can no longer be called to help. SatRelease
// gives the same bits back from the character type.
constexpr uint32_t kLosesOnArrest = 0x85;
constexpr uint32_t kArrested = 0x400;
constexpr uint32_t kOnAction = 0x800000;         // an undesirable on its action
constexpr int32_t kRewardLevel = 20;
constexpr int32_t kReward = 2000;
constexpr int32_t kCemeteryLevel = 28;          // its mission counts the gangsters' trouble at cemeteries
constexpr int32_t kMissionTeamSlot = 2;          // TeamOrder entry of the level's mission team

// Helicopters.
constexpr int32_t kHeliCount = 10;
constexpr uint32_t kHeliFlags = 0x4010;
constexpr int32_t kBombRunState = 22;
constexpr int32_t kBombRunBelow = 48;            // the bomb run aims this far below the target
constexpr int32_t kBomberHeight = -32;
constexpr int32_t kEdgeBeyond = 8;               // blocks beyond the map edge it comes from
constexpr int32_t kBombKind = 2;

// Bounds the walk along worker links, so a chain that never comes back to its start still ends.
constexpr uint32_t kGuard = kOppnSlots;

// None for an index outside the list, such as the -1 that PlaceBeacon stores in hblk.
HBlk* BlockOf(int32_t block) {
  return HBlkList && block >= 0 && block < NumHBlks ? &HBlkList[block] : nullptr;
}

// A house's trees hold no charge.
bool Unprotected(const HOUSE* house) {
  return house->productCharges[kProductPineTree1] + house->productCharges[kProductAppleTree1] == 0;
}

bool OfficerPostedAt(const HOUSE* house) {
  // Officers are found through their police records, so one without a record does not count as
  // posted.
  for (int32_t i = 0; PoliceList && i < kPoliceRecords; ++i)
    if (const OPPN* officer = LiveRecord(PoliceList[i].officer))
      if (officer->currSite.get() == house) return true;
  return false;
}

void PlaceBeacon(const OPPN* p) {
  // Nothing is placed when the list or the hook is missing, when no record is free, or when no
  // person can be made. The counter has been reset by then, so the points are spent all the same.
  if (!PoliceList || !LifeCalls.createOppn) return;
  int32_t index = 0;
  while (index < kPoliceRecords && (PoliceList[index].officer || PoliceList[index].beacon)) ++index;
  if (index == kPoliceRecords) return;
  // The record is only filled in after the beacon exists, so a failed creation leaves it free.
  PoliceRecord& entry = PoliceList[index];
  OPPN* beacon = LifeCalls.createOppn(kTeamCouncil, kCharBeacon, p->xpos, p->ypos);
  if (!beacon) return;
  beacon->flags2 &= ~kBeaconClears;
  StartTask(beacon, 0, ListBeaconPlaced);
  entry.hblk = -1;
  entry.beacon.set(beacon);
  entry.team = kTeamCouncil;
  entry.orphaned = 1;
  beacon->taskcount = kCrossRoute;
  entry.routeKind = kCrossRoute;
  beacon->policeindex = index;
  UpdatePoliceRecord(index);
  PlaySfx(kSampleBeacon, 0);
}


// The police record of an officer; none for an index outside the list (the raid's -1000 too).
PoliceRecord* RecordOf(const OPPN* p) {
  if (!PoliceList || p->policeindex < 0 || p->policeindex >= kPoliceRecords) return nullptr;
  return &PoliceList[p->policeindex];
}

// How far the door lies ahead of P along waypoint direction i; 0 or less is behind.
int32_t Ahead(const OPPN* p, const HOUSE* h, int32_t i) {
  // Direction 0 runs towards larger y, 1 towards smaller x, 2 towards smaller y and 3 towards
  // larger x. With P at block y 10 and the door at 13, direction 0 gives 3 and direction 2 gives
  // -3.
  switch (i) {
    case 0:
      return h->doorY - p->blkypos;
    case 1:
      return p->blkxpos - h->doorX;
    case 2:
      return p->blkypos - h->doorY;
    default:
      return h->doorX - p->blkxpos;
  }
}

// The nearest house ahead on the block whose door faces along i and whose crime is high.
HOUSE* HouseToWatch(const OPPN* p, const HBlk& block, int32_t i) {
  HOUSE* best = nullptr;
  int32_t nearest = 0;
  // The house the officer is already at is left out, or it would be picked again and hold the
  // patrol there.
  const HOUSE* own = p->currSite.get();
  HOUSE* first = block.houses.get();
  uint32_t guard = 0;
  for (HOUSE* h = first; h && guard < kHouseSlots; h = h->nextInBlock.get(), ++guard) {
    if (h->facing == i && h != own && h->crimeLevel > kDivertCrime) {
      const int32_t d = Ahead(p, h, i);
      // Doors level with the officer or behind it give 0 or less and are passed over, so a
      // diversion never turns the patrol back. On equal distances the house met first stays.
      if (d > 0 && (!best || d < nearest)) {
        best = h;
        nearest = d;
      }
    }
    // The links may form a ring, so the walk stops before it meets the first house again.
    if (h->nextInBlock.get() == first) break;
  }
  return best;
}

// Only chooses where to go and ends at once. taskcount holds the index of the last waypoint: on a
// route of 4 points, 2 leads to point 3, and 3 leads back to point 0.
void PatrolStep(OPPN* p, SubactionCall& call) {
  const PoliceRecord* entry = RecordOf(p);
  if (!entry || entry->routeLength < 1 || entry->routeLength > 4) {
    EndSubaction(p, call, true);
    return;
  }
  int32_t i = p->taskcount + 1;
  if (i < 0 || i >= entry->routeLength) i = 0;
  int32_t x = entry->routeX[i], y = entry->routeY[i];
  if (!OnMap(x >> 4, y >> 4)) {
    EndSubaction(p, call, true);
    return;
  }
  // The waypoint index doubles as the walking direction in HouseToWatch, so only records that
  // watch a block look for houses.
  const HBlk* block = entry->routeKind == kWatchBlock ? BlockOf(entry->hblk) : nullptr;
  if (HOUSE* h = block ? HouseToWatch(p, *block, i) : nullptr) {
    if (h->crimeLevel > kDoorCrime) {
      GetDoorPoint(h, &x, &y);
    } else {
      // The centre of the door's tile: doorX 12 gives 12 * 16 + 8 = 200.
      x = h->doorX * 16 + 8;
      y = h->doorY * 16 + 8;
    }
  }
  p->DestnX = x;
  p->DestnY = y;
  // The index moves on even when a house took the waypoint's place, so the next call carries on
  // with the following corner.
  p->taskcount = i;
  p->destSite.set(FindSiteAt(x, y));
  p->stopRange = 1;
  EndSubaction(p, call, true);
}

bool ValidAction(int32_t row) { return row >= 0 && row < kUndesActionRows; }

// The arrested person's own list, keeping what it aimed at.
void StartCaughtList(OPPN* c) {
  // The row sits in the low byte of actioncode. kCaughtBits touches only the second byte, so the
  // row can still be read after the arrest has marked it.
  const int32_t row = c->actioncode & 0xFF;
  if (!(c->flags & kOnAction) || !ValidAction(row)) {
    StartTask(c, 0, ListCaged);
    return;
  }
  // Both targets are copied before StartTask and put back afterwards, so the caught list has them
  // whatever StartTask does to the fields.
  const OppnRef dest = c->destOppn;
  const HouseRef target = c->targetSite;
  StartTask(c, 0, UndesActionLists[static_cast<size_t>(row)].caught);
  c->destOppn = dest;
  c->targetSite = target;
}

void Reward(const OPPN* c) {
  if (LevelNo != kRewardLevel || c->teamno != TeamOrder[kMissionTeamSlot]) return;
  NewAnimOppnAt(c->xpos, c->ypos, SeqEntryRef(SE_seqReward));
  // The amount is passed negated, which makes the spending call a gain of 2000 for the council.
  if (LifeCalls.spendAnyway) LifeCalls.spendAnyway(-kReward, kTeamCouncil, -1);
}

// Leaving after a finished job, or standing outside both flights.
bool Accepting(int32_t state) {
  // Neither 0 nor kBombRunState is listed, so a helicopter that has just been given a job turns
  // down further ones until it reaches one of these states.
  switch (state) {
    case 8: case 9: case 10: case 11: case 20: case 21: case 25: case 26: case 27: case 28:
      return true;
    default:
      return false;
  }
}

}  // namespace

void AddPoliceResponse(OPPN* p) {
  int32_t n = 0;
  // A person with kNoResponse adds no points and raises no house's crime, but the counter test
  // below still runs.
  if (!(p->flags2 & kNoResponse)) {
    HOUSE* site = p->currSite.get();
    if (!site) {
      n = kCrimeNoSite;
    } else {
      const bool unprotected = Unprotected(site);
      if ((site->flags & kLetResidential) == kLetResidential) {
        // Only let residential houses gather crime of their own; the city-wide points further down
        // come from other sites as well. The bool serves as the index, 1 for unprotected.
        site->crimeLevel += kHouseCrime[unprotected];
        if (OfficerPostedAt(site)) site->crimeLevel += kPostedCrime[unprotected];
      }
      if (LevelNo == kCemeteryLevel && site->type == kHouseCemetery && p->oppntype == kCharGangster &&
          p->teamno == TeamOrder[kMissionTeamSlot])
        ++MissCount[0];
      if (!(site->flags2 & kHouseUnwatched)) n = unprotected ? kCrimeUnprotected : kCrimeProtected;
    }
  }
  PoliceResponse += n;
  if (PoliceResponse <= kResponseLimit) return;
  // Reset before the ground is tested, so a crime on a block that is not free uses up the points
  // without a beacon.
  PoliceResponse = 0;
  if (BlockFlags(p->xpos >> 4, p->ypos >> 4) & kMapFree) PlaceBeacon(p);
}

void StartPoliceRaid(HOUSE* house) {
  HOUSE* hq = TeamData ? TeamData[kTeamCouncil].hq.get() : nullptr;
  // Without a council headquarters nobody could come, and the raid would never end.
  if (!house || !hq || !LifeCalls.createOppn) return;
  // Set before the officers get their lists, because CheckRaidOver takes a house without this flag
  // as a finished raid.
  house->flags2 |= kRaidOn;
  house->crimeLevel = 0;
  int32_t x = 0, y = 0;
  GetDoorPointRandom(hq, 0, &x, &y);
  for (int32_t i = 0; i < kRaidOfficers; ++i) {
    OPPN* officer = LifeCalls.createOppn(kTeamCouncil, kCharPolice, x, y);
    // An officer that cannot be made is passed over and the others still come.
    if (!officer) continue;
    officer->currSite.set(hq);
    if (CityCalls.enterHouse) CityCalls.enterHouse(officer, 0);
    // Tested after enterHouse, so an officer who did not survive it gets no raid list.
    if (officer->htk <= 0) continue;
    StartTask(officer, 0, RaidLists[static_cast<size_t>(i)]);
    // The raid steps and CheckRaidOver find the house through targetSite, so it must be set once
    // the list has been started.
    officer->targetSite.set(house);
    if (i == 0) officer->policeindex = kRaidDoorParty;
  }
}

// Raises sqf_gp0 when the house is gone or SatUnRaid has cleared the flag. It never lowers it.
void CheckRaidOver(OPPN* p) {
  const HOUSE* house = LiveHouse(p->targetSite);
  if (!house || !(house->flags2 & kRaidOn)) p->sqf_gp0 = 1;
}

int32_t CreateHelicopter(int32_t team, OPPN* target, int32_t kind) {
  if (kind < 0 || kind > kBombKind) FatalError("Illegal type of helicopter requested", 0);
  if (!target || team < 0 || team >= kTeamRecords || !TeamData) return 0;
  // Kinds 0 and 1 share a slot and bombers have their own, so a team can have one of both out at
  // the same time.
  OppnRef& slot = kind == kBombKind ? TeamData[team].helicopter2 : TeamData[team].helicopter1;
  OPPN* heli = slot.tag >= OppnNum && slot.tag < OppnNum + kOppnSlots
                   ? LiveRunning(slot, PRG_Zeppelin_prg)
                   : nullptr;
  if (heli) {
    // A busy helicopter refuses the request; no second one is made for the slot.
    if (!Accepting(heli->task)) return 0;
  } else {
    // Emptied first, so a failed allocation does not leave the slot pointing at the old
    // helicopter.
    slot = OppnRef{0};
    heli = AllocOppnIfSpare();
    if (!heli) return 0;
    int32_t x = 0, y = 0;
    HeliEntryPoint(target, &x, &y);
    AddOppn(&ProtoOppn, heli, x, y);
    heli->main_prg.set(PRG_Zeppelin_prg);
    heli->destructor_prg.set(PRG_DESTR_Kill_Zeppelin);
    heli->count = kHeliCount;
    heli->flags |= kHeliFlags;
    heli->teamno = team;
    heli->teamremap = team;
    InitSeq(heli, SeqEntryRef(kind == kBombKind ? SE_seqHeliBomber : SE_seqHeliFlight));
    if (kind == kBombKind) heli->zadjust = kBomberHeight;
    slot.set(heli);
  }
  if (kind == kBombKind) {
    // The bomb run gets a fixed point and no person to follow: a target at y 400 is bombed at 448
    // even if it walks off. The other kinds also get the person through SetDestOppn.
    heli->task = kBombRunState;
    heli->DestnX = target->xpos;
    heli->DestnY = target->ypos + kBombRunBelow;
  } else {
    heli->DestnX = target->xpos;
    heli->DestnY = target->ypos;
    SetDestOppn(heli, target);
    heli->task = 0;
  }
  heli->taskcount = 0;
  return 1;
}

void HeliEntryPoint(const OPPN* target, int32_t* x, int32_t* y) {
  // Compares distances to the edges in blocks. On a 100 by 100 map, a target at block (30, 10) is
  // 30 from the west edge but 10 from the top, so the helicopter enters above it at y -128.
  const int32_t bx = target->xpos >> 4, by = target->ypos >> 4;
  const bool west = bx * 2 < MapWidth;
  const int32_t toX = west ? bx : MapWidth - bx;
  *x = west ? -kEdgeBeyond * 16 : (MapWidth + kEdgeBeyond) * 16;
  *y = target->ypos;
  // On equal distances the side edge is kept.
  if (by * 2 < MapHeight && by < toX) {
    *x = target->xpos;
    *y = -kEdgeBeyond * 16;
  } else if (by * 2 > MapHeight && MapHeight - by < toX) {
    *x = target->xpos;
    *y = (MapHeight + kEdgeBeyond) * 16;
  }
}

// Takes the same step as SatFirstPatrol but also marks the officer as being on patrol.
void SatPatrol(OPPN* p, SubactionCall& call) {
  p->flags2 |= kOnPatrol;
  PatrolStep(p, call);
}

void SatFirstPatrol(OPPN* p, SubactionCall& call) { PatrolStep(p, call); }

void SatArrestPerson(OPPN* p, SubactionCall& call) {
  p->task = 0;
  OPPN* c = LivePerson(p->destOppn);
  // A person already arrested is refused here, so two officers after the same one cannot arrest it
  // or collect the reward twice.
  if (!c || c->htk <= 0 || (c->flags & kArrested)) {
    StartTask(p, 0, ListBackToPatrol);
    call.again = true;
    return;
  }
  if (p->pRegion) PlaySfx(kSampleArrest, p->scalevolume);
  Reward(c);
  if (PoliceRecord* entry = RecordOf(p)) entry->lastEvent = GameTime;
  c->actioncode |= kCaughtBits;
  c->flags = (c->flags & ~kLosesOnArrest) | kArrested;
  if (c->sqf_selected) PostPersonEvent(LocalEventKind::kDeselectPerson, c);
  Disassociate(c, p->teamno);
  ReleaseHeld(c);
  // Must follow the marking above; kLosesOnArrest leaves kOnAction alone, so StartCaughtList can
  // still tell who was on an action.
  StartCaughtList(c);
  uint32_t guard = 0;
  // Only C is arrested. The living others on its worker ring drop what they were doing and go
  // home.
  for (OPPN* m = c->worker.get(); m && m != c && guard < kGuard; m = m->worker.get(), ++guard)
    if (m->htk > 0) StartTask(m, 0, ListReturnHome);
  EndSubaction(p, call, true);
}

OPPN* CagePrisoner(OPPN* prisoner) {
  OPPN* cage = AllocOppnIfSpare();
  if (!cage) return nullptr;
  AddOppn(&ProtoOppn, cage, prisoner->xpos + 1, prisoner->ypos + 1);
  cage->flags |= OF_SECONDPASS | OF_QUIETUNSEEN;
  cage->main_prg.set(PRG_Cage_prg);
  InitSeq(cage, SeqEntryRef(SE_seqCage));
  cage->destOppn.set(prisoner);
  return cage;
}

void SatCagePerson(OPPN* p, SubactionCall& call) {
  p->mov_ptr = SeqRef{0};
  p->zadjust = 0;
  // This step runs on the prisoner itself, not on the officer. It ends even when no cage could be
  // made.
  CagePrisoner(p);
  EndSubaction(p, call, true);
}

// The person leaves the plot it stood on without walking off it.
void LeaveSiteCounts(OPPN* p, HOUSE* site) {
  // Both counts stop at 0. Intruders are lowered only for a person of another team who may count
  // as one.
  if (ValidTeam(p->teamno) && site->nearby[p->teamno] > 0) --site->nearby[p->teamno];
  if (site->owner != p->teamno && !(p->flags & OF_NOINTRUDER) && site->intruders > 0)
    --site->intruders;
}

void SatWaitForHeli(OPPN* p, SubactionCall& call) {
  OPPN* c = LivePerson(p->destOppn);
  if (!c) {
    EndSubaction(p, call, true);
    return;
  }
  // Returning without ending the subaction repeats the request on later steps, until the prisoner
  // is outdoors and a helicopter takes the job.
  if (c->sqf_inhouse || !CreateHelicopter(p->teamno, c, 0)) return;
  // The counts need the site, so they are corrected before currSite is cleared.
  if (HOUSE* site = c->currSite.get()) LeaveSiteCounts(c, site);
  c->currSite.set(nullptr);
  ClearDestOppn(p);
  EndSubaction(p, call, true);
}

void SatCallHeli(OPPN* p, SubactionCall& call) {
  // The caller is its own target, and it keeps asking until a bomber accepts.
  if (CreateHelicopter(p->teamno, p, kBombKind)) EndSubaction(p, call, true);
}
