// The money and staff commands: the bank loan, tax and bribes, estates bought on the world radar,
// workers bought and trained, cadets and tools.
#include "city/house_commands.h"

#include "behaviour/action_lists.h"
#include "behaviour/house_places.h"
#include "city/entering.h"
#include "city/estates.h"
#include "city/figures.h"
#include "city/house_commands_internal.h"
#include "city/people.h"
#include "city/teams.h"
#include "city/tenants.h"
#include "platform/balance.h"
#include "platform/balance_file.h"
#include "platform/game_globals.h"
#include "world/command_refs.h"
#include "world/house_blocks.h"
#include "world/houses.h"
#include "world/objects.h"
#include "world/oppn.h"
#include "world/script_image.h"
#include "world/scripts.h"
#include "world/step_counters.h"
#include "world/tasks.h"
#include "world/team_data.h"

using namespace housecmd;

namespace {

constexpr int32_t kLoanStep = 5000;
constexpr int32_t kTaxPeriod = 1800;
constexpr int32_t kBribeLimit = 20000;
constexpr int32_t kCarrierFoundText = 267;
constexpr int32_t kCarrierMadeText = 266;
constexpr uint32_t kCarried = 0x80;  // flags2: held by another person
constexpr int32_t kMoneyAction = 3;
constexpr int32_t kMoneyOffset = 16;
constexpr int32_t kMoneyRise = 32;
constexpr int32_t kTenantCadets = 5;  // the first five CADETS rows are the tenant levels
constexpr int32_t kUnitsPerWorker = 2;

// The team word is tested first because it indexes TeamData; the commands that use the
// headquarters rely on this test having passed.
bool TeamWithHQ(int32_t team) { return IsTeamWord(team) && TeamData[team].hq; }

// The team's bribe carrier: the first of its Bribe characters standing on the headquarters' door
// point, or a new one there on its way.
OPPN* BribeCarrier(int32_t team, bool* found) {
  // The door point serves both as the place to look for a waiting carrier and as the place where a
  // new one is created.
  int32_t x = 0, y = 0;
  GetDoorPoint(TeamData[team].hq.get(), &x, &y);
  for (OPPN* o = OppnList->nextchar.get(); o && o->nextchar; o = o->nextchar.get())
    if (o->id != 0 && o->oppntype == kCharBribe && o->teamno == team && o->xpos == x &&
        o->ypos == y) {
      *found = true;
      return o;
    }
  *found = false;
  // The result can be null; CmdPayBribeApply then returns before any money is taken.
  OPPN* carrier = CreateOppn(team, kCharBribe, x, y);
  if (carrier) StartTask(carrier, 0, ListBribe);
  return carrier;
}

// A new character of `type` for the team, inside its headquarters.
void NewInHQ(int32_t team, int32_t type) {
  // The position does not matter here, since the character is put into a house at once.
  OPPN* p = CreateOppn(team, type, 0, 0);
  if (!p) return;
  // The site must be set before EnterHouse, which takes the house from currSite and is fatal
  // without one.
  p->currSite = TeamData[team].hq;
  EnterHouse(p, 0);
}

// Uses up to n of the team's spare headquarters workers.
void UseHQWorkers(int32_t team, int32_t n) {
  // Running out of spare workers ends the loop quietly, so a caller may ask for more than there
  // are. Each worker is removed before the next search, so the same one is not found twice.
  for (int32_t i = 0; i < n; ++i) {
    OPPN* worker = SpareHQWorker(team);
    if (!worker) return;
    KillOppn(worker);
  }
}

}  // namespace

bool CmdPayBribeCheck(const CommandWords& w) { return TeamWithHQ(w[0]); }

void CmdPayBribeApply(const CommandWords& w) {
  const int32_t team = w[0];
  bool found = false;
  OPPN* carrier = BribeCarrier(team, &found);
  if (!carrier) return;
  // taskcount holds the bribe money carried so far. It is tested before the payment, so a carrier
  // just under 20000 still takes one whole BribeAmount and may end above the limit.
  if (carrier->taskcount >= kBribeLimit) {
    SoundFor(team, kSoundIllegal);
    if (team == MyTeam) BuildStatusText(" ", nullptr, nullptr);
    return;
  }
  SpendAnyway(BribeAmount, team, kSpendShares);
  carrier->taskcount += BribeAmount;
  // A carrier held by another person keeps its present movement; the money is added all the same.
  if (!(carrier->flags2 & kCarried)) SetMov(carrier, SeqEntryRef(SE_movBribeCarry));
  OPPN* money = NewAnimOppnAt(carrier->xpos + kMoneyOffset, carrier->ypos + kMoneyOffset,
                              SeqEntryRef(SE_seqMoney));
  if (money) {
    money->specialaction = kMoneyAction;
    money->zadjust = carrier->zadjust - kMoneyRise;
    // Copied after the payment was added, so the money sprite holds the carrier's new total and
    // not just this bribe.
    money->taskcount = carrier->taskcount;
    money->targetOppn.set(carrier);
  }
  StatusFor(team, found ? kCarrierFoundText : kCarrierMadeText);
  SoundFor(team, kSoundCash);
}

// A loan that cannot grow by a whole step is refused.
bool CmdSupplyLoanCheck(const CommandWords& w) {
  return IsTeamWord(w[0]) && TeamData[w[0]].loan <= INT32_MAX - kLoanStep;
}
// Loan and cash rise together by 5000: the negative amount makes SpendAnyway pay the team.
void CmdSupplyLoanApply(const CommandWords& w) {
  TeamData[w[0]].loan += kLoanStep;
  SpendAnyway(-kLoanStep, w[0], kNoCategory);
  ScreenLeaveFor(w[0]);
}

// Only a loan owed can be repaid: below a whole step the bank would owe the team.
bool CmdRepayLoanCheck(const CommandWords& w) {
  return IsTeamWord(w[0]) && TeamData[w[0]].loan >= kLoanStep;
}
// The repayment goes through even when cash is short, leaving the team with negative cash but a
// smaller loan.
void CmdRepayLoanApply(const CommandWords& w) {
  TeamData[w[0]].loan -= kLoanStep;
  SpendAnyway(kLoanStep, w[0], kNoCategory);
  ScreenLeaveFor(w[0]);
}

bool CmdPayTaxCheck(const CommandWords& w) { return IsTeamWord(w[0]); }
void CmdPayTaxApply(const CommandWords& w) {
  TeamRecord& t = TeamData[w[0]];
  // Tax and interest are charged in one sum, which has to be read before both are cleared below.
  SpendAnyway(t.taxOwed + t.taxInterest, w[0], kSpendTax);
  // The due day then moves on in whole periods until it is no longer before GameTime: day 1000 at
  // time 4000 becomes 2800, then 4600. A due day equal to GameTime stays.
  t.taxOwed = t.taxInterest = 0;
  while (t.taxDueDay < GameTime) t.taxDueDay += kTaxPeriod;
  ScreenLeaveFor(w[0]);
}

// The second word is a house block number and must lie within the blocks of the loaded map.
bool CmdWorldRadarBuyCheck(const CommandWords& w) {
  return IsTeamWord(w[0]) && InTable(w[1], NumHBlks);
}
void CmdWorldRadarBuyApply(const CommandWords& w) { ClaimEstate(w[0], w[1]); }

bool CmdBuyWorkerCheck(const CommandWords& w) { return TeamWithHQ(w[0]); }
// The price is taken without a test of the cash, so the purchase can put the team into debt.
void CmdBuyWorkerApply(const CommandWords& w) {
  SpendAnyway(WorkerPurchaseCost, w[0], kNoCategory);
  NewInHQ(w[0], kCharWorker);
  ScreenLeaveFor(w[0]);
}

// The second word is the type of the new character and the third the number of workers used up for
// it.
bool CmdWrkr2FixerCheck(const CommandWords& w) {
  return TeamWithHQ(w[0]) && InTable(w[1], kCharTypeCount);
}
void CmdWrkr2FixerApply(const CommandWords& w) {
  // The workers go before the new character arrives, so it cannot be picked as one of them. With
  // fewer spare workers than asked for, the character is still made.
  UseHQWorkers(w[0], w[2]);
  NewInHQ(w[0], w[1]);
  ScreenLeaveFor(w[0]);
}

bool CmdTenant2WorkerCheck(const CommandWords& w) { return TeamWithHQ(w[0]); }
void CmdTenant2WorkerApply(const CommandWords& w) {
  int32_t* cadets = TeamData[w[0]].cadets;
  // Each unit comes from the tenant level that is fullest at that moment, the lower row winning a
  // tie: counts 3, 3, 0, 0, 1 become 2, 3, 0, 0, 1 and then 2, 2, 0, 0, 1.
  for (int32_t unit = 0; unit < kUnitsPerWorker; ++unit) {
    int32_t largest = 0;
    for (int32_t k = 1; k < kTenantCadets; ++k)
      if (cadets[k] > cadets[largest]) largest = k;
    // When the largest count is zero all levels are empty. The loop ends there, and the worker is
    // still created with fewer units taken.
    if (cadets[largest] <= 0) break;
    --cadets[largest];
  }
  NewInHQ(w[0], kCharWorker);
  ScreenLeaveFor(w[0]);
}

bool CmdWorker2TenantCheck(const CommandWords& w) { return IsTeamWord(w[0]); }
// One cadet is added to the lowest tenant row whatever the number of workers in the second word.
void CmdWorker2TenantApply(const CommandWords& w) {
  ++TeamData[w[0]].cadets[0];
  UseHQWorkers(w[0], w[1]);
  ScreenLeaveFor(w[0]);
}

bool CmdAddCadetsCheck(const CommandWords& w) {
  return IsTeamWord(w[0]) && InTable(w[1], kCadetTypeCount);
}
void CmdAddCadetsApply(const CommandWords& w) {
  AddCadet(w[0], w[1], nullptr);
  ScreenLeaveFor(w[0]);
}

// The first two words name the character and the third the tool. The paying team is read from the
// character itself, so its team number is checked too.
bool CmdBuyToolCheck(const CommandWords& w) {
  const OPPN* p = CommandOppn(w[0], w[1]);
  return p && IsTeamWord(p->teamno) && InTable(w[2], kToolTypeCount);
}
// Looks the character up again and uses it without a null test, relying on the check having
// passed.
void CmdBuyToolApply(const CommandWords& w) {
  OPPN* p = CommandOppn(w[0], w[1]);
  SpendAnyway(TOOLS[static_cast<size_t>(w[2])].price, p->teamno, kSpendTools);
  SetTool(p, w[2]);
  ScreenLeaveFor(p->teamno);
}
