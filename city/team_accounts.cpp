// Housekeeping event 3: the monthly accounts of the human teams, the police records, the
// quarterly statistics and the yearly tax and spending rows.
#include <cstring>

#include "behaviour/action_lists.h"
#include "platform/session.h"
#include "world/command_outbox.h"
#include "behaviour/house_places.h"
#include "city/entering.h"
#include "city/people.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "world/characters.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

int32_t NumStatsSoFar = 0;

namespace {

constexpr int32_t kMonth = 30, kQuarter = 90, kYear = 360;
constexpr int32_t kInterestAfter = 90;      // days past the due day before interest accrues
constexpr int32_t kFinalWarningFrom = 1800;  // ... the final warning, for 30 days
constexpr int32_t kDefeatFrom = 2160;        // ... the end of the team's game
constexpr int32_t kUnpaidTaxReason = 6;
constexpr int32_t kTaxMessageDays = 30;

constexpr int32_t kFinalWarningKind = 7, kFinalWarningText = 481, kFinalWarningSound = 78;
constexpr int32_t kTaxBillKind = 8, kTaxBillText = 315, kTaxBillSound = 44;
constexpr int32_t kTaxPicture = 0xA8023;

// OPPN.flags of a person in custody and its captor, and the type flags it gets back.
constexpr uint32_t kFlagHeld = 0x400, kFlagHolding = 0x800, kFlagsRegained = 0x85;
constexpr uint32_t kFlag2OnDuty = 0x4000;
constexpr int32_t kTaskGoHome = 0, kTaskPatrol = 7;
constexpr int32_t kPostedTaskCount = -999;

// Houses whose tenant stress counts in the statistics: residential and let to a real tenant.
constexpr int32_t kLetHouse = 0x2 | 0x80;
constexpr int32_t kStressClamp = 1000;
constexpr int32_t kStatsCashFloor = -10000;
constexpr int32_t kNoStressFigure = 50;
enum StatColumn { kStatCash, kStatHouses, kStatStress, kStatArea, kStatAggression };

bool IsHuman(int32_t team) { return TEAMS[team].Active && !TEAMS[team].Computer; }

// Days are counted from taxDueDay, so the count is negative before the tax is due and nothing but
// the bank interest is charged until day 90 after it.
void MonthlyAccounts() {
  for (int32_t team = kTeamGreen; team <= kTeamYellow; ++team) {
    if (!IsHuman(team)) continue;
    TeamRecord& t = TeamData[team];
    SpendAnyway(BankInterest(team), team, kSpendInterest);
    const int32_t d = GameTime - t.taxDueDay;
    if (d < kInterestAfter) continue;
    // The rate is in hundredths of a percent: 5000 owed at a rate of 150 adds 75. The product is
    // taken in 64 bits so that a large debt can't overflow. Interest is figured on taxOwed alone,
    // not on earlier interest.
    t.taxInterest += static_cast<int32_t>(static_cast<int64_t>(t.taxOwed) * TaxInterestRatePC100 /
                                          10000);
    // The window is as long as the step between two monthly checks, so one unchanged due day gives
    // a single warning.
    if (d >= kFinalWarningFrom && d < kFinalWarningFrom + kMonth) {
      if (team == MyTeam)
        QueueMessage(kFinalWarningKind, 0, team, 0, 0, kFinalWarningText, kFinalWarningSound,
                     kTaxPicture, 0);
      ResetGameSpeed();
    }
    if (d >= kDefeatFrom && ServesGame()) PostEndGameForPlayer(team, kUnpaidTaxReason);
  }
  RedrawPanelFigures = 1;
}

// The officer's way home and out of the police's service.
void ReleaseOfficer(OPPN* officer) {
  // Frees the captive before the officer gets a new task. One with htk left also regains the type
  // flags that custody took and is sent home; one with htk 0 only loses the custody flags.
  if (OPPN* held = officer->destOppn.get(); held && (held->flags & kFlagHeld)) {
    held->flags &= ~(kFlagHeld | kFlagHolding);
    if (held->htk != 0) {
      if (held->oppntype >= 0 && held->oppntype < kCharTypeCount)
        held->flags |= static_cast<uint32_t>(CHARACTERS[held->oppntype].flags) & kFlagsRegained;
      StartTask(held, kTaskGoHome, ListGoHome);
    }
  }
  HOUSE* home = officer->owner.get();
  if (!home) home = PoliceHeadquarters();
  if (!home) home = TeamData[kTeamCouncil].hq.get();
  officer->teamremap = kTeamCouncil;
  officer->flags2 &= ~kFlag2OnDuty;
  // Moves the officer from one team's count to the other, never below 0 or above 127. It must come
  // before teamno changes, since that still names the old team.
  if (officer->teamno >= 0 && officer->teamno < kTeamRecords &&
      TeamData[officer->teamno].charCount[kCharPolice] > 0)
    --TeamData[officer->teamno].charCount[kCharPolice];
  if (TeamData[kTeamCouncil].charCount[kCharPolice] < INT8_MAX)
    ++TeamData[kTeamCouncil].charCount[kCharPolice];
  officer->teamno = kTeamCouncil;
  int32_t x = 0, y = 0;
  GetDoorPointRandom(home, 0, &x, &y);
  officer->DestnX = x;
  officer->DestnY = y;
  StartTask(officer, kTaskGoHome, ListWalkAway);
  officer->destSite.set(home);  // StartTask clears it
}

void StartPatrol(OPPN* officer, const OPPN* beacon) {
  officer->DestnX = beacon ? beacon->xpos : officer->xpos;
  officer->DestnY = beacon ? beacon->ypos : officer->ypos;
  StartTask(officer, kTaskPatrol, ListPatrol);
}

void PostOfficer(PoliceRecord& r, int32_t index, int32_t payer) {
  HOUSE* station = PoliceHeadquarters();
  if (!station) station = TeamData[kTeamCouncil].hq.get();
  // The record stays without an officer, so PoliceRecords tries again at its next call.
  if (!station) return;  // nowhere to post one from
  int32_t x = 0, y = 0;
  GetDoorPointRandom(station, 0, &x, &y);
  OPPN* officer = CreateOppn(payer, kCharPolice, x, y);
  officer->taskcount = kPostedTaskCount;
  // Must follow CreateOppn, which sets the index of a new policeman to -1.
  officer->policeindex = index;
  r.officer.set(officer);
  r.postedDay = GameTime;
  r.lastEvent = 0;
  officer->currSite.set(station);
  EnterHouse(officer, 0);
  officer->owner.set(station);
  StartPatrol(officer, r.beacon.get());
}

// Brings each record in line with its beacon and its paying team. With a beacon and a payer, a
// missing officer is posted and one of another team is taken over. Without a payer, an orphaned
// officer is released.
void PoliceRecords() {
  if (!PoliceList) return;
  for (int32_t i = 0; i < kPoliceRecords; ++i) {
    PoliceRecord& r = PoliceList[i];
    OPPN* officer = r.officer.get();
    int32_t payer = r.team >= kTeamCouncil && r.team <= kTeamYellow ? r.team : -1;
    // The beacon is gone. The record lets go of the officer, but the local pointer still holds
    // him, and with payer at -1 he costs nothing this month and reaches the release below in the
    // same pass.
    if (!r.beacon) {
      if (!officer) continue;
      r.orphaned = 1;
      r.officer = {};
      officer->policeindex = -1;
      payer = -1;
    }
    // Charged by the record, whether or not an officer is posted at the moment.
    if (GameTime % kMonth == 0 && payer >= 0) SpendAnyway(PolicePay, payer, kSpendPolice);
    if (payer < 0) {
      if (officer && officer->htk != 0 && r.orphaned) {
        ReleaseOfficer(officer);
        r.team = -1;
        r.orphaned = 0;
      }
    } else if (!officer) {
      // An officer who still has a destOppn keeps his old team until that is cleared.
      PostOfficer(r, i, payer);
    } else if (officer->teamno != payer && !officer->destOppn) {
      officer->teamremap = payer;
      officer->teamno = payer;
      StartPatrol(officer, r.beacon.get());
    }
  }
}

// Averages stress on a scale of 0 to 100. Each value is clamped to -1000 to 1000 and shifted to 0
// to 2000, and dividing by 20 brings it to the scale: houses at 0 and 500 give 2500 / 40 = 62.
// With no house to count the result is 50, the same as for stress 0.
int32_t StressFigure(int32_t team) {
  int64_t sum = 0;
  int32_t count = 0;
  FirstHouse([&](HOUSE* h) {
    // Both bits must be set, hence the comparison with the whole mask.
    if (h->owner == team && (h->flags & kLetHouse) == kLetHouse) {
      const int32_t s = h->stress < -kStressClamp ? -kStressClamp
                        : h->stress > kStressClamp ? kStressClamp
                                                   : h->stress;
      sum += s + kStressClamp;
      ++count;
    }
    return false;
  });
  return count ? static_cast<int32_t>(sum / (20 * count)) : kNoStressFigure;
}

void QuarterlyStatistics() {
  ++NumStatsSoFar;
  for (int32_t team = kTeamCouncil; team <= kTeamYellow; ++team) {
    TeamRecord& t = TeamData[team];
    // Row 0 is the quarter in progress. Once filled it is copied to row 1, the older rows move
    // down, the last one drops out, and row 0 is cleared. The aggression column isn't written
    // here, so whatever it holds moves along.
    int32_t* row = t.stats[0];
    row[kStatCash] = t.cash < kStatsCashFloor ? kStatsCashFloor : t.cash;
    row[kStatHouses] = t.completeHouses;
    row[kStatStress] = StressFigure(team);
    row[kStatArea] = t.houseArea;
    // The two ranges overlap, which memmove allows and memcpy doesn't.
    std::memmove(t.stats[1], t.stats[0], sizeof t.stats - sizeof t.stats[0]);
    std::memset(t.stats[0], 0, sizeof t.stats[0]);
  }
}

void YearlyAccounts() {
  for (int32_t team = kTeamGreen; team <= kTeamYellow; ++team) {
    TeamRecord& t = TeamData[team];
    // Day 0 also divides by the year, but no tax is due for it; only the spending rows below are
    // moved on.
    if (GameTime != 0) {
      int32_t r[4];
      for (int32_t k = 0; k < 4; ++k) r[k] = ScaleByWealth(t.taxRates[k], team);
      const int32_t fighters = t.charCount[kCharWorker] + t.charCount[kCharFixer] +
                               t.charCount[kCharGangster];
      // Estate area is taxed per full ten: an area of 57 counts as 5. The year's tax is added to
      // what is still owed, before the bill is made, so the bill includes it.
      t.taxOwed += r[0] * t.completeHouses + r[1] * fighters + r[2] * t.abodes +
                   r[3] * (t.estateArea / 10);
      const int32_t since = GameTime - t.taxDueDay;
      if (since >= 0 && since < kTaxMessageDays) {
        QueueMessage(kTaxBillKind, 0, team, 0, 0, kTaxBillText, kTaxBillSound, kTaxPicture, 0)
            ->placeholderValue = t.taxOwed + t.taxInterest;
        ResetGameSpeed();
      }
    }
    // The totals must take up the year's row before it is moved and cleared.
    for (int32_t c = 0; c < kSpendCategories; ++c) t.spendingTotal[c] += t.spending[0][c];
    std::memmove(t.spending[1], t.spending[0], sizeof t.spending - sizeof t.spending[0]);
    std::memset(t.spending[0], 0, sizeof t.spending[0]);
  }
}

}  // namespace

// Meant to run once per game day: a second call on the same day would charge and record again. Day
// 90 runs the monthly and quarterly parts, day 360 all of them, and so does day 0. Monthly comes
// before yearly, so tax added today bears no interest today. The police records are checked at
// every call, and test for the month themselves.
void Chk_TeamAccounts() {
  if (GameTime % kMonth == 0) MonthlyAccounts();
  PoliceRecords();
  if (GameTime % kQuarter == 0) QuarterlyStatistics();
  if (GameTime % kYear == 0) YearlyAccounts();
}
