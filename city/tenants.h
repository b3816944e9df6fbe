// Tenants, rent and stress: the housekeeping events.
#pragma once

void UpdateHouses();
void HouseTimers();
