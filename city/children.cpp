// Children and cadets: production times, the tenant's and the child's characters, and the cadet
// counts with their limits and warnings.
#include <algorithm>

#include "behaviour/action_lists.h"
#include "behaviour/character_life.h"
#include "behaviour/house_places.h"
#include "city/entering.h"
#include "city/game_state.h"
#include "city/house_economy.h"
#include "city/names.h"
#include "city/people.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "city/tenants_internal.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "world/characters.h"
#include "world/flags.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/programs.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

using namespace tenancy;

// Indexed by cadet kind; 1 means the almost-full warning has been dealt with and must not repeat
// until AddCadet sees the count at limit - 3.
int32_t CadetWarned[10] = {};

namespace {

// Stress at which a child takes twice as long; values beyond it, in either direction, are clamped.
constexpr int32_t kStressDouble = 1000;
constexpr int32_t kBedFactor = 700;
constexpr int32_t kOtherLevelFactor = 4;
constexpr int32_t kCadetAlmostFull = 329, kCadetFull = 330;
constexpr int32_t kFirstTenantFlag = 17;
constexpr int32_t kWorkersMoreHomebase2 = 5, kWorkersMoreHomebase3 = 10;
constexpr int32_t kRecentlyInvisible = 300;
constexpr int32_t kHauntedRemap = 5;
constexpr int32_t kEscapeIntruded = 1000;
constexpr uint32_t kCousinMissionFlags2 = 0x1000000 | 0x2000000;
constexpr uint32_t kSummonerFlag2 = 0x4000000;
// A damaged count of children must not keep the slowdown loop going.
constexpr int32_t kMostSlowdowns = 64;

bool HumanTeam(int32_t team) {
  return team > 0 && team < kTeamCount && TeamRow(team).Active && !TeamRow(team).Computer;
}

// The first trapdoor cell of another house of the owner on the block, nearest to the door.
bool FindTrapdoor(const HOUSE* house, int32_t* cx, int32_t* cy) {
  if (!HBlkList || house->hblk < 0 || house->hblk >= NumHBlks) return false;
  const int32_t slot = ProductSlot(kProductTrapdoor);
  int32_t dx = 0, dy = 0;
  // The door point is in sixteenths of a tile, hence the division before it is compared with
  // cells.
  GetDoorPoint(house, &dx, &dy);
  dx /= 16;
  dy /= 16;
  int64_t best = INT64_MAX;
  HOUSE* first = HBlkList[house->hblk].houses.get();
  HOUSE* other = first;
  // The block's houses form a ring, so the walk ends on returning to the first one; the guard
  // bounds it should the links be damaged.
  for (uint32_t guard = 0; other && guard < kHouseSlots; ++guard) {
    if (other != house && other->owner == house->owner && slot >= 0 && other->productCharges[slot] > 0) {
      bool found = false;
      // The outer rows and columns of the plot are skipped. Each house offers just the first cell
      // found, column by column.
      for (int32_t x = other->plotX - other->plotW1 + 1; x < other->plotX && !found; ++x)
        for (int32_t y = other->plotY - other->plotD1 + 1; y < other->plotY && !found; ++y) {
          if (!CellHoldsProduct(x, y, kProductTrapdoor)) continue;
          found = true;
          // Distance is counted in tiles along x plus y. Intruders add 1000, so such a house is
          // chosen only when no other is closer by that measure.
          const int64_t d = std::abs(int64_t{x} - dx) + std::abs(int64_t{y} - dy) + (other->intruders ? kEscapeIntruded : 0);
          if (d < best) {
            best = d;
            *cx = x;
            *cy = y;
          }
        }
    }
    other = other->nextInBlock.get();
    if (other == first) break;
  }
  return best != INT64_MAX;
}

}  // namespace

// A negative t means the house's own tenant, and the result is stored with progress reset to 0.
// With t given, nothing is changed and the time for that tenant type is merely returned.
int32_t SetChildType(HOUSE* house, int32_t kind, int32_t t) {
  const bool store = t < 0;
  if (store) t = house->tenantType;
  if (kind == kCadetRent) {
    if (store) {
      house->flags &= ~kProducing;
      house->childProgress = 0;
      house->childTime = 0;
      house->childKind = kCadetRent;
    }
    return 0;
  }
  if (!CadetRow(kind) || !TenantRow(t)) return 0;
  const TenantType& row = TENANTS[static_cast<size_t>(t)];
  int64_t time = 0;
  for (int32_t i = 0; i < 3; ++i)
    if (row.childKinds[i] == kind) {
      time = row.childTimes[i];
      break;
    }
  const int32_t born = std::min(house->childrenBorn, kMostSlowdowns);
  // The slowdown compounds for each child born: at 10 percent, 1000 becomes 1100 after one and
  // 1210 after two.
  for (int32_t i = 0; i < born && time != 0; ++i) time = time * (100 + BirthSlowdownPC) / 100;
  // A tenant whose first child kind does not match the level of this house type takes four times
  // as long.
  if (row.childKinds[0] != HouseTenantLevel(house->type)) time *= kOtherLevelFactor;
  const int32_t result = Saturate(time);
  if (store) {
    house->flags |= kProducing;
    house->childProgress = 0;
    house->childTime = result;
    house->childKind = kind;
  }
  return result;
}

// Works out the time afresh from childTime at each call, leaving the stored value alone, so a
// change of stress takes effect at once. 0 means nothing is being produced.
int32_t StressedChildTime(const HOUSE* house) {
  int64_t t = house->childTime;
  if (t == 0) return 0;
  const int64_t s = house->stress;
  // For a time of 600, stress 500 gives 1500 * 600 / 1000 = 900, and stress -500 gives 1500 * 600
  // / 2000 = 450. The extremes are double and half the time.
  if (s >= 0)
    t = (std::min<int64_t>(s, kStressDouble) + kStressDouble) * t / kStressDouble;
  else
    t = (std::max<int64_t>(s, -kStressDouble) + 2 * kStressDouble) * t / (2 * kStressDouble);
  const int32_t bed = ProductSlot(kProductBed);
  // A bed cuts the time to 70 percent, so 900 becomes 630.
  if (bed >= 0 && house->productCharges[bed] != 0) t = t * kBedFactor / 1000;
  return Saturate(t);
}

// Creates the tenant's character and links it and the house to each other. It starts inside the
// house, or outside at a trapdoor when an escape is asked for, the house has intruders or a raid,
// and FindTrapdoor succeeds. Null when the tenant type or character type is out of range or no
// character could be made.
OPPN* SpawnTenant(HOUSE* house, int32_t escape) {
  if (!house || !TenantRow(house->tenantType)) return nullptr;
  const int32_t t = house->tenantType;
  const TenantType& row = TENANTS[static_cast<size_t>(t)];
  if (row.charType < 0 || row.charType >= kCharTypeCount) return nullptr;
  int32_t x = 0, y = 0;
  GetDoorPointRandom(house, 0, &x, &y);
  bool escaped = false;
  int32_t cx = 0, cy = 0;
  if (escape && (house->intruders || (house->flags2 & kRaidRunning)) && FindTrapdoor(house, &cx, &cy)) {
    if (OPPN* door = NewAnimOppnAt(cx * 16 + 16, cy * 16 + 16, SeqEntryRef(SE_TrapdoorScript)))
      door->flags |= OF_GROUNDLAYER;
    x = cx * 16;
    y = cy * 16;
    escaped = true;
  }
  OPPN* c = CreateOppn(house->owner, row.charType, x, y);
  if (!c) return nullptr;
  c->oldtentype = t;
  if (row.charType == kCharCousin && (house->flags2 & kCousinMission)) c->flags2 |= kCousinMissionFlags2;
  // On easy, 100 hits become 75.
  if (Difficulty == kDifficultyEasy) c->htk = c->htk * 3 / 4;
  c->forename = house->forename;
  c->surname = house->surname;
  house->tenantOppn.set(c);
  c->owner.set(house);
  // The house's own start time is copied, so the character's invisibility does not count from its
  // creation. A start time of 0 means none.
  if (house->invisibleSince && int64_t{GameTime} - house->invisibleSince < kRecentlyInvisible)
    c->invisibility = house->invisibleSince;
  // A character inside must be entered in the house's counts as well as marked inside. One that
  // escaped stands outside and is left out of both.
  if (!escaped) {
    c->sqf_inhouse = 1;
    c->currSite.set(house);
    if (row.charType < 6) ++house->insideByType[row.charType];
    if (house->owner >= 0 && house->owner < 5) ++house->presence[house->owner];
    InitSeq(c, SeqRef{});
  }
  if (house->flags & kHaunted) {
    SetFastSpeed(c);
    c->teamremap = kHauntedRemap;
  }
  HouseRef from;
  from.set(house);
  MoveMissionRefs(house->owner, 5, from.tag, 4, OppnNum + OppnSlot(c));
  return c;
}

// Creates the child at the age its progress has reached, already inside the house and counted in
// its presence.
OPPN* CreateChild(HOUSE* house, int32_t x, int32_t y) {
  if (!house) return nullptr;
  int32_t t = StressedChildTime(house);
  // Avoids a division by zero below when nothing is being produced.
  if (t == 0) t = 1;
  // Thirds of the production time pick the stage: with a time of 900, progress 299 gives 0, 300
  // gives 1 and 600 gives 2. The clamp holds an overdue child at 2, and the three child types must
  // be numbered consecutively.
  const int32_t stage = std::clamp<int64_t>(int64_t{house->childProgress} * 3 / t, 0, 2);
  OPPN* c = CreateOppn(house->owner, kCharChild1 + stage, x, y);
  if (!c) return nullptr;
  if (TenantRow(house->tenantType))
    PickCharName(TENANTS[static_cast<size_t>(house->tenantType)].nameGroup, &c->forename, nullptr);
  c->surname = house->surname;
  c->sqf_inhouse = 1;
  c->currSite.set(house);
  c->owner.set(house);
  if (house->owner >= 0 && house->owner < 5) ++house->presence[house->owner];
  house->childOppn.set(c);
  return c;
}

// Adds one step of the kind to the team's count, then applies warnings and the limit. A limit of 0
// means unlimited and skips all that follows.
void AddCadet(int32_t team, int32_t kind, OPPN* child) {
  if (!TeamRecordIndex(team) || !CadetRow(kind)) return;
  const CadetType& row = CADETS[static_cast<size_t>(kind)];
  int32_t& count = TeamData[team].cadets[kind];
  count = Saturate(int64_t{count} + row.step);
  int32_t limit = row.limit;
  if (limit == 0) return;
  if (kind == kCadetWorkers) {
    if (const HOUSE* hq = OwnerHQ(team)) {
      if (hq->type == kHouseHomebase2) limit += kWorkersMoreHomebase2;
      if (hq->type == kHouseHomebase3) limit += kWorkersMoreHomebase3;
    }
  }
  if (team == MyTeam) {
    // With a limit of 20 the warning comes at 19 and is armed again at 17, so a count moving
    // between 18 and 19 does not repeat it.
    if (count == limit - 1 && !CadetWarned[kind]) {
      if (row.hasChar)
        QueueMessage(kMessageKindHouse, 0, team, 0, 0, kCadetAlmostFull, kMessageStyle, 0, 0)->placeholderValue = kind;
      CadetWarned[kind] = 1;
    }
    if (count == limit - 3 && count > 0) CadetWarned[kind] = 0;
  }
  if (HumanTeam(team) && kind <= kCadetTenant5) Flags[kFirstTenantFlag + kind] = -1;
  // Beyond the limit the count is cut back. For a kind with a character, a council gangster is
  // also sent to the finished house that produced this child, if one is found, and the message
  // goes out either way.
  if (count <= limit) return;
  count = limit;
  if (!row.hasChar) return;
  HOUSE* house = nullptr;
  if (child)
    house = FirstHouse([&](HOUSE* h) { return h->state == kHouseComplete && h->lastChildId == child->id; });
  if (house) {
    if (OPPN* g = SpawnAtTownHall(kCharGangster)) {
      StartTask(g, 0, ListServeSummons);
      g->targetSite.set(house);
      g->flags2 |= kSummonerFlag2;
    }
  }
  QueueMessage(kMessageKindHouse, 0, team, house ? -house->x : 0, house ? house->y : 0, kCadetFull,
               kMessageStyleUrgent, 0, 0)
      ->placeholderValue = kind;
}

// Makes a council character at the door of the council's headquarters and has it enter. Null if
// there is no such house or no character could be made, so callers must check.
OPPN* SpawnAtTownHall(int32_t type) {
  HOUSE* hq = OwnerHQ(kTeamCouncil);
  if (!hq) return nullptr;
  int32_t x = 0, y = 0;
  GetDoorPointRandom(hq, 0, &x, &y);
  OPPN* c = CreateOppn(kTeamCouncil, type, x, y);
  if (!c) return nullptr;
  c->destructor_prg.set(PRG_DESTR_Kill_Council);
  c->sqf_lives = 0;
  // EnterHouse is given no house, so the site is set on the character before the call.
  c->currSite.set(hq);
  EnterHouse(c, 0);
  return c;
}
