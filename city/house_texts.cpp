// What the texts show of a house: its tenants' names, facing and estate.
#include "city/house_build.h"
#include "city/names.h"
#include "platform/text_sources.h"

namespace {

const char* NameAt(const char* const* table, int32_t size, int32_t index) {
  if (index < 0 || index >= size || !table[index]) return "";
  return table[index];
}

}  // namespace

bool HouseForText(int32_t id, TextHouse* out) {
  const HOUSE* h = FirstHouse([id](const HOUSE* house) {
    return house->id == id && (house->flags & kHouseStanding) && house->state < kHouseDying;
  });
  if (!h) return false;
  *out = {NameAt(ForenameTable, ForenameTableSize, h->forename),
          NameAt(SurnameTable, SurnameTableSize, h->surname),
          h->facing & 3,
          h->hblk,
          0,  // no complaint kind is timed until the complaints are built
          0};
  return true;
}
