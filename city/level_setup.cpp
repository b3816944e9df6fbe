// The game-state reset for a new game or the next level, and a team's starting record.
#include "city/level_setup.h"

#include <cstring>

#include "city/complaints.h"
#include "city/computer_opponents.h"
#include "city/house_ownership.h"
#include "city/level_tables.h"
#include "city/maps.h"
#include "city/teams.h"
#include "platform/balance.h"
#include "platform/saturate.h"
#include "world/flags.h"
#include "world/game_data.h"
#include "world/houses.h"
#include "world/messages.h"
#include "world/objects.h"
#include "world/selection.h"
#include "world/step_counters.h"
#include "world/team_data.h"

// Starts with null hooks, so each one is tested before it is called.
LevelSetupHooks LevelSetupCalls{};

namespace {

constexpr int32_t kFlagsNewGame[] = {95, 17};
constexpr int32_t kFlagDifficulty1 = 97, kFlagDifficulty2 = 98;

// Teams whose record the reset under way has made; a team not in it holds no target row.
uint32_t RecordsMade = ~0u;

// A new game empties the ring. A further level keeps the entries and only moves the show position
// up to the write position.
void ResetMessages(int32_t newGame) {
  if (newGame) {
    MessageWrite = MessageOldest = MessageShow = 0;
    if (MessageRing)
      for (int32_t i = 0; i < kMessageRingSize; ++i) {
        MessageRing[i].textId = 0;
        MessageRing[i].placeholderValue = 0;
      }
  } else {
    MessageShow = MessageWrite;
  }
  PopupDelay = -1;
}

// Slots 2 to 4 take part as the level says: a team newly in play is computer-run.
void ApplyTeamMask() {
  // Bit `slot` of the mask decides: 0x14 has bits 2 and 4, so slots 2 and 4 play and slot 3 is put
  // out. TeamOrder turns the slot into a team number. A team already active keeps its Computer
  // setting.
  for (int32_t slot = 2; slot < kMapSlots; ++slot) {
    const int32_t t = TeamOrder[slot];
    if (t <= kTeamCouncil || t >= kTeamCount) continue;
    TeamInfo& info = TEAMS[static_cast<size_t>(t)];
    if (!(CurrentLevel->teamMask & (1 << slot)))
      info.Active = 0;
    else if (!info.Active)
      info.Active = info.Computer = 1;
  }
}

// Each team starts afresh but keeps its money and its tax.
void CarryTeamsOver() {
  for (int32_t t = 0; t < kTeamCount; ++t) {
    // A full copy is needed, because InitTeamRecord clears the record before the kept fields are
    // put back.
    const TeamRecord old = TeamData[t];
    InitTeamRecord(t);
    TeamRecord& now = TeamData[t];
    now.cash = old.cash;
    now.loan = old.loan;
    // Tops the cash up until it exceeds the loan by the float: cash 50000 with loan 20000 leaves
    // 30000, so the cash becomes 80000. The subtraction is done in 64 bits so that it cannot
    // overflow.
    if (int64_t{now.cash} - now.loan < kNextLevelFloat) now.cash = SaturatingAdd(now.loan, kNextLevelFloat);
    std::memcpy(now.taxRates, old.taxRates, sizeof now.taxRates);
    now.taxDueDay = old.taxDueDay;
    now.taxOwed = old.taxOwed;
    now.taxInterest = old.taxInterest;
  }
}

// Works out, per type, the limit for all teams together and the share of one human team, with n
// active teams of which h are human. For perTeamLimit 5, n = 4 and h = 2 the limit is 5 - 1 + 4 =
// 8; one is set aside for each of the 2 computer teams, and the other 6 split into shares of 3. A
// share is at least 1.
void SetTypeLimits() {
  int32_t n = 0, h = 0;
  for (int32_t t = 1; t < kTeamCount; ++t) {
    const TeamInfo& info = TEAMS[static_cast<size_t>(t)];
    if (!info.Active) continue;
    ++n;
    if (!info.Computer) ++h;
  }
  for (int32_t i = 0; i < kHouseTypeCount; ++i) {
    const int32_t limit = HOUSES[static_cast<size_t>(i)].perTeamLimit - 1 + n;
    int32_t share = limit - (n - h);
    if (h > 1) share /= h;
    if (share < 1) share = 1;
    GameData.typeLimit[i] = static_cast<int8_t>(limit);
    GameData.typeShare[i] = static_cast<int8_t>(share);
  }
}

}  // namespace

// Reads CurrAIProfile and GameTime, so both must be set first: without a profile the team starts
// with no cash, and the tax day counts from the current time.
void InitTeamRecord(int32_t team) {
  CheckTeamNumber(team, "InitTeamRecord");
  TeamRecord& t = TeamData[team];
  std::memset(&t, 0, sizeof t);
  t.cash = CurrAIProfile ? CurrAIProfile->startCash : 0;
  t.loan = 0;
  t.aiTrainDay = GameTime;
  for (int32_t i = 0; i < kCadetTypeCount && i < static_cast<int32_t>(std::size(t.cadets)); ++i)
    t.cadets[i] = CADETS[static_cast<size_t>(i)].initialCount;
  t.stressBonus = 0;
  std::memcpy(t.taxRates, kStartTaxRates, sizeof t.taxRates);
  t.estateClaims = 1;
  t.taxDueDay = GameTime + kTaxDueDays;
  for (auto& mission : t.missions) mission[0] = kUnusedMission;
  InitAI(team);
  // Takes the first target row not held by a computer team, counting up in team order. If team 1
  // is human and 2 to 4 are computer-run, a reset gives them rows 0, 0, 1 and 2. RecordsMade keeps
  // rows left from before the reset out of the count.
  int32_t v = 0;
  for (int32_t other = 1; other < kTeamCount; ++other) {
    if (other == team || !(RecordsMade & (1u << other))) continue;
    const TeamInfo& info = TEAMS[static_cast<size_t>(other)];
    if (info.Active && info.Computer && TeamData[other].aiTargetSet == v) ++v;
  }
  t.aiTargetSet = v;
  t.aiTargets = v;
  RecordsMade |= 1u << team;
}

// Runs before the map is read, since it also selects the table rows the loader uses. A pending
// restore leaves halfway, after the parts that the saved slot does not replace.
void ResetGameState(int32_t newGame) {
  MissionStartSaved = 0;
  fBuildingLevel = 0;
  MenuPause.store(0);
  // A game waiting to be restored brings its own new-game words.
  if (LevelSetupCalls.clearGameWords) LevelSetupCalls.clearGameWords(newGame && !RestorePending);
  ClearRadarEvents();
  ResetMessages(newGame);

  // Has to come before the team records: ApplyTeamMask reads CurrentLevel and InitTeamRecord reads
  // CurrAIProfile.
  SelectLevelTables();
  GameSpeed = 1;
  MapMarker.stamp = 0;
  for (HouseMarkerSlot& slot : HouseMarkers.slots) slot.stamp = 0;
  // Flags, team records and houses are read from the saved slot later in LoadMap, so they are not
  // made afresh here.
  if (RestorePending) {
    MissionStartSaved = 1;
    return;
  }
  BufferID = 0;
  BufferIDLocal = 0x8000;

  if (newGame) {
    LoopCounter = 0;
    SyncCount.store(0);
    // Must be zeroed before the team records are made, as their tax and training days are counted
    // from it.
    GameTime = 0;
    std::memset(Flags, 0, sizeof Flags);
    for (int32_t f : kFlagsNewGame) Flags[f] = -1;
    if (Difficulty >= 1) Flags[kFlagDifficulty1] = -1;
    // The tests add up: difficulty 2 sets both flags, difficulty 1 only the first.
    if (Difficulty >= 2) Flags[kFlagDifficulty2] = -1;
    RecordsMade = 0;
    for (int32_t t = 0; t < kTeamCount; ++t) InitTeamRecord(t);
  } else {
    ApplyTeamMask();
    RecordsMade = 0;
    CarryTeamsOver();
  }
  // With the reset over, a record made later checks the rows of all other teams.
  RecordsMade = ~0u;

  OutsideWorkTime = 0;
  NumSelected = 0;
  CurrComplaint = 0;
  ComplaintCycle = 0;
  ComplaintCount = 0;
  NumStatsSoFar = 0;
  if (LevelSetupCalls.clearLevelWords) LevelSetupCalls.clearLevelWords();
  // Clears the whole structure, so it has to precede SetTypeLimits, which writes its limits and
  // shares there. SetTypeLimits in turn needs the teams in play to be settled.
  GameData = {};
  SetTypeLimits();
  BuildTeamLists();
  UpdateHouseSetFlags();
}
