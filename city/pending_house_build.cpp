// Placeholders for house placement, until it lands: every plot costs its type's site value.
#include "city/house_build.h"

#include "platform/balance.h"
#include "world/houses.h"

int32_t HouseCostOnSite(const HousePlot* plot, int32_t) {
  if (!plot || plot->type < 0 || plot->type >= kHouseTypeCount) return 0;
  return HOUSES[static_cast<size_t>(plot->type)].siteValue;
}
