// Letting and vacating houses, rent, sale value and tenant stress.
#include "city/tenants.h"

#include <algorithm>
#include <cstring>

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/complaints.h"
#include "city/house_economy.h"
#include "city/level_tables.h"
#include "city/names.h"
#include "city/people.h"
#include "city/teams.h"
#include "city/tenants_internal.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "world/characters.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/maps.h"
#include "world/objects.h"
#include "world/on_screen.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"
#include "world/tube_sites.h"

using namespace tenancy;

namespace tenancy {

// Lets and empties houses, moves tenants between them, and works out rent, sale value and stress
// from the house record and the balance tables. AddTenant fills in a fresh letting and
// RemoveTenant returns the house to the awaiting state; MoveInTenant chains the two, copying the
// old household's state across in between. The tenant's character and the house point at each
// other through owner and tenantOppn, so both links have to change together. A let house may also
// have no character at all, with the tenant merely marked as indoors. Table lookups are
// range-checked, and money and stress sums run in 64 bits before being saturated.
int32_t ProductSlot(int32_t product) {
  if (!ProductRow(product)) return -1;
  const int32_t slot = PRODUCTS[static_cast<size_t>(product)].countsAs;
  return slot >= 0 && slot < kHouseProductSlots ? slot : -1;
}

int32_t Installed(const HOUSE* h, int32_t product) {
  const int32_t slot = ProductSlot(product);
  // The high nibble is the installed count, so a stored 0x32 gives 3. A product without a slot
  // counts as none.
  return slot >= 0 ? h->products[slot] >> 4 : 0;
}

bool Charged(const HOUSE* h, int32_t product) {
  const int32_t slot = ProductSlot(product);
  return slot >= 0 && h->productCharges[slot] != 0;
}

bool Alive(const OPPN* p) { return p && p->id != 0 && p->htk > 0; }

HOUSE* OwnerHQ(int32_t team) { return TeamRecordIndex(team) ? TeamData[team].hq.get() : nullptr; }

void WalkInto(OPPN* p, HOUSE* house) {
  StartTask(p, 0, ListGoIn);
  GetDoorPointRandom(house, 0, &p->DestnX, &p->DestnY);
  p->destSite.set(house);
}

bool CellHoldsProduct(int32_t x, int32_t y, int32_t product) {
  if (!SpfxMap || !OnMap(x, y) || !ProductRow(product)) return false;
  const uint16_t v = SpfxMap[y * MapWidth + x];
  // Each product row owns five consecutive overlay values, so 10 to 14 all belong to row 2. Zero
  // and values from kOverlayHouse up are ruled out first, because dividing them could match a row
  // by accident.
  return v != 0 && v < kOverlayHouse && v / 5 == PRODUCTS[static_cast<size_t>(product)].spfxRow;
}

void ShowMoneyAtDoor(const HOUSE* h, int32_t net) {
  constexpr int32_t kOffset = 16, kRaise = 32, kMoneyOverlay = 3;
  int32_t x = 0, y = 0;
  GetDoorPoint(h, &x, &y);
  if (OPPN* money = NewAnimOppnAt(x + kOffset, y + kOffset, SeqEntryRef(SE_RentMoneyScript))) {
    money->zadjust -= kRaise;
    // The coin animation carries the amount in taskcount, and specialaction selects the overlay
    // that shows it.
    money->taskcount = net;
    money->specialaction = kMoneyOverlay;
  }
}

void MoveMissionRefs(int32_t team, int32_t fromWord, uint32_t fromTag, int32_t toWord, uint32_t toTag) {
  if (!TeamRecordIndex(team)) return;
  for (auto& m : TeamData[team].missions) {
    if (static_cast<uint32_t>(m[fromWord]) != fromTag) continue;
    // Clearing before writing lets fromWord and toWord be the same word: the new tag then
    // survives. Across different words, the reference moves from one kind to the other.
    m[fromWord] = 0;
    m[toWord] = static_cast<int32_t>(toTag);
  }
}

}  // namespace tenancy

namespace {

// Indices into HOUSE::stressParts. Euphoria and attitude are set when a tenant arrives and left
// alone by UpdateTenantStress, which recomputes the other five.
constexpr int32_t kEuphoria = 1, kGarden = 2, kDamage = 3, kNeighbour = 4, kSite = 5, kTrouble = 6,
                  kAttitude = 7;
constexpr int32_t kComplaintStress = 100;
constexpr int32_t kAgeCap = 7200;

const HouseType* TypeOf(const HOUSE* h) {
  return h->type >= 0 && h->type < kHouseTypeCount ? &HOUSES[static_cast<size_t>(h->type)] : nullptr;
}

// Damage in hundredths of a per cent; none for a house without strength yet.
int64_t DamageOf(const HOUSE* h) {
  if (h->maxStrength <= 0) return 0;
  // With maxStrength 8000 and strength 6000 this gives 2500, which is 25 per cent. The 64-bit
  // product keeps large strengths from overflowing.
  return (int64_t{h->maxStrength} - h->strength) * 10000 / h->maxStrength;
}

bool ComputerTeam(int32_t team) { return team >= 0 && team < kTeamCount && TeamRow(team).Computer != 0; }

// The tenant walks away: a cousin staying with the team to the headquarters, any other to the
// nearest tube site (or the headquarters' door) to vanish there.
void WalkAway(OPPN* c, HOUSE* house, int32_t t, int32_t gone) {
  HOUSE* hq = OwnerHQ(house->owner);
  if (t >= kTenantCousinA && t <= kTenantCousinD && !gone && hq) {
    WalkInto(c, hq);
    return;
  }
  int32_t distance = 0;
  // Positions are in map units, 16 to a tile. The destination is the middle of the tube's tile, so
  // tile 10 becomes 168.
  const int32_t tube = NearestTubeSite(0, c->xpos / 16, c->ypos / 16, &distance);
  StartTask(c, 0, ListIntoTube);
  if (tube >= 0) {
    c->DestnX = TubeList[tube].x * 16 + 8;
    c->DestnY = TubeList[tube].y * 16 + 8;
  } else {
    GetDoorPoint(hq ? hq : house, &c->DestnX, &c->DestnY);
  }
}

}  // namespace

void RelayPlotTiles(HOUSE* house) {
  if (house && !(house->flags & (kHouseFlooded | kHouseSeeping))) house->tilesLaid = 0;
}

int32_t HouseRating(const HOUSE* house) {
  const HouseType* type = TypeOf(house);
  if (!type) return 0;
  // An apple tree counts as two pines and the total relief stops at 5: two of each make 6, so a
  // rent share of 8 drops to 3.
  const int32_t trees = Installed(house, kProductPineTree1) + 2 * Installed(house, kProductAppleTree1);
  return std::max(0, type->rentShare - std::min(5, trees));
}

void AddTenant(HOUSE* house, int32_t t, int32_t moving) {
  if (!house) FatalErrorWith("AddTenant to NULL hptr", "");
  if (!TenantRow(t)) return;
  const TenantType& row = TENANTS[static_cast<size_t>(t)];
  const int32_t owner = house->owner;
  bool cadetUsed = false;
  // Only a new letting to one of the tenant levels draws on the waiting cadets. A household that
  // moves in was already housed and costs none.
  if (t < kTenantLevels && !moving) {
    const int32_t kind = row.childKinds[0];
    if (CadetRow(kind) && TeamRecordIndex(owner) && TeamData[owner].cadets[kind] != 0)
      --TeamData[owner].cadets[kind];
    cadetUsed = true;
  }
  house->tenantSince = GameTime;
  house->tenantType = t;
  RelayPlotTiles(house);
  house->stress = 0;
  house->tenantEvent = 0;
  house->childrenBorn = 0;
  house->stressParts[kAttitude] = 0;
  house->stressParts[kEuphoria] = row.initialEuphoria;
  const int32_t grace = !CurrAIProfile ? 100
                        : ComputerTeam(owner) ? CurrAIProfile->computerStressGrace
                                              : CurrAIProfile->humanStressGrace;
  // The profile's grace is a percentage of the tenant row's own: 40 at 150 per cent becomes 60.
  // Without a profile the row's value stands unchanged.
  house->graceCount = Saturate(int64_t{row.stressGrace} * grace / 100);
  if (t < kRealTenantLimit)
    house->flags |= kHouseLet;
  else
    house->flags &= ~kHouseLet;
  house->flags &= ~(kHouseAwaitingTenant | kProducing);
  // Passing -1 makes TenantRent read the house's own tenant, so tenantType must already be stored.
  // SetChildType below relies on the same order.
  house->rent = TenantRent(house, -1);
  house->rentCollected = 0;
  SetChildType(house, kCadetRent, -1);
  house->complaints = 0;
  house->complaintKind = 0;

  HOUSE* hq = OwnerHQ(owner);
  OPPN* tenant = nullptr;
  if (cadetUsed && hq && TeamRecordIndex(owner) &&
      TeamData[owner].charCount[CountedType(kCharTenantM)] < CharTypeLimit(kCharTenantM, owner))
    tenant = SpawnTenant(house, 0);
  // Without a character the letting still holds: the tenant exists only as house data and is
  // marked indoors. This is the normal result for a move, where MoveInTenant links the existing
  // character afterwards.
  if (!tenant) {
    house->tenantOppn = OppnRef{0};
    house->flags2 |= kTenantIndoors;
    return;
  }
  // The new family comes from the headquarters.
  GetDoorPointRandom(hq, 0, &tenant->xpos, &tenant->ypos);
  if (PlayerTeam(owner) && owner < 5) {
    // SpawnTenant places the character inside the new house, so its presence is shifted to the
    // headquarters it will really walk out of. The test keeps the old count from going below zero.
    if (house->presence[owner] > 0) --house->presence[owner];
    ++hq->presence[owner];
  }
  // It is inside the headquarters, not the new house, in the counts too.
  const int32_t type = tenant->oppntype;
  if (type >= 0 && type < 6) {
    if (house->insideByType[type] > 0) --house->insideByType[type];
    ++hq->insideByType[type];
  }
  tenant->currSite.set(hq);
  WalkInto(tenant, house);
  house->flags2 &= ~kTenantIndoors;
}

OPPN* RemoveTenant(HOUSE* house, SeqRef leaving, int32_t gone) {
  if (!house || !(house->flags & kHouseResidential)) return nullptr;
  // ComplaintCount covers this machine's team only, and has to be lowered while the house's own
  // complaints still show that it was counted.
  if (house->owner == MyTeam && house->complaints > 0 && ComplaintCount > 0) --ComplaintCount;
  house->complaints = 0;
  const int32_t t = house->tenantType;
  OPPN* result = nullptr;
  if (TenantRow(t) && t < kRealTenantLimit) {
    OPPN* c = house->tenantOppn.get();
    if (c && c->id == 0) c = nullptr;
    // Three cases follow. With neither a character nor an animation, a character is spawned if the
    // team's limit allows and sent away; with only an animation, that plays at the door; an
    // existing character is handed back without a new task, leaving its next step to the caller.
    if (!c && !leaving) {
      const int32_t owner = house->owner;
      if (TeamRecordIndex(owner) &&
          TeamData[owner].charCount[CountedType(kCharTenantM)] < CharTypeLimit(kCharTenantM, owner))
        c = SpawnTenant(house, 0);
      if (Alive(c)) WalkAway(c, house, t, gone);
      result = c;
    } else if (leaving && !c) {
      int32_t x = 0, y = 0;
      GetDoorPointRandom(house, 0, &x, &y);
      result = NewAnimOppnAt(x, y, leaving);
    } else {
      result = c;
    }
    if (c) {
      if (gone) c->flags &= ~0x80u;
      // The character must not keep pointing at a house that no longer has it as tenant.
      // MoveInTenant reads a missing owner as a person without a home.
      c->owner = HouseRef{0};
    }
    house->tenantOppn = OppnRef{0};
  }
  if (OPPN* child = house->childOppn.get(); Alive(child)) StartTask(child, 0, ListGoHome);
  PickCharName(TENANTS[kTenantEmpty].nameGroup, &house->forename, &house->surname);
  RelayPlotTiles(house);
  house->tenantEvent = 0;
  house->tenantType = kTenantEmpty;
  house->childKind = kCadetRent;
  // The house now counts as empty. While this flag is set UpdateTenantStress holds the total at 0,
  // and AddTenant clears it again.
  house->flags |= kHouseAwaitingTenant;
  house->tenantSince = GameTime;
  house->flags &= ~(kHouseLet | kProducing | kTenantBlocked);
  CheckHouseOnScreen(house);
  return result;
}

int32_t MoveInTenant(OPPN* tenant, HOUSE* house, int32_t force) {
  if (!tenant || !house) return 0;
  if (!force && house->tenantType != kTenantEmpty) return 0;
  HOUSE* old = tenant->owner.get();
  // Someone without a house has no household to carry over, so the name and the remembered tenant
  // type are enough for a fresh letting.
  if (!old) {
    house->forename = tenant->forename;
    house->surname = tenant->surname;
    AddTenant(house, tenant->oldtentype, 1);
    tenant->owner.set(house);
    house->tenantOppn.set(tenant);
    return 1;
  }
  if (old == house) return 0;
  const int32_t t = old->tenantType;
  house->forename = old->forename;
  house->surname = old->surname;
  // AddTenant resets the lease start, stress parts, grace and collected rent, so the old house's
  // values can only be copied after it.
  AddTenant(house, t, 1);
  int32_t kind = old->childKind;
  if (TenantRow(t)) {
    const TenantType& row = TENANTS[static_cast<size_t>(t)];
    // The child kind depends on whether the house has kOpenToVisitors: entry 2 of the row with it,
    // entry 0 without. A kind matching the old house's entry is swapped for the new one's, and any
    // other kind is kept.
    const bool oldOwn = (old->flags2 & kOpenToVisitors) != 0, newOwn = (house->flags2 & kOpenToVisitors) != 0;
    if (oldOwn && !newOwn && kind == row.childKinds[2])
      kind = row.childKinds[0];
    else if (!oldOwn && newOwn && kind == row.childKinds[0])
      kind = row.childKinds[2];
  }
  SetChildType(house, kind, -1);
  house->tenantSince = old->tenantSince;
  house->childrenBorn = old->childrenBorn;
  house->stressParts[kEuphoria] = old->stressParts[kEuphoria];
  house->stressParts[kAttitude] = old->stressParts[kAttitude];
  house->graceCount = old->graceCount;
  house->rentCollected = old->rentCollected;
  house->complaintKind = old->complaintKind;
  // The tenant's own record of complaints goes with it.
  constexpr size_t kTenantRecord = 20;
  // This is a raw copy of 20 bytes starting at complaintDay, so it depends on the order and size
  // of the HOUSE fields from there on.
  std::memcpy(reinterpret_cast<uint8_t*>(house) + offsetof(HOUSE, complaintDay),
              reinterpret_cast<const uint8_t*>(old) + offsetof(HOUSE, complaintDay), kTenantRecord);
  old->tenantEvent = 0;
  // The old link must go before RemoveTenant runs. Otherwise it would find this character there
  // and clear the owner that is about to be set to the new house.
  old->tenantOppn = OppnRef{0};
  tenant->owner.set(house);
  house->tenantOppn.set(tenant);
  RemoveTenant(old, SeqEntryRef(SE_EmptyScript), 0);
  return 1;
}

int32_t TenantRent(const HOUSE* house, int32_t t, int32_t* devalued, int32_t* rentable) {
  // Damage runs to 10000 and the devaluation is a percentage, hence the divisor of a million. Half
  // damage (5000) at 50 per cent takes 250 off a rent value of 1000, leaving 750.
  const int64_t loss = DamageOf(house) * house->rentValue * DamageDevaluation / 1000000;
  const int64_t worth = house->rentValue - loss;
  const int64_t letValue = worth * RentablePercentage / 100;
  // Both values are stored before the table checks, so a caller gets them even when the rent comes
  // out as 0 for an unknown tenant or house type.
  if (devalued) *devalued = Saturate(worth);
  if (rentable) *rentable = Saturate(letValue);
  if (t < 0) t = house->tenantType;
  const HouseType* type = TypeOf(house);
  if (!TenantRow(t) || !type) return 0;
  const TenantType& row = TENANTS[static_cast<size_t>(t)];
  // The rate is in thousandths and the cap applies before the house type's percentage, so a type
  // above 100 per cent can still exceed the cap.
  const int64_t rent = std::min<int64_t>(letValue * row.rentRate / 1000, row.rentCap);
  return Saturate(rent * type->rentPercent / 100);
}

int32_t HouseSaleValue(const HOUSE* house) {
  const HouseType* type = TypeOf(house);
  if (!type) return 0;
  int64_t value = 0;
  if (house->state == 0 || house->state == 1) {
    value = type->siteValue / 4;
  } else if (!(house->flags & kHouseResidential)) {
    value = type->rentValue / 4;
  } else if (!(house->flags2 & kNoSaleValue)) {
    // Scales by remaining strength in steps of 100, with 1 added to both sides so that a small
    // maximum does not divide by zero. A rent value of 1010 at strength 5000 of 10000 gives 1010 *
    // 51 / 101 = 510.
    value = int64_t{house->rentValue} * (house->strength / 100 + 1);
    const int64_t whole = house->maxStrength / 100 + 1;
    value = whole != 0 ? value / whole : 0;
    const int64_t age = std::clamp<int64_t>(int64_t{GameTime} - house->decayStart, 0, kAgeCap);
    // Age raises the value evenly from its plain amount up to double at kAgeCap: 510 at age 3600
    // becomes 765.
    value = value * (age + kAgeCap) / kAgeCap;
  }
  if (house->flags & kHouseFlooded) value = -value;
  return Saturate(value);
}

void UpdateTenantStress(HOUSE* house) {
  int32_t* part = house->stressParts;
  const int32_t fence = house->fence;
  part[kGarden] = fence >= 0 && fence < kFenceTypeCount ? FENCES[static_cast<size_t>(fence)].gardenStress : 0;
  if (Installed(house, kProductPineTree1) || Installed(house, kProductAppleTree1)) part[kGarden] -= TreeStressRelief;
  part[kDamage] = Saturate(int64_t{DamageStrainPercentage} * DamageOf(house) / 100);
  part[kNeighbour] = part[kSite] = 0;
  const HouseType* type = TypeOf(house);
  const int32_t ownQuality = TenantRow(house->tenantType) ? TENANTS[static_cast<size_t>(house->tenantType)].quality : 0;
  const bool onBlock = HBlkList && house->hblk >= 0 && house->hblk < NumHBlks;
  if (onBlock) {
    HOUSE* first = HBlkList[house->hblk].houses.get();
    HOUSE* other = first;
    // The block's houses form a ring, so the walk ends on returning to the first one. The guard
    // bounds it should the links never lead back there.
    for (uint32_t guard = 0; other && guard < kHouseSlots; ++guard) {
      if (other != house) {
        if ((other->flags & kHouseResidential) && TenantRow(other->tenantType)) {
          const int32_t q = TENANTS[static_cast<size_t>(other->tenantType)].quality;
          // Only better neighbours cause stress: with an own quality of 2, neighbours of 5 and 1
          // add 3 and nothing.
          if (q > ownQuality) part[kNeighbour] += q - ownQuality;
        }
        const HouseType* otherType = TypeOf(other);
        if ((other->flags & kComparedNeighbour) && otherType && type && otherType->quality > type->quality)
          part[kSite] += otherType->quality - type->quality;
        if (other->state >= 0 && other->state <= 2) part[kSite] += BuildingSiteStress;
        if (other->flags & kWorking) part[kSite] += RestockingStress;
      }
      other = other->nextInBlock.get();
      if (other == first) break;
    }
  }
  int32_t trouble = 0;
  if (house->picketTime) trouble += PicketStress;
  if (house->intimidationTime) trouble += IntimidateStress;
  if (onBlock && (HBlkList[house->hblk].flags & 0x2)) trouble += AnnoyEstateStress;
  for (int32_t team = 0; team < 5; ++team)
    if (team != house->owner) trouble += PresenceStress * house->presence[team];
  // Added once, however many complaints are open.
  if (house->complaints > 0) trouble += kComplaintStress;
  part[kTrouble] = trouble;
  if (house->flags & kHouseAwaitingTenant) {
    house->stress = 0;
    return;
  }
  int64_t sum = 0;
  for (int32_t i = 0; i < 8; ++i) sum += part[i];
  if (TeamRecordIndex(house->owner)) sum += TeamData[house->owner].stressBonus;
  house->stress = Saturate(sum);
}

int32_t HouseOccupancy(const HOUSE* house) {
  int32_t bits = 0;
  FirstOnList(&OPPN::nextworker, [&](const OPPN* p) {
    if (p->oppntype == kCharWorker && p->currSite.get() == house && p->teamno == house->owner)
      bits |= p->sqf_inhouse ? 2 : 1;
    // Once both bits are set, further workers cannot change the answer, so the search may stop.
    return bits == 3;
  });
  return bits;
}

int32_t HouseTenantLevel(int32_t type) {
  if (type < 0 || type >= kHouseTypeCount) return 9;
  const int32_t level = HOUSES[static_cast<size_t>(type)].tenantLevel;
  // The type's level counts only if some tenant row has it as its first child kind; otherwise the
  // answer is 9, as for an invalid type.
  for (int32_t row = 0; row < kTenantTypeCount; ++row)
    if (TENANTS[static_cast<size_t>(row)].childKinds[0] == level) return level;
  return 9;
}
