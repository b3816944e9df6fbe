// Placeholders for the city's saved globals, name lists and map buffers that start-up and
// shutdown use, until the parts that own them land. The name lists hold one name per group.
#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/estates.h"
#include "city/game_state.h"
#include "world/houses.h"
#include "city/names.h"
#include "city/maps.h"

int32_t CurrComplaint = 0;
int32_t ComplaintCycle = 0;
int32_t aiTeam = 0;
int32_t OutsideWorkTime = 0;

const char* const ForenameTable[] = {
    "",      "Alan",  nullptr, "Beth", nullptr, "Carl",  nullptr, "Dora", nullptr, "Eric", nullptr,
    "Fay",   nullptr, "Gus",   nullptr, "Hilda", nullptr, "Ivan", nullptr, "Jill", nullptr, "Ken",
    nullptr, "Lena",  nullptr, "Max",   nullptr,
};
const char* const SurnameTable[] = {
    "",      "Ash",    nullptr, "Birch", nullptr, "Cole",  nullptr, "Dean", nullptr, "Eden",
    nullptr, "Frost",  nullptr, "Gray",  nullptr, "Hale",  nullptr, "Irwin", nullptr, "Judd",
    nullptr, "Kemp",   nullptr, "Lowe",  nullptr, "Moss",  nullptr, "Noble", nullptr,
};

void FreeMapBuffers() {}
