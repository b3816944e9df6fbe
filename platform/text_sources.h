// What ExpandText and LoadText read from records that other parts own: team rows, balance-table
// rows, house blocks, houses, missions, sub-goals and the talk buffer (platform/text_sources.cpp).
#pragma once

#include <cstdint>

// TeamInfo: the name of team 0 to 4 ("" outside), whether a team is active, and this machine's team.
const char* TextTeamName(int32_t team);
void StoreTextTeamName(int32_t team, const char* name);
bool TextTeamActive(int32_t team);
int32_t TextMyTeam();

// Text ids of balance-table rows; 0 when the row has none or does not exist.
int32_t TextHouseTypeName(int32_t type);  // HOUSES
int32_t TextProductName(int32_t product); // PRODUCTS
int32_t TextCadetName(int32_t kind);      // CADETS
int32_t TextEstateName(int32_t block);    // HBlk.nameText of house block `block`

// A house type's building materials (cement, brick, steel) and site value; false for no such type.
bool TextHouseTypeCosts(int32_t type, int32_t materials[3], int32_t* siteValue);

// The complete standing house with this id, as ExpandText describes it.
struct TextHouse {
  const char* forename;
  const char* surname;
  int32_t facing;          // 0 to 3
  int32_t block;           // its house block
  int32_t complaintLimit;  // days allowed for the running complaint; 0: none running or untimed
  int32_t complaintAge;    // days since the complaint began
};
bool TextFindHouse(int32_t id, TextHouse* out);

// Mission record `index` of this machine's team.
struct TextMission {
  int32_t daysLeft;   // deadline - GameTime
  int32_t block;      // house block, negative none
  int32_t houseType;
  int32_t team;       // negative none
};
bool TextFindMission(int32_t index, TextMission* out);

// Whether sub-goal `goal` of the current mission is met.
bool TextSubGoalMet(int32_t goal);

// The NUL-ended text at `offset` of the talk buffer; nullptr when there is none.
const char* TextTalkBuffer(int32_t offset);

// Hooks that app/ installs for the sources above platform: the house blocks' name texts and the
// mission records (world/), the houses (city/) and the talk buffer (game/). Without them
// TextEstateName gives 0, TextFindHouse and TextFindMission false and TextTalkBuffer nullptr.
extern int32_t (*EstateNameSource)(int32_t block);
extern bool (*HouseTextSource)(int32_t id, TextHouse* out);
extern bool (*MissionTextSource)(int32_t index, TextMission* out);
extern const char* (*TalkBufferSource)(int32_t offset);
