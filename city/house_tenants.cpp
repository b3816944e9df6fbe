// What comes out of the houses each day: tenants to clear waste or to wander, cockroaches to the
// next house, children, and the delivery men of the product factories.
#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/daily_checks.h"
#include "city/people.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "world/delivery_rings.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/tasks.h"
#include "world/team_data.h"
#include "world/tube_sites.h"

namespace {

// Sends people out of standing houses once a day. Chk_HouseTenants picks the work for each house:
// let houses send a tenant, cockroach houses a cockroach, and separately children and delivery men
// may leave. The tenantOppn field admits one such person at a time, so a house with somebody out
// skips its turn, and countdown spaces the departures. Tenants and children are sent on by
// WhereToWander, which draws an outing until one can be carried out. The helpers index TeamData by
// owner and depend on the range check made at the start of the walk.
constexpr int32_t kWasteEvent = 366, kCemeteryEvent = 362, kTubeEvent = 364, kHospitalEvent = 365;
constexpr int32_t kMakingChild = 0x400;
constexpr int32_t kTenantIndoors2 = 0x04000000;
constexpr int32_t kRaidOn2 = 0x200000;
constexpr uint32_t kDeliveryMan2 = 0x8;
constexpr int32_t kDeliveryCadet = 276;
constexpr int32_t kDeliveryPause = 5;
constexpr int32_t kWanderTries = 16;
constexpr int32_t kHospitalCount = 0, kCemeteryCount = 1;

bool Standing(const HOUSE* h) { return (h->flags & kHouseStanding) != 0; }

bool BelowLimit(int32_t team, int32_t type) {
  return TeamData[team].charCount[type] < CHARACTERS[static_cast<size_t>(type)].teamLimit;
}

int32_t BlockCount(int32_t block, int32_t which) {
  // A block outside the list counts as having none, so CemeteryFor can pass a neighbour number
  // without testing it first.
  return HBlkList && block >= 0 && block < NumHBlks ? HBlkList[block].publicCounts[which] : 0;
}

HOUSE* CompleteOfType(int32_t block, int32_t type) {
  return FirstHouse([&](const HOUSE* h) { return h->hblk == block && h->type == type && Standing(h); });
}

HOUSE* CemeteryFor(const HOUSE* house) {
  int32_t block = house->hblk;
  // The house's own block comes first, then the one neighbour on the side the house faces.
  if (BlockCount(block, kCemeteryCount) == 0) {
    if (!HBlkList || block < 0 || block >= NumHBlks || house->facing < 0 || house->facing > 3) return nullptr;
    block = HBlkList[block].neighbours[house->facing];
    if (BlockCount(block, kCemeteryCount) == 0) return nullptr;
  }
  // Can still be null, as the block's count does not tell whether the building stands.
  return CompleteOfType(block, kHouseCemetery);
}

bool IsChild(const OPPN* c) { return c->oppntype >= kCharChild1 && c->oppntype <= kCharChild3; }

// Tries case r of the wander; false when it cannot be carried out.
bool Wander(HOUSE* house, OPPN* c, int32_t r) {
  switch (r) {
    case 0: {
      HOUSE* cemetery = CemeteryFor(house);
      // Cases give up before they change the house or the person, so the caller can simply draw
      // again.
      if (!cemetery) return false;
      house->tenantEvent = kCemeteryEvent;
      StartTask(c, 0, ListGoAndWait);
      FindFrontGarden(cemetery, "WhereToWander", c, &c->DestnX, &c->DestnY);
      c->destSite.set(cemetery);
      return true;
    }
    case 1: {
      if (IsChild(c)) return false;
      const int32_t tube = NearestTubeSite(0, house->doorX, house->doorY, nullptr);
      if (tube < 0) return false;
      house->tenantEvent = kTubeEvent;
      StartTask(c, 0, ListHandOver);
      // Tiles are 16 units wide, and adding 8 aims at the middle: tile 10 becomes 168.
      c->DestnX = 16 * TubeList[tube].x + 8;
      c->DestnY = 16 * TubeList[tube].y + 8;
      c->destSite.set(nullptr);
      return true;
    }
    case 2: {
      HOUSE* hospital = BlockCount(house->hblk, kHospitalCount) ? CompleteOfType(house->hblk, kHouseHospital) : nullptr;
      if (!hospital) return false;
      house->tenantEvent = kHospitalEvent;
      StartTask(c, 0, ListGoInAndWait);
      GetDoorPointRandom(hospital, 0, &c->DestnX, &c->DestnY);
      c->destSite.set(hospital);
      return true;
    }
    // Needs no other building, so it always succeeds and serves as the last resort of
    // WhereToWander.
    default:
      StartTask(c, 0, ListGoAndWait);
      FindFrontGarden(house, "WhereToWander", c, &c->DestnX, &c->DestnY);
      c->destSite.set(house);
      return true;
  }
}

void Tenant(HOUSE* h) {
  // Waste goes before everything else: it waits for neither the countdown nor the team's limit on
  // tenants.
  if (h->puddles != 0) {
    OPPN* t = SpawnTenant(h, 0);
    if (!t) return;
    StartTask(t, 0, ListClearWasteHome);
    t->targetSite.set(h);
    h->tenantEvent = kWasteEvent;
    return;
  }
  if (h->countdown > 0) {
    --h->countdown;
    return;
  }
  // With the countdown at 0, a full team or a raid only postpones the outing, and the test is made
  // again the next day.
  if (!BelowLimit(h->owner, kCharTenantM) || (h->flags2 & kRaidOn2)) return;
  if (OPPN* t = SpawnTenant(h, 1)) WhereToWander(h, t);
}

bool RoachTarget(const HOUSE* o) { return (o->flags & kHouseResidential) && Standing(o); }

void Roaches(HOUSE* h) {
  int32_t others = 0, guard = 0;
  for (HOUSE* o = h->nextInBlock.get(); o && o != h && guard < static_cast<int32_t>(kHouseSlots); o = o->nextInBlock.get(), ++guard)
    if (RoachTarget(o)) ++others;
  // Comes before the countdown, which therefore stands still while the block has no house to
  // infest.
  if (others == 0) return;
  if (h->countdown > 0) {
    --h->countdown;
    return;
  }
  if (!BelowLimit(h->owner, kCharCockroach)) return;
  int32_t pick = SyncDraw(others);
  HOUSE* target = h->nextInBlock.get();
  // Walks to the chosen target, since pick falls only at suitable houses: with pick 1 the first
  // one lowers it to 0 and the second ends the loop. The test must match the counting loop above,
  // or target could run past the last candidate.
  for (guard = 0; target && target != h && guard < static_cast<int32_t>(kHouseSlots); target = target->nextInBlock.get(), ++guard)
    if (RoachTarget(target) && pick-- == 0) break;
  int32_t x, y;
  GetDoorPointRandom(h, 0, &x, &y);
  OPPN* r = CreateOppn(h->owner, kCharCockroach, x, y);
  // Marks the house as having somebody out, so no second cockroach leaves while this one is about.
  h->tenantOppn.set(r);
  r->sqf_inhouse = 1;
  r->owner.set(h);
  if (h->owner >= 0 && h->owner < 5 && h->presence[h->owner] < 255) ++h->presence[h->owner];
  StartTask(r, 0, ListGoInDoor);
  r->targetSite.set(target);
}

void Child(HOUSE* h) {
  // Needs a child in the making, none existing yet and the tenant at home.
  if (!(h->flags & kMakingChild) || h->childOppn || !(h->flags2 & kTenantIndoors2)) return;
  if (h->childKind < 0 || h->childKind >= kCadetTypeCount || !CADETS[static_cast<size_t>(h->childKind)].hasChar)
    return;
  // Unlike the tenant's countdown, childDelay does not run while the team has its full number of
  // children.
  if (!BelowLimit(h->owner, kCharChild1)) return;
  if (h->childDelay > 0) {
    --h->childDelay;
    return;
  }
  int32_t x, y;
  GetDoorPointRandom(h, 0, &x, &y);
  if (OPPN* c = CreateChild(h, x, y)) WhereToWander(h, c);
}

bool FreeCell(int32_t x, int32_t y) { return OnMap(x, y) && (MapFlags[y * MapWidth + x] & kMapFree); }

void Delivery(HOUSE* h) {
  if (h->countdown > 0) {
    --h->countdown;
    return;
  }
  // Set before the ring is searched, so a factory without a usable order also waits: five days
  // counting down, and a new search on the sixth.
  h->countdown = kDeliveryPause;
  DeliveryOrder* ring = DeliveryRing(h->owner);
  if (!ring) return;
  TeamRecord& team = TeamData[h->owner];
  const bool computer = TEAMS[static_cast<size_t>(h->owner)].Computer != 0;
  // The mask wraps the positions round the ring and needs kDeliveryEntries to be a power of two;
  // equal head and tail mean no orders.
  const int32_t head = team.deliveryHead & (kDeliveryEntries - 1), tail = team.deliveryTail & (kDeliveryEntries - 1);
  int32_t found = -1;
  for (int32_t i = head; i != tail; i = (i + 1) & (kDeliveryEntries - 1)) {
    const int32_t product = ring[i].product;
    if (product < 0 || product >= kProductTypeCount) continue;
    // Computer teams deliver without stock. For others an order out of stock is passed over, so a
    // later one can go first.
    if (computer || team.productStock[product] > 0) {
      found = i;
      break;
    }
  }
  if (found < 0) return;
  const DeliveryOrder& order = ring[found];
  if (!computer) --team.productStock[order.product];
  int32_t x, y;
  GetDoorPointRandom(h, 0, &x, &y);
  OPPN* man = CreateOppn(h->owner, kCharDelivery, x, y);
  man->sqf_inhouse = 1;
  man->flags2 |= kDeliveryMan2;
  man->forename = h->forename;
  man->surname = h->surname;
  man->currSite.set(h);
  man->owner.set(h);
  man->cadettype = kDeliveryCadet;
  // The order is not taken off the ring here; the man carries its index.
  man->activitycount = found;
  if (h->owner >= 0 && h->owner < 5 && h->presence[h->owner] < 255) ++h->presence[h->owner];
  h->tenantOppn.set(man);
  h->visited = 1;
  CreateObjectOppn(man, order.product, 1);
  HOUSE* dest = FindSiteAt(16 * order.x + 8, 16 * order.y + 8);
  // Products for indoors go to the door when a house stands at the ordered tile; everything else
  // is set down from a cell beside it.
  if (PRODUCTS[static_cast<size_t>(order.product)].intoHouse && dest) {
    StartTask(man, 0, ListCallIn);
    GetDoorPointRandom(dest, 0, &man->DestnX, &man->DestnY);
  } else {
    struct Try {
      int32_t dx, dy, taskcount;
    };
    // The first free side wins, and taskcount records which one. For an order at 10, 10 the cells
    // are 10, 11, then 11, 10, then 9, 10, then 10, 9; with none free the man goes to the tile
    // itself with 4.
    constexpr Try kTries[] = {{0, 1, 3}, {1, 0, 2}, {-1, 0, 0}, {0, -1, 1}};
    int32_t cx = order.x, cy = order.y, taskcount = 4;
    for (const Try& t : kTries)
      if (FreeCell(order.x + t.dx, order.y + t.dy)) {
        cx = order.x + t.dx;
        cy = order.y + t.dy;
        taskcount = t.taskcount;
        break;
      }
    StartTask(man, 0, ListDeliver);
    man->taskcount = taskcount;
    man->DestnX = 16 * cx + 8;
    man->DestnY = 16 * cy + 8;
  }
  man->destSite.set(dest);
}

}  // namespace

void WhereToWander(HOUSE* house, OPPN* c) {
  if (!house || !c) return;
  int32_t r = SyncDraw(4);
  // Complaints override the outing drawn above and send the person to the house's own front
  // garden.
  if (house->complaints > 0) {
    StartTask(c, 0, ListGoAndAct21);
    FindFrontGarden(house, "WhereToWander", c, &c->DestnX, &c->DestnY);
    c->destSite.set(house);
    return;
  }
  // If only staying at home is possible, each draw fails three times in four, so all 16 fail about
  // once in a hundred; the call after the loop settles those.
  for (int32_t i = 0; i < kWanderTries; ++i, r = SyncDraw(4))
    if (Wander(house, c, r)) return;
  Wander(house, c, 3);
}

void Chk_HouseTenants() {
  if (!pHouseList || !TeamData) return;
  ForEachHouse([](HOUSE* h) {
    if (!Standing(h) || h->owner < 0 || h->owner >= kTeamCount) return;
    // Tested again for factories below, because the tenant or cockroach sent here may have filled
    // the same field.
    if ((h->flags & kHouseResidential) && !h->tenantOppn) {
      if (h->flags & kHouseLet)
        Tenant(h);
      else if (h->tenantType == kTenantCockroach)
        Roaches(h);
    }
    Child(h);
    if ((h->flags & kHouseFactory) && !h->tenantOppn) Delivery(h);
  });
}
