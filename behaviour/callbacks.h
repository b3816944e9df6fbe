// Behaviour helpers that lists, scripts and other parts call.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// A random walkable point min..max units from (x, y) into (*ox, *oy); the house there, if any.
HOUSE* RandomPointNear(int32_t x, int32_t y, int32_t min, int32_t max, int32_t* ox, int32_t* oy);
// The first house of the team's protected-house list, or none.
HOUSE* GetFirstProtected(int32_t team);
// Sends the person to repair the worst house of house block `block`, passing over `skip`.
void RepairWorstHouse(OPPN* p, int32_t block, HOUSE* skip);
// Sends the house's dog after `intruder`.
void SendDogOut(HOUSE* house, OPPN* intruder, OPPN* dog);

// The satCall callbacks.
void PickReactionSeq(OPPN* p);
void DestroyFence(OPPN* p);
void TakeOverHouse(OPPN* p);
void CheckRaidOver(OPPN* p);

// The tile of the house's dog kennel into (*x, *y); 1 when found, else 0 with *y = 0.
int32_t FindHouseObjectCell(HOUSE* house, int32_t* x, int32_t* y);
