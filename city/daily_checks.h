// The daily house and estate checks.
#pragma once

void Chk_HBlkWorkers();
void Chk_WorkerFatigue();
void Chk_HBlkWorkers2();
void Chk_HseState();
void Chk_HouseTenants();
void Chk_ZombieRising();
void Chk_SoldHouses();
