// The products the player can have now.
#pragma once

#include <cstdint>

// 1 when the product can be made and placed now, else 0.
int32_t ProductAvailable(int32_t product);
