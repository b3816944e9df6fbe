// The records the texts read: the team rows, this machine's team, the balance tables' text ids,
// the house blocks' names and the talk buffer.
#include "platform/text_sources.h"

#include <cstdio>

#include "city/house_blocks.h"
#include "game/control_commands.h"
#include "game/game_globals.h"
#include "platform/balance.h"

namespace {
bool IsTeam(int32_t team) { return team >= 0 && team < kTeamCount; }
}  // namespace

const char* TextTeamName(int32_t team) { return IsTeam(team) ? TEAMS[team].name : ""; }

void StoreTextTeamName(int32_t team, const char* name) {
  if (!IsTeam(team)) return;
  std::snprintf(TEAMS[team].name, sizeof TEAMS[team].name, "%s", name ? name : "");
}

bool TextTeamActive(int32_t team) { return IsTeam(team) && TEAMS[team].Active != 0; }
int32_t TextMyTeam() { return MyTeam; }

int32_t TextHouseTypeName(int32_t type) {
  return type >= 0 && type < kHouseTypeCount ? HOUSES[type].titleText : 0;
}
int32_t TextProductName(int32_t product) {
  return product >= 0 && product < kProductTypeCount ? PRODUCTS[product].nameText : 0;
}
int32_t TextCadetName(int32_t kind) {
  return kind >= 0 && kind < kCadetTypeCount ? CADETS[kind].nameText : 0;
}
int32_t TextEstateName(int32_t block) {
  return HBlkList && block >= 0 && block < NumHBlks ? HBlkList[block].nameText : 0;
}

const char* TextTalkBuffer(int32_t offset) {
  if (!TalkBuffer || offset < 0 || offset >= kTalkBufferSize) return nullptr;
  return reinterpret_cast<const char*>(TalkBuffer) + offset;
}
