#include "behaviour/house_places.h"

#include <cstdlib>
#include <string>

#include "world/houses.h"
#include "platform/errors.h"
#include "world/oppn.h"
#include "world/tasks.h"

void NullRecordFatal(const OPPN* person, const char* what) {
  std::string text = std::string("NULL ") + what;
  if (person && person->oppntype < kDummyType) text += " of " + TeamAndType(person);
  FatalErrorWith(text.c_str(), "");
}

int32_t Direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t* distance) {
  int32_t dx = x1 - x0;
  int32_t dy = y1 - y0;
  if (distance) *distance = std::abs(dx) + std::abs(dy);
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? 0 : 2;
  return dy > 0 ? 1 : 3;
}

bool PlotHolds(const HOUSE* house, int32_t bx, int32_t by) {
  return bx >= house->plotX - house->plotW1 && bx <= house->plotX &&
         by >= house->plotY - house->plotD1 && by <= house->plotY;
}

HOUSE* FindSiteAt(int32_t x, int32_t y) {
  int32_t bx = x / 16;
  int32_t by = y / 16;
  HOUSE* house = FirstHouse([&](const HOUSE* h) { return PlotHolds(h, bx, by); });
  return house && house->state < kHouseDying ? house : nullptr;
}
