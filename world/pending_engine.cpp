// Placeholders for the object pools, the object pass and the world drawing, until the object
// records and the world drawing land.
#include <cstring>

#include "world/drawing.h"
#include "world/oppn.h"

namespace {
OPPN oppnStore[kOppnSlots];
}  // namespace

OPPN* OppnSlot(int32_t slot) { return &oppnStore[slot]; }

OPPN* CurrOppn = nullptr;

void ResetOppnList() { std::memset(oppnStore, 0, sizeof oppnStore); }
void ProcessNME() {}
void PrintNME() {}
