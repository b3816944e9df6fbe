// Placeholders for the house places, until they are built: the door's centre and the plot's front
// corner, without drawing a random number.
#include "behaviour/house_places.h"
#include "behaviour/observer.h"
#include "world/houses.h"

void GetDoorPointRandom(const HOUSE* house, int32_t, int32_t* x, int32_t* y) {
  NotePending("GetDoorPointRandom", nullptr);
  *x = house ? house->doorX * 16 + 8 : 0;
  *y = house ? house->doorY * 16 + 8 : 0;
}

void FindFrontGarden(const HOUSE* house, const char*, const OPPN* person, int32_t* x, int32_t* y) {
  NotePending("FindFrontGarden", person);
  *x = house->plotX * 16 + 8;
  *y = house->plotY * 16 + 8;
}
