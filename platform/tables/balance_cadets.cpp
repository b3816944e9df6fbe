// Built-in rows of CADETS, the kinds of children a tenant produces.
#include <iterator>

#include "platform/balance.h"
#include "platform/tables/balance_tables_internal.h"

namespace {

// The comment above each row names the constant whose place it fills, so rows must keep the order
// of those constants. The first eight kinds have consecutive name texts, 831 to 838; the last two
// have text 0 and hasChar 0. Only the five tenant rows set isTenant.
constexpr CadetType kRows[] = {
    // kCadetTenant1
    {.name = "Tenant1", .nameText = 831, .isTenant = 1, .hasChar = 1},
    // kCadetTenant2
    {.name = "Tenant2", .nameText = 832, .isTenant = 1, .hasChar = 1},
    // kCadetTenant3
    {.name = "Tenant3", .nameText = 833, .isTenant = 1, .hasChar = 1},
    // kCadetTenant4
    {.name = "Tenant4", .nameText = 834, .isTenant = 1, .hasChar = 1},
    // kCadetTenant5
    {.name = "Tenant5", .nameText = 835, .isTenant = 1, .hasChar = 1},
    // kCadetWorkers
    {.name = "Workers", .nameText = 836, .isTenant = 0, .hasChar = 1},
    // kCadetFixers
    {.name = "Fixers", .nameText = 837, .isTenant = 0, .hasChar = 1},
    // kCadetGangsters
    {.name = "Gangsters", .nameText = 838, .isTenant = 0, .hasChar = 1},
    // kCadetRent
    {.name = "Rent", .nameText = 0, .isTenant = 0, .hasChar = 0},
    // kCadetInvalid
    {.name = "Invalid", .nameText = 0, .isTenant = 0, .hasChar = 0},
};
// Stops the build when a row is missing or extra, but two swapped rows would still pass.
static_assert(std::size(kRows) == kCadetTypeCount);

}  // namespace

std::array<CadetType, kCadetTypeCount> CADETS = std::to_array(kRows);

// Overwrites the elements in place from the constant rows, so pointers into CADETS stay valid and
// changes made at run time are lost.
void ResetCadetTable() { CADETS = std::to_array(kRows); }
