/*
 * Tests one condition per call, in rotation over Flags 139 to 145. The first is the police
 * station, the second has no test here, and the other five watch the debt of teams 0 to 4. A
 * negative entry is finished but still takes its turn.
 */
#include "game/conditions.h"
#include "platform/session.h"
#include "world/command_outbox.h"

#include "world/team_data.h"
#include "game/command_streams.h"
#include "game/command_table.h"
#include "game/control_commands.h"
#include "world/flags.h"
#include "game/step_clock.h"
#include "platform/balance.h"
#include "world/messages.h"

int32_t CondCheckCount = kFirstCondition;

namespace {

constexpr int32_t kDebtWarningText = 316;
constexpr int32_t kBankruptReason = 4;
constexpr int32_t kWarningKind = 2;

void CheckPoliceStation() {
  if (IsTeam(MyTeam) && TeamData[MyTeam].completedByType[kHousePolice] != 0) {
    Flags[kFlagPoliceStation] = 1;
    Flags[kFirstCondition] = -1;
  }
}

// The bankruptcy watch of one team.
void CheckDebt(int32_t team) {
  int32_t& since = Flags[kFlagDebtSince + team];
  if (TEAMS[team].Computer != 0 || TeamData[team].cash > kDebtLimit) {
    since = 0;
  } else if (since == 0) {
    QueueMessage(kWarningKind, 0, team, 0, 0, kDebtWarningText, 0, 0, 0);
    // Stored one too high so that 0 can mean no debt. A warning at GameTime 500 stores 501; at 620
    // the 120 days are not yet exceeded, at 621 they are.
    since = GameTime + 1;
    ResetGameSpeed();
  } else if (GameTime - (since - 1) > kDebtDaysAllowed) {
    if (ServesGame()) PostEndGameForPlayer(team, kBankruptReason);
    Flags[kFirstCondition + 2 + team] = -1;
  }
}

}  // namespace

void CheckConditions() {
  if (CondCheckCount < kFirstCondition || CondCheckCount > kLastCondition)
    CondCheckCount = kFirstCondition;
  int32_t c = CondCheckCount;
  if (Flags[c] >= 0) {
    if (c == kFirstCondition)
      CheckPoliceStation();
    else if (c >= kFirstCondition + 2)
      CheckDebt(c - (kFirstCondition + 2));
  }
  if (++CondCheckCount > kLastCondition) CondCheckCount = kFirstCondition;
}
