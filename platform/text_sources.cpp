// The records the texts read: the team rows, this machine's team, the balance tables' text ids,
// and through hooks the house blocks' names and the talk buffer.
#include "platform/text_sources.h"

#include <cstdio>

#include "platform/game_globals.h"
#include "platform/session.h"
#include "platform/balance.h"

namespace {
bool IsTeam(int32_t team) { return team >= 0 && team < kTeamCount; }
}  // namespace

// Inside the range the pointer leads into the team's own row, so a later StoreTextTeamName changes
// the text behind it.
const char* TextTeamName(int32_t team) { return IsTeam(team) ? TEAMS[team].name : ""; }

void StoreTextTeamName(int32_t team, const char* name) {
  if (!IsTeam(team)) return;
  // Cuts a name too long for the row and always ends it with a NUL; null stores an empty name. The
  // source must not overlap the row's own name, since snprintf does not allow that.
  std::snprintf(TEAMS[team].name, sizeof TEAMS[team].name, "%s", name ? name : "");
}

bool TextTeamActive(int32_t team) { return IsTeam(team) && TEAMS[team].Active != 0; }
int32_t TextMyTeam() { return MyTeam; }

// The range test comes before the table is indexed, so an unknown type yields 0, the value for no
// text.
int32_t TextHouseTypeName(int32_t type) {
  return type >= 0 && type < kHouseTypeCount ? HOUSES[type].titleText : 0;
}
int32_t TextProductName(int32_t product) {
  return product >= 0 && product < kProductTypeCount ? PRODUCTS[product].nameText : 0;
}
int32_t TextCadetName(int32_t kind) {
  return kind >= 0 && kind < kCadetTypeCount ? CADETS[kind].nameText : 0;
}
int32_t (*EstateNameSource)(int32_t block) = nullptr;
const char* (*TalkBufferSource)(int32_t offset) = nullptr;

bool TextSubGoalMet(int32_t goal) { return goal >= 0 && goal < kSubGoals && SubGoals[goal] != 0; }

int32_t TextEstateName(int32_t block) { return EstateNameSource ? EstateNameSource(block) : 0; }

bool (*HouseTextSource)(int32_t id, TextHouse* out) = nullptr;

// Without a hook the result is false and `out` stays unwritten, so callers must test the result
// before reading it.
bool TextFindHouse(int32_t id, TextHouse* out) { return HouseTextSource && HouseTextSource(id, out); }

bool (*MissionTextSource)(int32_t index, TextMission* out) = nullptr;

bool TextFindMission(int32_t index, TextMission* out) { return MissionTextSource && MissionTextSource(index, out); }

// Both outputs are written only on success; for an unknown type they keep what the caller had in
// them.
bool TextHouseTypeCosts(int32_t type, int32_t materials[3], int32_t* siteValue) {
  if (type < 0 || type >= kHouseTypeCount) return false;
  const HouseType& t = HOUSES[static_cast<size_t>(type)];
  for (int m = 0; m < 3; ++m) materials[m] = t.materials[m];
  *siteValue = t.siteValue;
  return true;
}

const char* TextTalkBuffer(int32_t offset) {
  return TalkBufferSource ? TalkBufferSource(offset) : nullptr;
}
