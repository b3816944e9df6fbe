// Tenants, rent and children: letting houses, tenants leaving and coming out, what they produce,
// and the housekeeping events.
#pragma once

#include <cstdint>

#include "world/refs.h"

struct HOUSE;
struct OPPN;

void UpdateHouses();
void HouseTimers();

// Lets the house to `tenantType`; `moving` 1 when an existing tenant moves in.
void AddTenant(HOUSE* house, int32_t tenantType, int32_t moving);
// The tenant leaves, `leaving` played at the door when no character walks away (none: nothing);
// `gone` 1 when it leaves the city. The character that leaves, or none.
OPPN* RemoveTenant(HOUSE* house, SeqRef leaving, int32_t gone);
// The tenant's character at the house's door, linked to the house.
OPPN* SpawnTenant(HOUSE* house, int32_t escape);
// The production time of child kind `kind`; with `tenantType` below 0 the house's own tenant is
// used and kind and time are stored in the house.
int32_t SetChildType(HOUSE* house, int32_t kind, int32_t tenantType);
// What the house brings: its sale value, 0 or less when it cannot be sold.
int32_t HouseRentRate(const HOUSE* house);
// The house's child comes out at a random door point; none when it cannot.
OPPN* CreateChild(HOUSE* house);
// The team gains cadets of `kind`, from the child `child` or none.
void AddCadet(int32_t team, int32_t kind, OPPN* child);
