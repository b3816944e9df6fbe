/*
 * Makes a house current and picks its screen; a type outside HOUSES never indexes the table and
 * gets the SiteData screen.
 */
#include "screens/house_view.h"

#include "platform/balance.h"
#include "screens/modes.h"
#include "screens/screen_state.h"
#include "world/houses.h"

void ViewHouse(HOUSE* house) {
  if (!house) return;
  CurrHouse = house;
  CurrHouseID = house->id;
  bool known = house->type >= 0 && house->type < kHouseTypeCount;
  if (house->state < kHouseComplete || !known)
    SetMode(kModeSiteData);
  else
    SetMode(HOUSES[static_cast<size_t>(house->type)].screenMode);
}
