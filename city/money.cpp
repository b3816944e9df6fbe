// Paying and receiving money, the loan's interest and the wealth scale.
#include <cstdio>

#include "city/teams.h"
#include "platform/balance_file.h"
#include "platform/errors.h"
#include "platform/game_globals.h"
#include "world/step_counters.h"
#include "world/team_data.h"


void CheckTeamNumber(int32_t team, const char* routine) {
  if (team >= 0 && team < kTeamRecords) return;
  char text[64];
  std::snprintf(text, sizeof text, "%s of team %d", routine, static_cast<int>(team));
  FatalErrorWith("Bad team number in ", text);
}

namespace {

// A negative category passes, because Book then leaves the spending totals alone.
void CheckCategory(int32_t category, const char* routine) {
  if (category < kSpendCategories) return;
  char text[64];
  std::snprintf(text, sizeof text, "%s: %d", routine, static_cast<int>(category));
  FatalErrorWith("Bad spending category in ", text);
}

// A negative amount is income: cash rises and the category's total, if one is given, falls by the
// same sum.
void Book(int32_t amount, int32_t team, int32_t category) {
  TeamRecord& t = TeamData[team];
  t.cash -= amount;
  if (category >= 0) t.spending[0][category] += amount;
  if (team == MyTeam) RedrawPanelFigures = 1;
}

}  // namespace

int32_t Spend(int32_t amount, int32_t team, int32_t category) {
  CheckTeamNumber(team, "Spend");
  CheckCategory(category, "Spend");
  // Only a positive amount can be refused, so a team in debt can still receive money. When cash is
  // short the result is the cheat bit itself, and nothing is booked even if it is set.
  if (amount > 0 && amount > TeamData[team].cash)
    return static_cast<int32_t>(CheatFlags & kCheatFreeSpending);
  Book(amount, team, category);
  return 1;
}

void SpendAnyway(int32_t amount, int32_t team, int32_t category) {
  CheckTeamNumber(team, "SpendAnyway");
  CheckCategory(category, "SpendAnyway");
  Book(amount, team, category);
}

int32_t GetCash(int32_t team) {
  CheckTeamNumber(team, "GetCash");
  return TeamData[team].cash;
}

int32_t BankInterest(int32_t team) {
  CheckTeamNumber(team, "BankInterest");
  // The rate counts hundredths of a percent: a loan of 5000 at rate 50 costs 25. The product is
  // taken in 64 bits so that a large loan does not overflow.
  return static_cast<int32_t>(static_cast<int64_t>(TeamData[team].loan) * BankInterestRatePC100 /
                              10000);
}

int32_t ScaleByWealth(int32_t value, int32_t team) {
  CheckTeamNumber(team, "ScaleByWealth");
  // Below 200000 cash the value stays as it is. From there each further 100000 multiplies the
  // factor by a smaller step, for at most 16 steps: at 300000 it goes 256, 384, 564, so a value of
  // 100 becomes 220.
  int64_t w = static_cast<int64_t>(TeamData[team].cash) - 200000;
  int64_t factor = 256;
  for (int64_t step = 384; w >= 0 && step > 256; w -= 100000, step -= 8) factor = factor * step / 256;
  return static_cast<int32_t>(static_cast<int64_t>(value) * factor / 256);
}
