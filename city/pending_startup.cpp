// Placeholders for the city's saved globals and map buffers that start-up and shutdown use,
// until the parts that own them land.
#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/estates.h"
#include "city/game_state.h"
#include "world/houses.h"
#include "city/maps.h"

int32_t aiTeam = 0;

void FreeMapBuffers() {}
