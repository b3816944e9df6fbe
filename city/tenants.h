// Tenants, rent and children: letting houses, tenants leaving and coming out, what they pay and
// produce, the stress that drives them away, and the two daily housekeeping events.
#pragma once

#include <cstdint>

#include "world/refs.h"

struct HOUSE;
struct OPPN;

// Housekeeping event 0: decay, damage, leases, stress, rent and children of every house.
void UpdateHouses();
// Housekeeping event 12: timed holds ending and police raids starting.
void HouseTimers();

// Lets the house to `tenantType`; `moving` 1 when an existing tenant moves in. A null house is
// fatal.
void AddTenant(HOUSE* house, int32_t tenantType, int32_t moving);
// The tenant leaves, `leaving` played at the door when no character walks away (none: nothing);
// `gone` 1 when it leaves the city. The character that leaves, or none.
OPPN* RemoveTenant(HOUSE* house, SeqRef leaving, int32_t gone);
// Moves the tenant's character into `house` (without `force` only into an empty one): 1 or 0.
int32_t MoveInTenant(OPPN* tenant, HOUSE* house, int32_t force);
// The monthly rent of the house for `tenantType` (below 0: its own); the devalued and rentable
// values are stored when asked.
int32_t TenantRent(const HOUSE* house, int32_t tenantType, int32_t* devalued = nullptr,
                   int32_t* rentable = nullptr);
// What the house is worth now: negative when flooded.
int32_t HouseSaleValue(const HOUSE* house);
// The house screens and the sale ask for the same value.
inline int32_t HouseRentRate(const HOUSE* house) { return HouseSaleValue(house); }
// Recomputes the stress parts and the stress of the house.
void UpdateTenantStress(HOUSE* house);
// Bit 0: a Worker of the owner assigned to the house is outside; bit 1: one is inside.
int32_t HouseOccupancy(const HOUSE* house);
// The house's plot tiles are laid anew (not while it is flooded or bubbling).
void RelayPlotTiles(HOUSE* house);
// The house type's rent share less what its trees take off, not below 0.
int32_t HouseRating(const HOUSE* house);

// The production time of child kind `kind`; with `tenantType` below 0 the house's own tenant is
// used and kind and time are stored in the house.
int32_t SetChildType(HOUSE* house, int32_t kind, int32_t tenantType);
// The production time of the next child under the house's stress.
int32_t StressedChildTime(const HOUSE* house);
// The tenant's character, inside the house (or out through a trapdoor when `escape` and the
// house is raided or broken into), linked to the house.
OPPN* SpawnTenant(HOUSE* house, int32_t escape);
// The child growing in the house, at map point (x, y).
OPPN* CreateChild(HOUSE* house, int32_t x, int32_t y);
// The team gains cadets of `kind`, from the child `child` or none.
void AddCadet(int32_t team, int32_t kind, OPPN* child);
// A Council character of `type` that comes out of the Council's headquarters.
OPPN* SpawnAtTownHall(int32_t type);

// Per CADETS row: MyTeam has been told the kind is nearly full. Per machine.
extern int32_t CadetWarned[10];
