// Stand-ins for records that the texts read before their owners exist: the teams' rows and
// this machine's team, the balance tables, houses and house blocks, missions and the talk buffer.
// Each goes when its owner lands.
#include <cstdio>

#include "platform/directories.h"
#include "platform/text_ids.h"
#include "platform/text_sources.h"

int32_t PendingMyTeam = 1;
bool PendingTeamActive[5] = {true, true, true, true, true};
int32_t PendingHouseId = -1;
TextHouse PendingHouse{};
bool PendingMissionUsed[4] = {};
TextMission PendingMissions[4] = {};
bool PendingSubGoalMet[16] = {};
const char* PendingTalkBuffer = nullptr;

namespace {
constexpr int kTeamNameSize = 32;
char teamNames[5][kTeamNameSize] = {"Council", "Green", "Red", "Blue", "Yellow"};
}  // namespace

const char* TextTeamName(int32_t team) { return team >= 0 && team < 5 ? teamNames[team] : ""; }

void StoreTextTeamName(int32_t team, const char* name) {
  if (team < 0 || team >= 5) return;
  std::snprintf(teamNames[team], kTeamNameSize, "%s", name ? name : "");
}

bool TextTeamActive(int32_t team) { return team >= 0 && team < 5 && PendingTeamActive[team]; }
int32_t TextMyTeam() { return PendingMyTeam; }

int32_t TextHouseTypeName(int32_t type) {
  return type >= 0 && type < kHouseTypeCount ? kHouseTypeTitleText[type] : 0;
}
int32_t TextProductName(int32_t product) {
  return product >= 0 && product < 40 ? kProductNameText[product] : 0;
}
int32_t TextCadetName(int32_t kind) { return kind >= 0 && kind < 10 ? kCadetNameText[kind] : 0; }
int32_t TextEstateName(int32_t) { return 0; }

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

bool TextSubGoalMet(int32_t goal) { return goal >= 0 && goal < 16 && PendingSubGoalMet[goal]; }

const char* TextTalkBuffer(int32_t offset) {
  if (!PendingTalkBuffer || offset < 0 || offset >= 2048) return nullptr;
  return PendingTalkBuffer + offset;
}
