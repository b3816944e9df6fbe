// Tenants, rent and stress: the housekeeping events.
#pragma once

void UpdateHouses();
void HouseTimers();

#include <cstdint>

#include "world/refs.h"

struct HOUSE;
struct OPPN;
// Lets the house to a tenant of `tenantType`; `moving` 1 when an existing tenant moves in.
void AddTenant(HOUSE* house, int32_t tenantType, int32_t moving);
// Vacates the house; `leavingScript` plays at the door when no tenant walks away (none: {}),
// `gone` 1 when the tenant leaves the city. The character that leaves, or none.
OPPN* RemoveTenant(HOUSE* house, SeqRef leavingScript, int32_t gone);
