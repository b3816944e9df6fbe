// Placeholders for what the control panel uses of the house and team records, until those land:
// no house needs or has fittings, every buyable type is offered, a training costs the Workers of
// the table's first row, the digits print plainly and no complaint is open.
#include <cstdlib>

#include "city/complaints.h"
#include "city/house_economy.h"
#include "world/houses.h"
#include "city/teams.h"
#include "world/team_data.h"
#include "platform/frame_map.h"
#include "platform/printers.h"
#include "platform/screen_buffers.h"

int32_t ComplaintCount = 0;

int32_t HouseHasFittings(HOUSE*) { return 0; }

int32_t HouseTypeAllowed(int32_t type, int32_t, int32_t) {
  return type >= 0 && type < kHouseTypeCount && (HOUSES[type].flags & 1) ? 1 : 0;
}

int32_t WorkersToTrain(int32_t kind, int32_t) { return kind == 2 ? 3 : kind == 4 || kind == 1 ? 1 : 2; }

int32_t TeamFigureWithBonus(int32_t product, int32_t team) {
  if (!TeamData || product < 0 || product >= kProductTypeCount || team < 0 || team >= kTeamRecords) return 0;
  return TeamData[team].productStock[product];
}

void DrawNumber(int32_t value, int32_t x, int32_t y) {
  char digits[12];
  int32_t n = 0;
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    digits[n++] = static_cast<char>(magnitude % 10);
    magnitude /= 10;
  } while (magnitude && n < 9);
  int32_t first = value < 0 ? kNegativeDigitFirst : kDigitFirst;
  for (int32_t i = n - 1; i >= 0; --i, x += kDigitWidth) PrintSprite(first + digits[i], x, y);
}

void DrawDate(int32_t days, int32_t x, int32_t y) { DrawNumber(days, x, y); }
