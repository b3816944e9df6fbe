// The house and person bits the tenant, child and entering code shares, and small helpers over
// the tables they index.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/balance.h"

struct HOUSE;
struct OPPN;

namespace tenancy {

// HOUSE.flags.
constexpr int32_t kComparedNeighbour = 0x4;    // counts in the neighbours' house comparison
constexpr int32_t kInfestedMark = 0x20;
constexpr int32_t kChildMark = 0x200;          // producing a child (also blocks the rent)
constexpr int32_t kProducing = 0x400;
constexpr int32_t kWorking = 0x800;            // a yard or factory made progress
constexpr int32_t kChildPausedA = 0x00200000;
constexpr int32_t kHaunted = 0x00400000;
constexpr int32_t kNoRentThisMonth = 0x08000000;
constexpr int32_t kNoRentLastMonth = 0x20000000;
constexpr int32_t kTenantBlocked = 0x40000000;
constexpr int32_t kRentMask = 0x48500280;      // rent is paid when these bits are just kHouseLet
// HOUSE.flags2.
constexpr int32_t kTimedHold = 0x200;
constexpr int32_t kOpenToVisitors = 0x400;     // also: children of the house's own level
constexpr int32_t kProductInstalled = 0x20000;
constexpr int32_t kNoSaleValue = 0x80000;
constexpr int32_t kSoldFlag2 = 0x100000;
constexpr int32_t kRaidRunning = 0x200000;
constexpr int32_t kProtectedMark = 0x800000;
constexpr int32_t kCousinMission = 0x02000000;
constexpr int32_t kTenantIndoors = 0x04000000;

constexpr int32_t kLeaseEnded = 359, kLeaseEndedText = 360, kLeftUnderStress = 361;
constexpr int32_t kRealTenantLimit = kTenantEmpty;  // rows below it are real tenants
constexpr int32_t kTenantLevels = 10;               // rows below it are tenant levels
constexpr int32_t kMessageKindHouse = 9;
constexpr int32_t kMessageStyle = 44, kMessageStyleUrgent = 78;

inline int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
inline bool TenantRow(int32_t t) { return t >= 0 && t < kTenantTypeCount; }
inline bool CadetRow(int32_t k) { return k >= 0 && k < kCadetTypeCount; }
inline bool ProductRow(int32_t p) { return p >= 0 && p < kProductTypeCount; }
inline bool TeamRecordIndex(int32_t team) { return team >= 0 && team < 6; }
inline bool PlayerTeam(int32_t team) { return team >= 0 && team < kTeamCount; }

// A product's slot in the house's arrays (its countsAs row), -1 outside them.
constexpr int32_t kHouseProductSlots = 27;
int32_t ProductSlot(int32_t product);
// Installed items (high nibble) and items on their way (low nibble) of a house's product slot.
int32_t Installed(const HOUSE* h, int32_t product);
// The product has charges left in the house.
bool Charged(const HOUSE* h, int32_t product);
// A living record: still in the pool and not dead.
bool Alive(const OPPN* p);
// The owner's headquarters, or none.
HOUSE* OwnerHQ(int32_t team);
// Sends the person into `house` from where it stands: the walk-into-house list to a random door
// point.
void WalkInto(OPPN* p, HOUSE* house);
// True when the overlay of tile (x, y) holds the product's placed object.
bool CellHoldsProduct(int32_t x, int32_t y, int32_t product);
// Coins rising 16 units beyond the house's door point, showing the net amount.
void ShowMoneyAtDoor(const HOUSE* h, int32_t net);
// The team's four mission records: a reference `from` becomes `to` (person 0x10, house 0x14).
void MoveMissionRefs(int32_t team, int32_t fromWord, uint32_t fromTag, int32_t toWord, uint32_t toTag);

}  // namespace tenancy
