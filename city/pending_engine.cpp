// Placeholders for the city simulation that the game step calls, until the city issues land:
// every housekeeping event of the city still to come, each doing nothing.
#include "city/computer_opponents.h"
#include "city/tenants.h"

void UpdateHouses() {}
void HouseTimers() {}
void RunAI() {}
