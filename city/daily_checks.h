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
// A Council person of `type` made at a random door point of the Council's headquarters, inside
// it, with the Council's destructor; none without headquarters.
OPPN* CouncilPerson(int32_t type);
// Sends a tenant or child that comes out of its house somewhere (a complaint first).
struct HOUSE;
void WhereToWander(HOUSE* house, OPPN* character);
