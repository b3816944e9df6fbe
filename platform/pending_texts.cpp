// Stand-ins for records that the texts read before their owners exist: houses, missions and the
// building costs of house types. Each goes when its owner lands.
#include "platform/text_sources.h"

int32_t PendingHouseId = -1;
TextHouse PendingHouse{};
bool PendingMissionUsed[4] = {};
TextMission PendingMissions[4] = {};

bool TextHouseTypeCosts(int32_t, int32_t[3], int32_t*) { return false; }

bool TextFindHouse(int32_t id, TextHouse* out) {
  if (PendingHouseId < 0 || id != PendingHouseId) return false;
  *out = PendingHouse;
  return true;
}

bool TextFindMission(int32_t index, TextMission* out) {
  if (index < 0 || index >= 4 || !PendingMissionUsed[index]) return false;
  *out = PendingMissions[index];
  return true;
}
