// The characters a map starts with, and StartChar, which makes characters at a headquarters.
#include "behaviour/action_lists.h"
#include "platform/session.h"
#include "behaviour/callbacks.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "behaviour/person_internal.h"
#include "platform/balance.h"
#include "platform/errors.h"
#include "world/characters.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/selection.h"
#include "world/tasks.h"
#include "world/team_data.h"

namespace {

// Bounds the random searches, so a plot or a map without a suitable block cannot hang the game.
constexpr int32_t kMaxDraws = 1000;
constexpr uint8_t kStandable = kMapBorder | kMapFree;
constexpr uint32_t kBrazierFlag2 = 0x100000;
constexpr int32_t kCousinCadet = 10;
constexpr int32_t kDemoWorkers = 6;
constexpr int32_t kDemoWorkerLevel = 30;
constexpr int32_t kLevelHighCounts = 10;
constexpr int32_t kGroupPartners = 2;
// Bounds the walks over the worker list by the number of object slots, so a list that loops back
// on itself still ends.
constexpr uint32_t kGuard = kOppnSlots;

int32_t Level() { return LevelNo; }
bool Demo() { return DemoGame != 0; }

// A point of the headquarters' plot drawn again until its block is border or free ground; after
// kMaxDraws misses the front-garden point stays.
void DrawOnPlot(const HOUSE* hq, int32_t shift, int32_t* x, int32_t* y) {
  // Half the plot's width in map units, 16 to a block: plotW1 5 gives 32. `shift` moves the drawn
  // range left by that much, so shifted and unshifted characters get different halves of the plot.
  const int32_t r = ((hq->plotW1 - 1) * 16) / 2;
  const int32_t s = (hq->plotY - hq->y) * 16 - 16;
  for (int32_t i = 0; i < kMaxDraws; ++i) {
    // Two statements fix the order of the draws, x before y. As arguments of a single call their
    // order would be left to the compiler, and the same random sequence could give different
    // points.
    const int32_t px = hq->plotX * 16 - (shift ? r : 0) - SyncDraw(r);
    const int32_t py = hq->plotY * 16 - SyncDraw(s);
    // Either flag is enough. The caller's point is written only on a hit, which is how the
    // front-garden point survives when every draw misses.
    if (BlockFlags(px >> 4, py >> 4) & kStandable) {
      *x = px;
      *y = py;
      return;
    }
  }
}

// Null when the type lies outside the house table, so callers must test the result; `house` itself
// must not be null.
const HouseType* TypeOf(const HOUSE* house) {
  return house->type >= 0 && house->type < kHouseTypeCount ? &HOUSES[static_cast<size_t>(house->type)]
                                                           : nullptr;
}

// Picks by what is given: the front garden of `dest`, else a point around the middle of the
// headquarters' plot, else a random border block of the map. If no border block turns up, the
// point passed in stays.
void WasterPoint(const HOUSE* hq, const HOUSE* dest, int32_t* x, int32_t* y) {
  if (dest) {
    FindFrontGarden(dest, "StartChar ctWaster", nullptr, x, y);
  } else if (hq) {
    // The plot's middle, the same line that divides the halves in DrawOnPlot: plotX 20 and plotW1
    // 5 give (40 - 5) * 8 + 8 = 288, which is 20 * 16 - 32.
    const int32_t cx = (2 * hq->plotX - hq->plotW1) * 8 + 8;
    const int32_t cy = (2 * hq->plotY - hq->plotD1) * 8 + 8;
    RandomPointNear(cx, cy, 64, 192, x, y);
  } else {
    for (int32_t i = 0; i < kMaxDraws && MapWidth > 0 && MapHeight > 0; ++i) {
      const int32_t bx = SyncDraw(MapWidth);
      const int32_t by = SyncDraw(MapHeight);
      if (BlockFlags(bx, by) & kMapBorder) {
        *x = bx * 16 + 8;
        *y = by * 16 + 8;
        return;
      }
    }
  }
}

// A record is free only when neither an officer nor a beacon holds it; null when all are taken or
// the list does not exist.
PoliceRecord* FreePoliceSlot() {
  for (int32_t i = 0; PoliceList && i < kPoliceRecords; ++i)
    if (!PoliceList[i].officer && !PoliceList[i].beacon) return &PoliceList[i];
  return nullptr;
}

// Compares whole blocks, so a beacon anywhere within the 16 by 16 units of the block counts.
bool BeaconAt(int32_t bx, int32_t by) {
  for (int32_t i = 0; PoliceList && i < kPoliceRecords; ++i)
    if (const OPPN* b = PoliceList[i].beacon.get())
      if ((b->xpos >> 4) == bx && (b->ypos >> 4) == by) return true;
  return false;
}

// The first block of the police headquarters' front row that no beacon stands on, else a point
// of its front garden; the council's headquarters stands in without a police headquarters.
void BeaconPoint(int32_t* x, int32_t* y) {
  const HOUSE* station = FirstHouse([](const HOUSE* h) { return h->type == kHousePolice; });
  if (!station) station = TeamData[0].hq.get();
  if (!station) return;
  const HouseType* type = TypeOf(station);
  const int32_t w = type ? type->width : 1;
  // Columns run over the house's width and end at its x: x 30 and width 3 give 28 to 30. Rows
  // start two below its y: y 10 and plotY 14 give 12 and 13. A plot with no such row goes straight
  // to the front garden.
  for (int32_t by = station->y + 2; by <= station->plotY - 1; ++by)
    for (int32_t bx = station->x - w + 1; bx <= station->x; ++bx)
      if (!BeaconAt(bx, by)) {
        *x = bx * 16 + 8;
        *y = by * 16 + 8;
        return;
      }
  FindFrontGarden(station, "StartChar ctBeacon", nullptr, x, y);
}

void EnterStartHouse(OPPN* p) {
  if (p->currSite && CityCalls.enterHouse) CityCalls.enterHouse(p, 0);
}

// Works in three steps: choose the place, create the character, then set up its task. The type is
// switched on twice because the place is needed before the record exists and the task only after
// it. The front-garden point is the starting value that the cases may replace. A negative `tool`
// leaves the character's tool alone.
void OneChar(int32_t team, int32_t type, HOUSE* hq, HOUSE* dest, int32_t tool) {
  int32_t x = 0;
  int32_t y = 0;
  if (hq) FindFrontGarden(hq, "StartChar", nullptr, &x, &y);
  int32_t createTeam = team;
  PoliceRecord* slot = nullptr;
  switch (type) {
    case kCharWorker:
      DrawOnPlot(hq, 1, &x, &y);
      break;
    case kCharBrazier:
      if (const HouseType* t = TypeOf(hq)) {
        // Steps back from the house's x and y by half its size, rounded down: x 30 and width 5
        // give block 28, so 448.
        x = (hq->x - t->width / 2) * 16;
        y = (hq->y - t->depth / 2) * 16;
      }
      break;
    case kCharWaster:
      WasterPoint(hq, dest, &x, &y);
      // A Waster is created for team 0, whichever team was asked for.
      createTeam = 0;
      break;
    case kCharBeacon:
      slot = FreePoliceSlot();
      // Leaves before anything is created, so no beacon exists without a police record to hold it.
      if (!slot) return;
      BeaconPoint(&x, &y);
      break;
    case kCharBribe:
      break;
    default:
      DrawOnPlot(hq, 0, &x, &y);
      break;
  }
  // The police record found above is claimed only after creation, so leaving here keeps PoliceList
  // unchanged.
  if (!LifeCalls.createOppn) return;
  OPPN* p = LifeCalls.createOppn(createTeam, type, x, y);
  if (const CharType* row = CharTypeOf(p)) p->experience = row->baseExperience;
  if (tool >= 0 && LifeCalls.setTool) LifeCalls.setTool(p, tool);
  switch (type) {
    case kCharBrazier:
      StartTask(p, 0, ListBrazierStart);
      p->flags2 |= kBrazierFlag2;
      break;
    case kCharWaster:
      p->direction = SyncDraw(4);
      if (dest) EnterStartHouse(p);
      StartTask(p, 0, ListLoiter);
      // Wasters move one step slower than their type's row says, but a speed of 1 or less is kept:
      // 3 becomes 2, 1 stays 1.
      if (const CharType* row = CharTypeOf(p))
        SetMoveSpeed(p, row->normalSpeed > 1 ? row->normalSpeed - 1 : row->normalSpeed,
                     row->slowSpeed > 1 ? row->slowSpeed - 1 : row->slowSpeed);
      break;
    case kCharBeacon:
      StartTask(p, 0, ListBeaconStart);
      slot->beacon.set(p);
      slot->hblk = -1;
      p->teamremap = 0;
      // Links the two both ways: the record refers to the beacon, and the beacon keeps the
      // record's index in PoliceList.
      p->policeindex = static_cast<int32_t>(slot - PoliceList);
      break;
    case kCharBribe:
      StartTask(p, 0, ListBribe);
      break;
    default:
      if (type == kCharCousin) p->cadettype = kCousinCadet;
      p->direction = SyncDraw(4);
      EnterStartHouse(p);
      StartTask(p, 0, ListWalkTo);
      // With a destination the character walks to that house's front garden; without one its
      // target is the point where it was created, with the headquarters as its site.
      if (dest) {
        FindFrontGarden(dest, "StartChar Destn", p, &p->DestnX, &p->DestnY);
        p->destSite.set(dest);
      } else {
        p->DestnX = x;
        p->DestnY = y;
        p->destSite.set(hq);
      }
      break;
  }
}

// Joins `w` and up to two free workers of its team after it in the worker list; false when the
// scan reached the end of the list with fewer than two.
bool GroupWorkers(OPPN* w) {
  // For team workers A, B, C, D, E in list order, A gathers B and C, and all three get A as
  // leader. D then finds only E, and the result is false. The walk stops at the entry without a
  // successor, so the list's tail is never joined.
  int32_t joined = 0;
  OPPN* last = w;
  uint32_t guard = 0;
  for (OPPN* m = w->nextworker.get(); m && m->nextworker && guard < kGuard;
       m = m->nextworker.get(), ++guard) {
    if (m->teamno != w->teamno || m->leader) continue;
    m->leader.set(w);
    last->worker.set(m);
    last = m;
    if (++joined == kGroupPartners) break;
  }
  // A leader leads itself, which keeps it out of later groups: both the scan above and the caller
  // pass over workers that have a leader. A worker who found no partner keeps none.
  if (joined > 0) w->leader.set(w);
  return joined == kGroupPartners;
}

}  // namespace

void StartChar(int32_t count, int32_t team, int32_t type, HOUSE* hq, HOUSE* dest, int32_t tool) {
  // Callers may pass no headquarters and get the team's own. A team number outside the records
  // leaves it null, which only a Waster may have.
  if (!hq && team >= 0 && team < kTeamRecords) hq = TeamData[team].hq.get();
  // A Waster has a place of its own without one.
  if (!hq && type != kCharWaster) FatalErrorWith("No HQ in StartChar", "");
  for (int32_t i = 0; i < count; ++i) OneChar(team, type, hq, dest, tool);
}

void CreateStartingChars() {
  const bool high = Level() >= kLevelHighCounts;
  // Team 0 is passed over. Both limits are needed because the index is used in TEAMS and in
  // TeamData.
  for (int32_t team = 1; team < kTeamCount && team < kTeamRecords; ++team) {
    if (!TEAMS[static_cast<size_t>(team)].Active) continue;
    HOUSE* hq = TeamData[team].hq.get();
    // A team that has no headquarters yet starts with nobody; its start-up brings its people.
    if (!hq) continue;
    for (int32_t type = 0; type < kCharTypeCount; ++type) {
      const CharType& row = CHARACTERS[static_cast<size_t>(type)];
      int32_t n = high ? row.startCountHigh : row.startCountLow;
      // Replaces the table's count instead of adding to it: in the demo level 31 gives each team 6
      // workers, enough for two groups of three, while level 30 still uses the table.
      if (Demo() && Level() > kDemoWorkerLevel && type == kCharWorker) n = kDemoWorkers;
      if (n > 0) StartChar(n, team, type, hq, nullptr, -1);
    }
  }
  if (Demo()) {
    uint32_t guard = 0;
    // Starts behind the head entry, which is not itself a worker to group. The first group that
    // comes up short ends the pass.
    for (OPPN* w = OppnList->nextworker.get(); w && w->nextworker && guard < kGuard;
         w = w->nextworker.get(), ++guard)
      if (!w->leader && !GroupWorkers(w)) break;
  }
  NumSelected = 0;
}
