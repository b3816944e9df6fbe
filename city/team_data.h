// The team records: what the game step uses until the team records land. Each record has its full
// 3668-byte size; only the fields named here are used by other code yet.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/balance.h"
#include "world/refs.h"

struct TeamRecord {
  HouseRef hq;  // the team's headquarters, none when it has none
  uint8_t before_flags[0x14 - 0x04];
  int32_t flags;  // bit 0 out of play, bit 1 the team's game has ended
  int32_t cash;
  int32_t loan;
  int32_t stock[kResourceCount];     // building materials held
  int32_t capacity[kResourceCount];  // the most of each the team can hold
  int32_t demand[kResourceCount];    // materials still missing on the team's sites
  uint8_t before_hqBlock[0x58 - 0x44];
  int32_t hqBlock;  // house block of the headquarters
  uint8_t before_taxDueDay[0x78 - 0x5C];
  int32_t taxDueDay;  // GameTime on which the tax owed falls due
  uint8_t before_cadets[0xC28 - 0x7C];
  int32_t cadets[kCadetTypeCount];  // cadets waiting, per CADETS row
  int8_t charCount[28];             // living characters per character type
  uint8_t before_estates[0xC88 - 0xC6C];
  int32_t estates;  // estates owned
  uint8_t before_housesByType[0xC90 - 0xC8C];
  uint8_t housesByType[kHouseTypeCount];     // houses owned, sites included
  uint8_t completedByType[kHouseTypeCount];  // completed houses owned
  uint8_t before_productStock[0xD23 - 0xCF2];
  uint8_t productStock[kProductTypeCount];  // products in stock
  uint8_t before_missionsGiven[0xD74 - 0xD4B];
  int32_t missionsGiven;          // missions given so far (0 to 4)
  int32_t missions[4][10];        // mission records; the first word is -9999 while unused
  uint8_t before_manufacture[0xE28 - 0xE18];
  int32_t manufactureCount;       // entries in the manufacturing queue (0 to 4)
  uint8_t before_manufactureProduct[0xE3C - 0xE2C];
  uint8_t manufactureProduct[4];   // per queue entry: the product being made
  uint8_t manufactureQuantity[4];  // per queue entry: items still to make
  uint8_t after_manufacture[3668 - 0xE44];
};
static_assert(sizeof(TeamRecord) == 3668);
static_assert(offsetof(TeamRecord, hq) == 0x00);
static_assert(offsetof(TeamRecord, flags) == 0x14);
static_assert(offsetof(TeamRecord, hqBlock) == 0x58);
static_assert(offsetof(TeamRecord, cash) == 0x18);
static_assert(offsetof(TeamRecord, loan) == 0x1C);
static_assert(offsetof(TeamRecord, stock) == 0x20);
static_assert(offsetof(TeamRecord, capacity) == 0x2C);
static_assert(offsetof(TeamRecord, demand) == 0x38);
static_assert(offsetof(TeamRecord, taxDueDay) == 0x78);
static_assert(offsetof(TeamRecord, cadets) == 0xC28);
static_assert(offsetof(TeamRecord, charCount) == 0xC50);
static_assert(offsetof(TeamRecord, estates) == 0xC88);
static_assert(offsetof(TeamRecord, productStock) == 0xD23);
static_assert(offsetof(TeamRecord, missionsGiven) == 0xD74);
static_assert(offsetof(TeamRecord, missions) == 0xD78);
static_assert(offsetof(TeamRecord, manufactureCount) == 0xE28);
static_assert(offsetof(TeamRecord, manufactureProduct) == 0xE3C);
static_assert(offsetof(TeamRecord, manufactureQuantity) == 0xE40);
static_assert(offsetof(TeamRecord, housesByType) == 0xC90);
static_assert(offsetof(TeamRecord, completedByType) == 0xCC1);

constexpr int32_t kTeamFlagOutOfPlay = 0x1;
constexpr int32_t kTeamFlagGameEnded = 0x2;

// Six records indexed by team (0 the Council, 1 to 4 the players, 5 a copy).
constexpr int32_t kTeamRecords = 6;
extern TeamRecord* TeamData;

// Rebuilds the lists of active, human and computer teams from TeamInfo.
void BuildTeamLists();

// Housekeeping events of the team accounts.
void Chk_TeamAccounts();
void Chk_Resources();

// The Workers one training of cadet kind `kind` costs the team.
int32_t WorkersToTrain(int32_t kind, int32_t team);
// The team's available count of a product.
int32_t TeamFigureWithBonus(int32_t product, int32_t team);
// The panel's digits: a signed number of up to 9 digits, and a day count as a date, from (x, y).
void DrawNumber(int32_t value, int32_t x, int32_t y);
void DrawDate(int32_t days, int32_t x, int32_t y);
