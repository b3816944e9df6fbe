// Team money and workforce: paying and receiving in sixteen spending categories, the bank
// interest, the daily account and material checks, the team lists, the house-set unlocks and the
// small workforce routines. Everything runs on the lock-step path; only RedrawPanelFigures and
// the pop-ups depend on MyTeam.
#pragma once

#include <array>
#include <cstdint>

#include "city/entering.h"  // AvailableProducts

struct OPPN;

// Recomputes the statistics of this machine's team that the screens show; there are none yet.
void TeamStatistics();

constexpr int32_t kSpendCategories = 16;
constexpr int32_t kNoCategory = -1;  // books nothing
enum SpendCategory : int32_t {
  kSpendRent, kSpendHouseSold, kSpendSiteRefund, kSpendEstateShare, kSpendBuilding,
  kSpendUpgrades, kSpendEstates, kSpendRepairOrders, kSpendRepairs, kSpendInstallation,
  kSpendManufacture, kSpendTools, kSpendPolice, kSpendInterest, kSpendTax, kSpendShares,
};
static_assert(kSpendShares + 1 == kSpendCategories);

// CheatFlags: money is never refused.
constexpr uint32_t kCheatFreeSpending = 0x80000;

// Pays `amount` (received when negative) for `team`, booked in `category` (below 0 nothing).
// An amount above the cash changes nothing and answers CheatFlags & kCheatFreeSpending; else 1.
int32_t Spend(int32_t amount, int32_t team, int32_t category);
// The same without the cash test: the cash may go below zero.
void SpendAnyway(int32_t amount, int32_t team, int32_t category);
int32_t GetCash(int32_t team);
// One month's interest on the loan, truncated towards zero.
int32_t BankInterest(int32_t team);
// The value scaled up for rich teams: x1.5 from 200000, then by 376/256, 368/256... for every
// further 100000, at most 16 rounds.
int32_t ScaleByWealth(int32_t value, int32_t team);

// Rebuilds the lists of active, human and computer teams of GameData from TEAMS.
void BuildTeamLists();
// Sets the house-set unlock flags (Flags 81..99) from MyTeam's completed types; never back.
void UpdateHouseSetFlags();

// Quarterly statistics rows recorded so far.
extern int32_t NumStatsSoFar;

// Housekeeping event 3: the monthly accounts, the police records, the quarterly statistics and
// the yearly tax and spending rows.
void Chk_TeamAccounts();
// Housekeeping event 6: material capacity, demand and yard work.
void Chk_Resources();

// The Worker in the team's headquarters to use up in training, or none.
OPPN* SpareHQWorker(int32_t team);
// Workers that training one character of type `kind` costs.
int32_t WorkersToTrain(int32_t kind, int32_t team);
// The team's available count of a product.
inline int32_t TeamFigureWithBonus(int32_t product, int32_t team) { return AvailableProducts(product, team); }
// The most characters of `type` the team may have.
int32_t CharTypeLimit(int32_t type, int32_t team);
// Gives the character a tool (below 0 its default; GKnife the weapon of its headquarters) and
// sets its force.
void SetTool(OPPN* oppn, int32_t tool);

// The Fixers and Gangsters a computer team aims at, by its aiTargetSet row.
struct AITarget {
  int32_t fixers;
  int32_t gangsters;
};
constexpr int32_t kAITargetRows = 4;
extern const std::array<AITarget, kAITargetRows> AITargetTable;
// The team's row, its saved aiTargetSet clamped to the table.
const AITarget& TeamAITargets(int32_t team);


// Team numbers and categories handed to the money routines are checked: outside 0..5 (a team)
// or above 15 (a category) is fatal, naming the value.
void CheckTeamNumber(int32_t team, const char* routine);
