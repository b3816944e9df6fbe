// Children and cadets of houses (placeholders until they land: city/pending_children.cpp).
#pragma once

#include <cstdint>

struct HOUSE;

// With `tenantType` 0 or more: the production time of `kind` for that tenant in the house,
// changing nothing. Below 0: the house's own tenant, and kind and time are stored in the house.
int32_t SetChildType(HOUSE* house, int32_t kind, int32_t tenantType);
