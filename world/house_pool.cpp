// The house pool: a free-slot bit map (bit set = slot free) and 320 records, and the house list.
#include <bit>
#include <cstring>

#include "world/houses.h"
#include "platform/balance.h"
#include "platform/errors.h"

namespace {

constexpr uint32_t kHouseBitmapWords = 10;
static_assert(kHouseBitmapWords * 32 == kHouseSlots);

struct HouseAreaBlock {
  uint32_t freeBits[kHouseBitmapWords];
  HOUSE slots[kHouseSlots];
};
static_assert(sizeof(HouseAreaBlock) == 40 + kHouseSlots * sizeof(HOUSE));

// Every slot starts free, so allocation works even before the first EmptyHousePool.
HouseAreaBlock area = [] {
  HouseAreaBlock a{};
  std::memset(a.freeBits, 0xFF, sizeof a.freeBits);
  return a;
}();

// The slot of a record of the pool; kHouseSlots for any other address.
uint32_t SlotOf(const HOUSE* house) {
  // An address below the slots wraps to a huge unsigned distance, so the range test below rejects
  // it too.
  uintptr_t distance = reinterpret_cast<uintptr_t>(house) - reinterpret_cast<uintptr_t>(area.slots);
  if (distance % sizeof(HOUSE) != 0) return kHouseSlots;
  uintptr_t slot = distance / sizeof(HOUSE);
  return slot < kHouseSlots ? static_cast<uint32_t>(slot) : kHouseSlots;
}

}  // namespace

HOUSE* pHouseList = nullptr;

HOUSE* HouseSlot(int32_t slot) { return &area.slots[slot]; }

HOUSE* PoliceHeadquarters() {
  // The state is tested inside the search, so a dying headquarters is passed over and a later one
  // can still be found.
  return FirstHouse([](const HOUSE* h) { return h->type == kHousePolice && h->state < kHouseDying; });
}

void EmptyHousePool() {
  std::memset(static_cast<void*>(area.slots), 0, sizeof area.slots);
  std::memset(area.freeBits, 0xFF, sizeof area.freeBits);
  pHouseList = nullptr;
}

// Takes the lowest set bit of the first word that has one: word 2 with lowest bit 5 gives slot 69.
// Full words must be skipped, since countr_zero gives 32 for 0, too large a shift.
HOUSE* AllocHouseSlot() {
  for (uint32_t w = 0; w < kHouseBitmapWords; ++w) {
    uint32_t bits = area.freeBits[w];
    if (bits == 0) continue;
    uint32_t bit = static_cast<uint32_t>(std::countr_zero(bits));
    area.freeBits[w] = bits & ~(1u << bit);
    HOUSE* house = &area.slots[w * 32 + bit];
    std::memset(static_cast<void*>(house), 0, sizeof *house);
    return house;
  }
  return nullptr;
}

// Only the bit changes here; the record keeps its contents until AllocHouseSlot clears it for the
// next user.
void FreeHouseSlot(HOUSE* house) {
  uint32_t slot = SlotOf(house);
  if (slot >= kHouseSlots || (area.freeBits[slot / 32] >> (slot % 32)) & 1u) {
    SetError("Attempt to free an unused HOUSE buffer.", 0);
    return;
  }
  area.freeBits[slot / 32] |= 1u << (slot % 32);
}

HOUSE* AllocHouse() {
  HOUSE* house = AllocHouseSlot();
  if (!house) FatalErrorWith("Not enough memory for House buffer", "");
  return house;
}

// The old successor is read before after->next is overwritten, or the rest of the list would be
// lost.
void LinkAfter(HOUSE* after, HOUSE* house) {
  HOUSE* following = after->next.get();
  house->next.set(following);
  house->prev.set(after);
  if (following) following->prev.set(house);
  after->next.set(house);
}

// Neither end record is a real house: walks begin after the head and stop at the tail, which has
// no next.
void StartHouseList() {
  HOUSE* head = AllocHouse();
  HOUSE* tail = AllocHouse();
  head->next.set(tail);
  tail->prev.set(head);
  pHouseList = head;
}

// A tag is HseNum plus the slot number, 0 for none. The free map is not consulted, so a reference
// must be cleared when its house is released.
HOUSE* HouseRef::get() const {
  if (tag == 0) return nullptr;
  uint32_t slot = tag - HseNum;
  if (slot >= kHouseSlots) BadReference(tag);
  return &area.slots[slot];
}

void HouseRef::set(const HOUSE* house) {
  if (house == nullptr) {
    tag = 0;
    return;
  }
  uint32_t slot = SlotOf(house);
  if (slot >= kHouseSlots) BadRecordAddress(house);
  tag = HseNum + slot;
}

// The plot corner is the largest x and y: plotX 20 with plotW1 4 covers tiles 16 to 20.
bool PlotHolds(const HOUSE* house, int32_t bx, int32_t by) {
  return bx >= house->plotX - house->plotW1 && bx <= house->plotX &&
         by >= house->plotY - house->plotD1 && by <= house->plotY;
}

HOUSE* FindSiteAt(int32_t x, int32_t y) {
  const int32_t bx = x / 16;
  const int32_t by = y / 16;
  HOUSE* house = FirstHouse([&](const HOUSE* h) { return PlotHolds(h, bx, by); });
  // The state is tested after the search, so a dying house hides any later one on the same tile.
  return house && house->state < kHouseDying ? house : nullptr;
}
