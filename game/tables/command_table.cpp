// The rows of the command table, in their fixed order.
#include <array>

#include "game/command_table.h"
#include "game/control_commands.h"
#include "game/house_commands.h"
#include "game/people_commands.h"

namespace {

constexpr int16_t V = kVariableLength;

// The words of a person list from word `at` on: (id, index) pairs ended by an id of 0.
int32_t PersonListEnd(int32_t at) {
  const int32_t waiting = MergedWordsWaiting();
  while (at < waiting && PeekCommandWord(at) != 0) at += 2;
  return at < waiting ? at + 1 : -1;
}
template <int32_t kBefore>
int32_t ThenPersonList() { return PersonListEnd(kBefore); }
// team, group number, n, then n pairs.
int32_t GroupTeamWords() {
  if (MergedWordsWaiting() < 3) return -1;
  return 3 + 2 * PeekCommandWord(2);
}
// sender, recipients, byte count, then the text packed two bytes a word up to its NUL, as far
// as the handler reads it: none past a count longer than the talk buffer, and no word past the
// one that holds byte `count` (where a text that has not ended is refused).
int32_t SendMessageWords() {
  const int32_t waiting = MergedWordsWaiting();
  if (waiting < 3) return -1;
  const int32_t count = PeekCommandWord(2);
  if (count > kTalkBufferSize) return 3;
  for (int32_t at = 3; at < waiting; ++at) {
    uint16_t word = PeekCommandWord(at);
    if ((word & 0xFF) == 0 || (word >> 8) == 0 || at - 3 == count / 2) return at + 1;
  }
  return -1;
}

}  // namespace

// A row: the name comes from the enumerator.
#define KV_CMD(name, length, handler) {Cmd::name, #name, length, handler}
#define KV_VAR_CMD(name, handler, measure) {Cmd::name, #name, V, handler, measure}

constexpr NetCommand NetCommands[kNetCommands] = {
    KV_CMD(AdvanceSync, 6, CmdAdvanceSync),
    KV_VAR_CMD(PlaceHouse, CmdPlaceHouse, [] { return 17; }),  // always 18 words
    KV_CMD(Repair, 3, nullptr),  // nothing issues it: the button sends RepairFence
    KV_CMD(RepairFence, 4, CmdRepairFence),
    KV_CMD(AutoRepair, 3, CmdAutoRepair),
    KV_CMD(KillHouse, 5, CmdKillHouse),
    KV_CMD(RemoveObject, 6, CmdRemoveObject),
    KV_CMD(SupplyLoan, 2, CmdSupplyLoan),
    KV_CMD(RepayLoan, 2, CmdRepayLoan),
    KV_CMD(BuyTool, 4, CmdBuyTool),
    KV_CMD(Wrkr2Fixer, 4, CmdWrkr2Fixer),
    KV_CMD(Upgrade, 3, CmdUpgrade),
    KV_CMD(BuyTenant, 6, CmdBuyTenant),
    KV_CMD(ChangeChildType, 4, CmdChangeChildType),
    KV_CMD(Tenant2Worker, 2, CmdTenant2Worker),
    KV_CMD(Worker2Tenant, 3, CmdWorker2Tenant),
    KV_CMD(CommandUndes, 4, CmdCommandUndes),
    KV_CMD(AbortTask, 3, CmdAbortTask),
    KV_CMD(WakeTenant, 3, CmdWakeTenant),
    KV_CMD(SetBribe, 4, CmdSetBribe),
    KV_CMD(PayBribe, 2, CmdPayBribe),
    KV_CMD(AdjustSpeed, 2, CmdAdjustSpeed),
    KV_VAR_CMD(Flee, CmdFlee, ThenPersonList<5>),
    KV_VAR_CMD(Move, CmdMove, ThenPersonList<5>),
    KV_VAR_CMD(ReturnHome, CmdReturnHome, ThenPersonList<0>),
    KV_VAR_CMD(Wait, CmdWait, ThenPersonList<0>),
    KV_VAR_CMD(AttackHouse, CmdAttackHouse, ThenPersonList<3>),
    KV_VAR_CMD(Attack, CmdAttack, ThenPersonList<2>),
    KV_CMD(TakeOver, 5, CmdTakeOver),
    KV_CMD(GoPickup, 5, CmdGoPickup),
    KV_CMD(TargetUndes, 6, CmdTargetUndes),
    KV_CMD(MoveUndes, 5, CmdMoveUndes),
    KV_VAR_CMD(GroupTeam, CmdGroupTeam, GroupTeamWords),
    KV_CMD(ReqPullout, 2, CmdReqPullout),
    KV_CMD(ConfirmPullout, 2, CmdConfirmPullout),
    KV_CMD(KillNode, 2, CmdKillNode),
    KV_CMD(MainPause, 1, CmdMainPause),
    KV_CMD(ChangeServer, 2, CmdChangeServer),
    KV_CMD(SignalReady, 2, CmdSignalReady),
    KV_CMD(SetView, 3, CmdSetView),
    KV_CMD(ChangeTeam, 2, CmdChangeTeam),
    KV_CMD(SellHouse, 3, CmdSellHouse),
    KV_CMD(PlaceObject, 5, CmdPlaceObject),
    KV_CMD(BuyWorker, 2, CmdBuyWorker),
    KV_CMD(AddCadets, 3, CmdAddCadets),
    KV_VAR_CMD(SendMessage, CmdSendMessage, SendMessageWords),
    KV_CMD(SetCheat, 3, CmdSetCheat),
    KV_CMD(WorldRadarBuy, 3, CmdWorldRadarBuy),
    KV_CMD(PayTax, 2, CmdPayTax),
    KV_CMD(Manufacture, 4, CmdManufacture),
    KV_CMD(StopManufacture, 4, CmdStopManufacture),
    KV_CMD(EndGameForPlayer, 3, CmdEndGameForPlayer),
    KV_CMD(IgnoreComplaints, 2, CmdIgnoreComplaints),
    KV_CMD(OutOfSync, 2, CmdOutOfSync),
    KV_CMD(NewTeam, 2, CmdNewTeam),
};
#undef KV_CMD
#undef KV_VAR_CMD
static_assert(NetCommands[kNetCommands - 1].code == Cmd::NewTeam, "one row per command");

namespace {

// Every code fits the lookup and names one row.
constexpr int32_t kCodeSpace = 1024;
constexpr std::array<int8_t, kCodeSpace> kRowOfCode = [] {
  std::array<int8_t, kCodeSpace> rows{};
  rows.fill(-1);
  for (int32_t i = 0; i < kNetCommands; ++i) {
    auto code = static_cast<int32_t>(NetCommands[i].code);
    if (code >= kCodeSpace || rows[code] != -1) throw "command codes must be unique and below 1024";
    rows[code] = static_cast<int8_t>(i);
  }
  return rows;
}();

}  // namespace

int32_t CommandArgumentWords(const NetCommand& row) {
  int32_t words = row.length != kVariableLength ? row.length - 1 : row.measure ? row.measure() : -1;
  return words <= MergedWordsWaiting() ? words : -1;
}

const NetCommand* FindNetCommand(uint16_t code) {
  if (code >= kCodeSpace) return nullptr;
  int8_t row = kRowOfCode[code];
  return row < 0 ? nullptr : &NetCommands[row];
}
