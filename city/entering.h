// Characters arriving at houses.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// Settles the character's arrival at its currSite (`visit` 1 for a mere visit): 1 when it is at
// the house, 0 when the house took it away. A character off-site is fatal.
int32_t EnterHouse(OPPN* o, int32_t visit);

struct HOUSE;
// Puts the house at the head of its owner's protected list, once.
void ProtectAdd(HOUSE* house);
// Takes the house out of that list: 1 when it was marked as protected, else 0.
int32_t ProtectRemove(HOUSE* house);
// Uses `charges` charges of the house's installed `product`.
void UseHouseGadget(HOUSE* house, int32_t product, int32_t charges);
// Takes the object of `product` off map cell (x, y) of `house` (or none) and leaves it loose.
void RemoveGadgetObject(int32_t product, HOUSE* house, int32_t x, int32_t y);
// Installs a delivered `product` at the house on map cell (x, y).
void InstallDeliveredProduct(int32_t product, int32_t x, int32_t y);
