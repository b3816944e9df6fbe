// Walking: the step along the way to the destination.
#pragma once

#include <cstdint>

struct OPPN;

// One step towards DestnX/DestnY; 1 when the walk is over.
int32_t MoveTowardsDestn(OPPN* p);
