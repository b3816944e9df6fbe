// Placeholders for the city simulation that the game step calls, until the city issues land:
// every housekeeping event of the city still to come, each doing nothing.
#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/daily_checks.h"

void Chk_HBlkWorkers() {}
void Chk_WorkerFatigue() {}
void Chk_HBlkWorkers2() {}
void Chk_HseState() {}
void Chk_HouseTenants() {}
void Chk_ZombieRising() {}
void Chk_UndesAbodes() {}
void Chk_EndGame() {}
void RunAI() {}
void Chk_SoldHouses() {}
void Chk_Complaints() {}
