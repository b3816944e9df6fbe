// The products the player can have now.
#pragma once

#include "city/house_economy.h"  // ProductAvailable
