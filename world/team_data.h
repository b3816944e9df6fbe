// The team records: six of 3668 bytes indexed by team, stored raw in saved games, so the layout
// is a file format and every offset is asserted below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/balance.h"
#include "world/refs.h"

struct TeamRecord {
  HouseRef hq;                              // the headquarters, none when it has none
  HouseRef firstProtected;                  // head of the protected-house list
  OppnRef helicopter1;
  OppnRef helicopter2;
  OppnRef members;                          // head of the member list (nextteam, prevteam)
  int32_t flags;                            // bit 0 out of play, bit 1 the team's game has ended
  int32_t cash;
  int32_t loan;
  int32_t stock[3];                         // building materials per resource
  int32_t capacity[3];
  int32_t demand[3];
  int32_t yardWork[3];
  int32_t aiTrainDay;
  int32_t unused054;
  int32_t hqBlock;                          // house block of the headquarters
  int32_t tool;                             // TOOLS row
  int32_t estateClaims;
  int32_t stressBonus;
  int32_t taxRates[4];
  int32_t taxDueDay;
  int32_t taxOwed;
  int32_t taxInterest;
  int32_t deliveryHead;
  int32_t deliveryTail;
  int32_t aiTargetSet;
  int32_t aiTargets;                        // row of AITargetTable, saved as it stands
  int32_t spending[20][16];                 // per year (row 0 this year) and category
  int32_t spendingTotal[16];
  int32_t stats[80][5];                     // per quarter (row 0 the quarter under way)
  uint8_t unusedC14[20];
  int32_t cadets[10];                       // per CADETS row
  int8_t charCount[28];                     // living characters per type
  uint8_t yardBuilt[3];
  uint8_t unusedC6F;
  int32_t completeHouses;
  int32_t abodes;
  int32_t residentialHouses;
  int32_t sites;
  int32_t estateArea;
  int32_t houseArea;
  int32_t estates;
  int32_t deliveriesPending;
  uint8_t housesByType[kHouseTypeCount];    // houses owned, sites included
  uint8_t completedByType[kHouseTypeCount]; // completed houses owned
  uint8_t everCompleted[kHouseTypeCount];
  uint8_t productStock[40];
  uint8_t productsOnOrder[40];
  uint8_t unusedD73;
  int32_t missionsGiven;
  int32_t missions[4][10];                  // four mission records; the first int -9999 while unused
  int32_t housesTaken;
  int32_t housesLost;
  int32_t housesSold;
  int32_t flaggedHousesSold;
  int32_t manufactureCount;
  int32_t visitRent;
  int32_t moneyFromRivals;
  int32_t moneyFromRivalsMission;
  int32_t rentSharesPaid;
  uint8_t manufactureProduct[4];
  uint8_t manufactureQuantity[4];
  int32_t aiAbodeCheckDay;
  uint8_t abodeQuota[6];
  uint8_t abodeQuota2[6];
};
static_assert(sizeof(TeamRecord) == 3668);
static_assert(std::is_standard_layout_v<TeamRecord> && std::is_trivially_copyable_v<TeamRecord>);
static_assert(offsetof(TeamRecord, hq) == 0x000);
static_assert(offsetof(TeamRecord, firstProtected) == 0x004);
static_assert(offsetof(TeamRecord, helicopter1) == 0x008);
static_assert(offsetof(TeamRecord, helicopter2) == 0x00C);
static_assert(offsetof(TeamRecord, members) == 0x010);
static_assert(offsetof(TeamRecord, flags) == 0x014);
static_assert(offsetof(TeamRecord, cash) == 0x018);
static_assert(offsetof(TeamRecord, loan) == 0x01C);
static_assert(offsetof(TeamRecord, stock) == 0x020);
static_assert(offsetof(TeamRecord, capacity) == 0x02C);
static_assert(offsetof(TeamRecord, demand) == 0x038);
static_assert(offsetof(TeamRecord, yardWork) == 0x044);
static_assert(offsetof(TeamRecord, aiTrainDay) == 0x050);
static_assert(offsetof(TeamRecord, unused054) == 0x054);
static_assert(offsetof(TeamRecord, hqBlock) == 0x058);
static_assert(offsetof(TeamRecord, tool) == 0x05C);
static_assert(offsetof(TeamRecord, estateClaims) == 0x060);
static_assert(offsetof(TeamRecord, stressBonus) == 0x064);
static_assert(offsetof(TeamRecord, taxRates) == 0x068);
static_assert(offsetof(TeamRecord, taxDueDay) == 0x078);
static_assert(offsetof(TeamRecord, taxOwed) == 0x07C);
static_assert(offsetof(TeamRecord, taxInterest) == 0x080);
static_assert(offsetof(TeamRecord, deliveryHead) == 0x084);
static_assert(offsetof(TeamRecord, deliveryTail) == 0x088);
static_assert(offsetof(TeamRecord, aiTargetSet) == 0x08C);
static_assert(offsetof(TeamRecord, aiTargets) == 0x090);
static_assert(offsetof(TeamRecord, spending) == 0x094);
static_assert(offsetof(TeamRecord, spendingTotal) == 0x594);
static_assert(offsetof(TeamRecord, stats) == 0x5D4);
static_assert(offsetof(TeamRecord, unusedC14) == 0xC14);
static_assert(offsetof(TeamRecord, cadets) == 0xC28);
static_assert(offsetof(TeamRecord, charCount) == 0xC50);
static_assert(offsetof(TeamRecord, yardBuilt) == 0xC6C);
static_assert(offsetof(TeamRecord, unusedC6F) == 0xC6F);
static_assert(offsetof(TeamRecord, completeHouses) == 0xC70);
static_assert(offsetof(TeamRecord, abodes) == 0xC74);
static_assert(offsetof(TeamRecord, residentialHouses) == 0xC78);
static_assert(offsetof(TeamRecord, sites) == 0xC7C);
static_assert(offsetof(TeamRecord, estateArea) == 0xC80);
static_assert(offsetof(TeamRecord, houseArea) == 0xC84);
static_assert(offsetof(TeamRecord, estates) == 0xC88);
static_assert(offsetof(TeamRecord, deliveriesPending) == 0xC8C);
static_assert(offsetof(TeamRecord, housesByType) == 0xC90);
static_assert(offsetof(TeamRecord, completedByType) == 0xCC1);
static_assert(offsetof(TeamRecord, everCompleted) == 0xCF2);
static_assert(offsetof(TeamRecord, productStock) == 0xD23);
static_assert(offsetof(TeamRecord, productsOnOrder) == 0xD4B);
static_assert(offsetof(TeamRecord, unusedD73) == 0xD73);
static_assert(offsetof(TeamRecord, missionsGiven) == 0xD74);
static_assert(offsetof(TeamRecord, missions) == 0xD78);
static_assert(offsetof(TeamRecord, housesTaken) == 0xE18);
static_assert(offsetof(TeamRecord, housesLost) == 0xE1C);
static_assert(offsetof(TeamRecord, housesSold) == 0xE20);
static_assert(offsetof(TeamRecord, flaggedHousesSold) == 0xE24);
static_assert(offsetof(TeamRecord, manufactureCount) == 0xE28);
static_assert(offsetof(TeamRecord, visitRent) == 0xE2C);
static_assert(offsetof(TeamRecord, moneyFromRivals) == 0xE30);
static_assert(offsetof(TeamRecord, moneyFromRivalsMission) == 0xE34);
static_assert(offsetof(TeamRecord, rentSharesPaid) == 0xE38);
static_assert(offsetof(TeamRecord, manufactureProduct) == 0xE3C);
static_assert(offsetof(TeamRecord, manufactureQuantity) == 0xE40);
static_assert(offsetof(TeamRecord, aiAbodeCheckDay) == 0xE44);
static_assert(offsetof(TeamRecord, abodeQuota) == 0xE48);
static_assert(offsetof(TeamRecord, abodeQuota2) == 0xE4E);

// The words of a mission record (TeamRecord::missions[n]).
namespace mission_word {
inline constexpr int32_t kStart = 0;      // the day it began; -9999 while unused
inline constexpr int32_t kDeadline = 1;   // the day it must be done by; 0 not running
inline constexpr int32_t kBlock = 2;      // the house block it names, negative none
inline constexpr int32_t kHouseType = 3;  // the house type it names
inline constexpr int32_t kPerson = 4;     // the target person, 0x4000 + slot, 0 none
inline constexpr int32_t kHouse = 5;      // the target house, 0x6000 + slot, 0 none
inline constexpr int32_t kTeam = 6;       // the team it names, negative none
inline constexpr int32_t kDone = 7;
inline constexpr int32_t kProgress = 8;   // what has been done towards it
}  // namespace mission_word
inline constexpr int32_t kMissionRecords = 4;

constexpr int32_t kTeamFlagOutOfPlay = 0x1;
constexpr int32_t kTeamFlagGameEnded = 0x2;

struct FieldDesc;
extern const std::span<const FieldDesc> TeamFields;

// Six records indexed by team (0 the Council, 1 to 4 the players, 5 a copy).
constexpr int32_t kTeamRecords = 6;
extern TeamRecord* TeamData;

struct TextMission;
// What the texts show of mission record `index` of MyTeam: false outside the records.
bool MissionForText(int32_t index, TextMission* out);

// The teams in game order: the Council first, then the teams people play, then the other teams
// that take part (computer-run), then those that do not; each group in increasing team number.
// Entry 2 is the rival team of a one-player game. Fixed by the game set-up, stored in saved games.
extern int32_t TeamOrder[kTeamCount];
