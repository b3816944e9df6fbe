// The daily house and estate checks.
#pragma once

#include <cstdint>

void Chk_HBlkWorkers();
void Chk_WorkerFatigue();
void Chk_HBlkWorkers2();
void Chk_HseState();
void Chk_HouseTenants();
void Chk_ZombieRising();
void Chk_SoldHouses();

struct OPPN;
// Sends a tenant or child that comes out of its house somewhere (a complaint first).
struct HOUSE;
void WhereToWander(HOUSE* house, OPPN* character);
