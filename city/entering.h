// Characters arriving at houses, the products installed in houses (gadgets), what a house needs
// before its upgrade, and each team's protected houses.
#pragma once

#include <cstdint>

struct OPPN;
struct HOUSE;

// Settles the character's arrival at its currSite (`visit` 1 for a mere visit): 1 when it is at
// the house, 0 when the house took it away. A character off-site is fatal.
int32_t EnterHouse(OPPN* o, int32_t visit);

// Puts the house at the head of its owner's protected list, once. A null house is fatal.
void ProtectAdd(HOUSE* house);
// Takes the house out of that list: 1 when it was marked as protected, else 0.
int32_t ProtectRemove(HOUSE* house);

// Uses `charges` charges of the house's installed `product`; a used-up item is taken out.
void UseHouseGadget(HOUSE* house, int32_t product, int32_t charges);
// Takes the placed object of `product` off tile (x, y) (of `house`, or none), leaving a loose
// object there.
void RemoveGadgetObject(int32_t product, HOUSE* house, int32_t x, int32_t y);
// A delivered product is installed at the house on tile (x, y).
void InstallDeliveredProduct(int32_t product, int32_t x, int32_t y);
// The items of PRODUCTS row `product` the team can still place: its stock less its orders, and
// what its factory's carrier brings back.
int32_t AvailableProducts(int32_t product, int32_t team);
// 0 when the house is not complete or its type needs nothing for an upgrade; 1 when what its type
// needs is there, -1 when not.
int32_t UpgradeRequirementsMet(const HOUSE* house);
