// Placeholder until the missions and level goals land: the event runs and does nothing.
#include "game/missions.h"

void MissionEvents() {}
