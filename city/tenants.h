// Tenants, rent and stress: the housekeeping events, and moving a tenant out.
#pragma once

#include <cstdint>

struct HOUSE;
struct OPPN;

void UpdateHouses();
void HouseTimers();

// Vacates the house: the character that leaves (null when none walks away); `script` is played at
// the door when no character leaves, `gone` 1 when the tenant leaves the city.
OPPN* RemoveTenant(HOUSE* house, int32_t script, int32_t gone);
