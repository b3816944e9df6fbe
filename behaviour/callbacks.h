// Behaviour helpers that lists, scripts and other parts call.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// A random walkable point min..max units from (x, y) into (*ox, *oy); the house there, if any.
HOUSE* RandomPointNear(int32_t x, int32_t y, int32_t min, int32_t max, int32_t* ox, int32_t* oy);
// The first house of the team's protected-house list, or none.
HOUSE* GetFirstProtected(int32_t team);
// Sends the person to repair the most damaged house of its team on house block `block`, passing
// over `skip` (the house it leaves; it runs fast when that house was repaired in one go).
void RepairWorstHouse(OPPN* p, int32_t block, HOUSE* skip);
// Sends the house's dog (`dog`, or the first on the house's grounds; a new one from its kennel
// when it has none) after `intruder`: 1 when a dog was sent.
int32_t SendDogOut(HOUSE* house, OPPN* intruder, OPPN* dog);

// The satCall callbacks.
void PickReactionSeq(OPPN* p);
void DestroyFence(OPPN* p);
void TakeOverHouse(OPPN* p);
void CheckRaidOver(OPPN* p);

// The map point at the house's dog kennel (its cell x 16 + 4, y 16 + 16) into (*x, *y); 1 when
// found, else 0 with both 0.
int32_t FindHouseObjectCell(HOUSE* house, int32_t* x, int32_t* y);
