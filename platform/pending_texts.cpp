// Stand-ins for records that the texts read before their owners exist: the missions. They go when
// their owner lands.
#include "platform/text_sources.h"

bool PendingMissionUsed[4] = {};
TextMission PendingMissions[4] = {};

bool TextFindMission(int32_t index, TextMission* out) {
  if (index < 0 || index >= 4 || !PendingMissionUsed[index]) return false;
  *out = PendingMissions[index];
  return true;
}
